/*
 * Computes a test chart by the pass its kind calls for, and writes a small text database that it
 * installs through the global g_strTxtDbName.
 */
#include "PaneTestSupport.h"

#include <filesystem>

#include <unistd.h>

#include "CAstroDataBase.h"
#include "CDaoDatabase.h"
#include "COleVariant.h"
#include "ProgramState.h"

namespace kztest {

void ComputeKind(ChartSetup& setup, UINT kind)
{
    // Synastrie is tested before the moving kinds; a kind that is neither is computed as a Radix.
    if (kind == kChartSynastrie)
        setup.ComputeSynastrie();
    else if (HasMovingChart(kind))
        setup.ComputeTransit(kind);
    else
        setup.ComputeRadix();
}

std::string MakeTextDatabase(std::initializer_list<TextRow> rows)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("kz_pane_texts_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "kz40ger.adb").string();
    // A second call in the same process gets the same path, so the earlier file must go before the
    // tables are made.
    fs::remove(path);
    CAstroDataBase creator;
    creator.m_strFilePath = path;
    creator.CreateTextTables();
    CDaoDatabase db;
    db.Open(path);
    for (const TextRow& r : rows)
        db.Execute(std::string("INSERT INTO [") + r.table + "] (TextID, Titel, Text) VALUES (?, ?, ?)",
                   {COleVariant(r.id), COleVariant(r.title), COleVariant(r.text)});
    g_strTxtDbName = path;
    return path;
}

}  // namespace kztest
