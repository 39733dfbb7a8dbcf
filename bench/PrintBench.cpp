// Printing a Radix with every section and its texts: laying out all pages (cover, chart
// page, data sheet, prologue, chapters, epilogue, contents), and the whole PDF file
// written from the chart window as "/pt" writes it.
// Target: under 1 s for the PDF. Needs a display: run under xvfb-run -a.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "AppBenchSupport.h"
#include "CAstroCalc.h"
#include "CAstroDataBase.h"
#include "CDao.h"
#include "CDaoDatabase.h"
#include "COleVariant.h"
#include "ProgramState.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CPagePrintout.h"
#include "PrinterSettings.h"
#include "WxTestLoop.h"

namespace {

using kzbench::App;

CKairoscopeDoc* g_doc = nullptr;
std::string g_dir;

// Every section of the natal printout, in colour with the frame, at 100 %.
constexpr DWORD kEverything = 0x640FFF;

void LayOutRadixPages(benchmark::State& state)
{
    SetPrintOptions(kEverything);
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<CPagePrintout> printout = g_doc->m_pChartView->MakePrintout();
        if (!printout || !printout->LayOut()) {
            state.SkipWithError("nothing to print");
            break;
        }
        pages = printout->PageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(LayOutRadixPages)->Unit(benchmark::kMillisecond)->Iterations(10);

void WriteRadixPdf(benchmark::State& state)
{
    SetPrintOptions(kEverything);
    const std::string pdf = g_dir + "/radix.pdf";
    for (auto _ : state) {
        std::string error;
        if (!g_doc->m_pChartView->PrintToPdf(pdf, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
}
BENCHMARK(WriteRadixPdf)->Unit(benchmark::kMillisecond)->Iterations(10);

// A text for every chapter the natal printout asks for: the meaning of each body, each
// body in each sign and house, each aspect between two bodies, prologue and epilogue;
// each text a paragraph of about 600 characters.
void MakeTextDatabase()
{
    const std::string path = g_dir + "/texts.adb";
    CAstroDataBase creator;
    creator.m_strFilePath = path;
    creator.CreateTextTables();
    CDaoDatabase db;
    db.Open(path);
    std::string paragraph;
    while (paragraph.size() < 600)
        paragraph += "Diese Stellung zeigt eine Seite des Wesens, die sich im Alltag und in Begegnungen äußert. ";
    db.Execute("BEGIN");
    const auto add = [&](int a, int b, int c) {
        db.Execute("INSERT INTO [AstroTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
                   {COleVariant(CDao::MakeTextId(a, b, c)), COleVariant("Kapitel " + CDao::MakeTextId(a, b, c)),
                    COleVariant(paragraph)});
    };
    add(51, 0, 0);
    add(52, 0, 0);
    for (int body = 0; body < 18; ++body) {
        const int object = CAstroCalc::GetTextObjectId(0, body);
        add(object, 0, 0);
        for (int sign = 0; sign < 12; ++sign)
            add(object, CAstroCalc::GetTextObjectId(3, sign), 0);
        for (int house = 1; house <= 12; ++house)
            add(object, CAstroCalc::GetTextObjectId(2, house), 0);
        for (int aspect = 0; aspect < 12; ++aspect)
            for (int other = 0; other < 18; ++other)
                add(object, CAstroCalc::GetTextObjectId(1, aspect), CAstroCalc::GetTextObjectId(0, other));
    }
    db.Execute("COMMIT");
    g_strTxtDbName = path;
}

}  // namespace

int main(int argc, char** argv)
{
    g_dir = std::filesystem::temp_directory_path() / "kz-print-bench";
    return kzbench::RunInProgram(argc, argv, g_dir, "kz_print_bench", [](const kztest::PersonsFixture& ids) {
        g_doc = App().OpenChartOfId(std::to_string(ids.firstId));
        kztest::Settle();
        if (!g_doc) {
            std::fprintf(stderr, "kz_print_bench: the chart did not open\n");
            return false;
        }
        MakeTextDatabase();
        g_doc->m_strTxtDb = g_strTxtDbName;
        return true;
    });
}
