#pragma once
// A printout's surroundings for the tests: a chart window that answers with a small
// made-up chart, texts held in memory, and a printout that records its fixed pages.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "CPageRecord.h"
#include "CPrint.h"
#include "CPrintChart.h"
#include "CPrintHost.h"
#include "ChartKind.h"

namespace kztest {

class FakeChart : public CPrintChart {
public:
    UINT kind = kChartRadix;
    std::vector<int> hiddenBodies;      // of chart 0 and 1 alike
    std::vector<int> hiddenAspects;
    std::vector<PrintAspect> aspects;

    UINT GetChartKind() const override { return kind; }
    bool IsBodyShown(int, int body) const override;
    bool IsAspectShown(int aspect) const override;
    // Body b stands in sign b % 12 of chart 0 and (b + 1) % 12 of chart 1, in house
    // b % 12 + 1 (chart 1: b % 12 + 2); Pluto (9) stands in no house.
    int GetSign(int chart, int body) const override { return (body + chart) % 12; }
    int GetHouse(int chart, int body) const override;
    std::string GetDegreeText(int chart, int body) const override;
    char GetSignGlyph(int chart, int body) const override
    {
        return static_cast<char>(0x50 + GetSign(chart, body));
    }
    std::string GetAspectGlyph(int aspect) const override { return std::string(1, 'a' + aspect); }
    std::vector<PrintAspect> GetAspects() const override { return aspects; }
};

class FakeHost : public CPrintHost {
public:
    FakeChart chart;
    bool hasChart = true;
    PrinterPaper paper;  // A4
    bool progressShown = false;
    int progressLow = -1, progressHigh = -1, progressSteps = 0;

    CPrintChart* FindActiveChart() override { return hasChart ? &chart : nullptr; }
    PrinterPaper GetPortraitPaper() override { return paper; }
    void ShowProgress(bool show) override { progressShown = show; }
    void SetProgressRange(int low, int high) override
    {
        progressLow = low;
        progressHigh = high;
    }
    void SetProgressPos(int) override {}
    void StepProgress() override { ++progressSteps; }
};

// Texts by text number; each lookup is logged.
class FakeTexts : public CPrintTexts {
public:
    std::map<std::tuple<int, int, int>, std::pair<std::string, std::string>> rows;
    std::vector<std::tuple<int, int, int>> asked;

    bool Find(int a, int b, int c, std::string& title, std::string& text) override;
};

// A printout whose fixed pages say which they are, on a made-up chart and texts.
class TestPrint : public CPrint {
public:
    explicit TestPrint(FakeHost& host, DWORD options, FakeTexts* texts = nullptr);

    void PrintCoverPage() override { m_pDC->DrawText(0, 0, "cover"); }
    void PrintChartPage() override { m_pDC->DrawText(0, 0, "chart"); }
    void PrintDataSheetPage() override { m_pDC->DrawText(0, 0, "data"); }

    FakeTexts* texts;  // owned by the printout
};

// The texts of the recorded pages' text commands, page by page.
std::vector<std::vector<std::string>> RecordedTexts(const CPrintMetaFile& store);

// A text of a recorded page with the box it takes, as the device places it (turned texts
// are left out).
struct TextBox {
    std::string text;
    std::string face;
    PageRect box;
};
std::vector<TextBox> TextBoxesOf(const CPageRecord& page);
// Whether every text box lies within the rectangle.
::testing::AssertionResult BoxesWithin(const std::vector<TextBox>& boxes, const PageRect& area);
// Whether everything the page draws (texts, lines, shapes, fills) lies within the
// rectangle; the failure names the first that does not.
::testing::AssertionResult InkWithin(const CPageRecord& page, const PageRect& area);
// Whether no box of a text that contains the part overlaps another box by more than
// the tolerance.
::testing::AssertionResult NoneOverlaps(const std::vector<TextBox>& boxes, const std::string& part, int tolerance);

}  // namespace kztest
