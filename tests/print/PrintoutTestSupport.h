#pragma once
// Chart printouts drawn without a display: a chart document of the shared test persons,
// a host that hands it to the printout, and the pages recorded as display lists whose
// texts the tests read.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CPageRecord.h"
#include "CPageRecorder.h"
#include "CPrint.h"
#include "CPrintChartDocument.h"
#include "CPrintHost.h"
#include "ChartKind.h"
#include "PrintOptions.h"
#include "PrinterSettings.h"
#include "ChartPictureFixture.h"

namespace kztest {

// The program's side of printing as the tests need it: the chart window is the test's
// chart, the paper is A4 and progress goes nowhere.
class TestPrintHost : public CPrintHost {
public:
    explicit TestPrintHost(CPrintChart* chart) : m_chart(chart) {}
    CPrintChart* FindActiveChart() override { return m_chart; }
    PrinterPaper GetPortraitPaper() override { return {}; }
    void ShowProgress(bool) override {}
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int) override {}
    void StepProgress() override {}

private:
    CPrintChart* m_chart;
};

// One printed text: where it stands and what it says.
struct PrintedText {
    int x = 0;
    int y = 0;
    std::string face;
    std::string text;
};

// The texts of a page in the order they were drawn.
std::vector<PrintedText> TextsOf(const CPageRecord& page);
// Only the strings, for comparing with a list.
std::vector<std::string> StringsOf(const CPageRecord& page);
// Whether every text of the page lies between the left and right edge.
::testing::AssertionResult TextsWithin(const CPageRecord& page, int left, int right);
// Whether the page holds the text (a whole text command).
bool HasText(const CPageRecord& page, const std::string& text);

// A chart document with the factory layout and the printout of its kind, drawn page by
// page on the A4 page model at 100 %, its chart page with the data block unless a test
// clears chartData.
class PrintoutTest : public testing::Test, public ChartSetup {
protected:
    void SetUp() override;
    void TearDown() override;

    // The printout for the document's current kind, laid out on the page model.
    template <class Printout>
    std::unique_ptr<Printout> Make(DWORD options = PrintOption::kDefault)
    {
        g_dwPrintOptions = options | chartData;
        auto printout = std::make_unique<Printout>(&host);
        printout->ApplyPageLayout(kA4Area);
        printout->m_pDoc = &chart;
        return printout;
    }

    // The document's chart of the kind: Synastrie and Transit computed their own way,
    // every other kind from the natal chart.
    void ComputeKind(UINT kind)
    {
        if (kind == kChartSynastrie)
            ComputeSynastrie();
        else if (kind == kChartTransit)
            ComputeTransit();
        else {
            ComputeRadix();
            doc.ChartKind = kind;
        }
    }

    // A page drawn by one of the printout's page operations.
    template <class Printout, class Draw>
    CPageRecord Page(Printout& printout, Draw draw)
    {
        CPageRecord page;
        CPageRecorder recorder(page);
        printout.SetPrintContext(&info, &recorder);
        draw(printout);
        printout.SetPrintContext(&info, nullptr);
        return page;
    }

    static constexpr PageRect kA4Area{150, -150, 1950, -2820};

    DWORD chartData = PrintOption::kChartData;
    CPrintChartDocument chart{doc};
    TestPrintHost host{&chart};
    PrintInfo info;
};

}  // namespace kztest
