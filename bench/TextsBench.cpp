// "Export Text" of a Radix with every section and every text present: reading the chart,
// looking up each text in the text database and writing the RTF document. The window
// waits on this, so it should stay under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "CAstroDataBase.h"
#include "CDaoDatabase.h"
#include "CDaoTransaction.h"
#include "CExportOptions.h"
#include "COrbisDoc.h"
#include "ChartTestSupport.h"
#include "ExportChartReader.h"
#include "TextDatabaseSource.h"

namespace {

namespace fs = std::filesystem;

// A text database with a text of a few sentences for every number the chart asks for.
std::string MakeFullTextDatabase(const ExportChart& chart)
{
    const fs::path folder = fs::temp_directory_path() / "kz_texts_bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    CAstroDataBase creator;
    creator.m_strFilePath = (folder / "kz40ger.adb").string();
    creator.CreateTextTables();
    CDaoDatabase db;
    db.Open(creator.m_strFilePath);
    CDaoTransaction transaction(db);
    auto add = [&](const std::string& id) {
        db.Execute("INSERT INTO [AstroTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
                   {COleVariant(id), COleVariant("Titel " + id),
                    COleVariant("Ein Satz über Größe und Wärme.\nUnd noch einer zu " + id + ".")});
    };
    add(kPrologueTextId);
    add(kEpilogueTextId);
    for (const ExportBody& b : chart.bodies) {
        add(b.meaning.textId);
        add(b.sign.textId);
        for (const ExportEntry& e : b.houses)
            add(e.textId);
        for (const ExportEntry& e : b.aspects)
            add(e.textId);
    }
    transaction.Commit();
    return creator.m_strFilePath;
}

void BM_RadixExport(benchmark::State& state)
{
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    CChartDocument doc;
    doc.InitLayout(FALSE);
    kztest::SetPerson(doc, kztest::kAnna);
    kztest::ComputeRadix(doc);
    const std::string path = MakeFullTextDatabase(ExportChartReader::Read(doc));
    ExportResult result;
    for (auto _ : state) {
        TextDatabaseSource texts(path);
        result = CExportOptions::Build(ExportChartReader::Read(doc), kExportAll, texts);
        benchmark::DoNotOptimize(result);
    }
    state.counters["records"] = result.recordCount;
    state.counters["bytes"] = static_cast<double>(result.rtf.size());
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_RadixExport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
