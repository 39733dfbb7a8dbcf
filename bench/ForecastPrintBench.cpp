// The forecast printout of a year with every section: the transit engine over the year,
// the aspect table, the house-stay and transit lists, a chapter for every moving body's
// meaning, house stays and transit aspects, the contents, and every page drawn once as
// the print loop asks for it. Printing a year's forecast should start within a second.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>  // the shared chart setup stands beside a test fixture

#include <cstdio>

#include "CAstroCalc.h"
#include "CDaoDatabase.h"
#include "COleVariant.h"
#include "CPageRecord.h"
#include "CPageRecorder.h"
#include "CPrintTransitPrognose.h"
#include "ChartPictureFixture.h"
#include "ForecastComputation.h"
#include "ForecastGrid.h"
#include "PaneTestSupport.h"
#include "PrintOptions.h"
#include "PrintoutTestSupport.h"

namespace {

// A text for every chapter the printout can ask for.
void FillTransitTexts()
{
    CDaoDatabase db;
    db.Open(kztest::MakeTextDatabase({}));
    auto insert = [&](int a, int b, int c) {
        char id[40];
        std::snprintf(id, sizeof id, "%03d%03d%03d", a, b, c);
        std::string text;
        for (int word = 0; word < 100; ++word)
            text += "Deutung ";
        db.Execute("INSERT INTO [TransitTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
                   {COleVariant(std::string(id)), COleVariant(std::string("Titel ") + id), COleVariant(text)});
    };
    insert(51, 0, 0);
    for (int body = 0; body < 13; ++body) {
        const int object = CAstroCalc::GetTextObjectId(0, body);
        insert(object, 0, 0);
        for (int house = 1; house <= 12; ++house)
            insert(object, CAstroCalc::GetTextObjectId(2, house), 0);
        for (int aspect = 0; aspect < 11; ++aspect)
            for (int radix = 0; radix < 16; ++radix)
                insert(object, CAstroCalc::GetTextObjectId(1, aspect), CAstroCalc::GetTextObjectId(0, radix));
    }
}

void BM_PrognosePrintoutOfAYear(benchmark::State& state)
{
    kztest::ChartSetup setup;
    setup.InitChart();
    setup.doc.ChartKind = kChartPrognose;
    setup.doc.m_dtPeriodStart = COleDateTime(2024, 1, 1, 0, 0, 0);
    setup.doc.m_dtTransitMoment = COleDateTime(2024, 5, 1, 12, 0, 0);
    ComputeForecast(setup.doc, kForecastYear);
    FillTransitTexts();
    CPrintChartDocument chart(setup.doc);
    kztest::TestPrintHost host(&chart);
    const DWORD everything = 0x640000 | PrintOption::kChartPage | PrintOption::kDataSheet | PrintOption::kContents |
                             PrintOption::kPrologue | PrintOption::kColour | PrintOption::kPlanetMeaning |
                             PrintOption::kPlanetInHouse | PrintOption::kPlanetAspects | PrintOption::kCover |
                             PrintOption::kFrame;
    int pages = 0, listPages = 0, lines = 0;
    for (auto _ : state) {
        g_dwPrintOptions = everything;
        CPrintTransitPrognose printout(&host);
        PrintInfo info;
        printout.PreparePages(&info);
        for (int n = 1; n <= printout.m_nPageCount; ++n) {
            info.m_nCurPage = n;
            CPageRecord page;
            CPageRecorder recorder(page);
            printout.SetPrintContext(&info, &recorder);
            printout.PrintPage();
            benchmark::DoNotOptimize(page.Commands().size());
        }
        pages = printout.m_nPageCount;
        listPages = printout.ListPageCount();
        lines = static_cast<int>(printout.m_Lines.size());
    }
    state.counters["pages"] = pages;
    state.counters["list pages"] = listPages;
    state.counters["text lines"] = lines;
}
BENCHMARK(BM_PrognosePrintoutOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
