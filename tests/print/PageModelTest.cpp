// Paper, margins, the page model, the options word, the page order and print colours.
#include <gtest/gtest.h>

#include "PageLayout.h"
#include "PrintJob.h"
#include "PrintOptions.h"
#include "PrintTestSupport.h"

namespace {

constexpr PageRect kDefaultMargins{1500, 1500, 1500, 1500};

TEST(PageModel, PrintableAreaOfPapers)
{
    struct Case {
        PrinterPaper paper;
        PageRect margins;
        PageRect area;
    } cases[] = {
        {{9, 0, 0}, kDefaultMargins, {150, -150, 1950, -2820}},  // A4
        {{1, 0, 0}, kDefaultMargins, {150, -150, 1975, -2600}},  // Letter
        {{8, 0, 0}, {1000, 2000, 500, 2500}, {100, -200, 2920, -3950}},  // A3
        // Codes the table does not know take the driver's own size.
        {{256, 1000, 1500, }, {0, 0, 0, 0}, {0, 0, 1000, -1500}},
        // Margins in hundredths of a millimetre lose their last digit.
        {{9, 0, 0}, {1509, 1501, 1999, 11}, {150, -150, 1901, -2969}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintableArea(c.paper, c.margins), c.area) << "paper " << c.paper.paperSize;
}

// A smaller size makes a smaller page in the middle of the paper, not one in its
// top-left corner.
TEST(PageModel, PageOfA4AtEachSize)
{
    const PageRect a4 = PrintableArea(PrinterPaper{}, kDefaultMargins);
    struct Case {
        int percent, unit, fontHeight, textMargin, halfUnit;
        PageRect page;
    } cases[] = {
        {100, 29, 49, 19, 14, {151, -180, 1891, -2732}},
        {50, 15, 25, 10, 7, {585, -810, 1485, -2130}},
        {20, 6, 10, 4, 3, {864, -1215, 1224, -1743}},
    };
    for (const Case& c : cases) {
        const PageLayout layout = CalcPageLayout(a4, static_cast<DWORD>(c.percent) << 16 | 0x13);
        EXPECT_EQ(layout.unit, c.unit) << c.percent << " %";
        EXPECT_EQ(layout.fontHeight, c.fontHeight) << c.percent << " %";
        EXPECT_EQ(layout.textMargin, c.textMargin) << c.percent << " %";
        EXPECT_EQ(layout.halfUnit, c.halfUnit) << c.percent << " %";
        EXPECT_EQ(layout.page, c.page) << c.percent << " %";
    }
}

// The job lays the page out on the paper as it lies in the printer: landscape takes the
// unit from the paper's short side, and a device's paper within rounding of the job's
// keeps the job's own.
TEST(PageModel, PageOnThePaperAndOrientationOfTheJob)
{
    struct Case {
        const char* name;
        PrinterPaper paper;
        KzSize device;  // 0.1 mm as it lies; {0, 0}: no device told its paper
        bool changed;
        KzSize paperSize;
        int unit;
        PageRect page;
    } cases[] = {
        {"A4", {0, 2100, 2970}, {0, 0}, false, {2100, 2970}, 29, {151, -180, 1891, -2732}},
        {"A4 from the printer", {0, 2100, 2970}, {2101, 2969}, false, {2100, 2970}, 29, {151, -180, 1891, -2732}},
        {"A4 landscape", {0, 2100, 2970}, {2970, 2100}, true, {2970, 2100}, 20, {865, -150, 2065, -1910}},
        {"Letter", {0, 2100, 2970}, {2159, 2794}, true, {2159, 2794}, 27, {242, -182, 1862, -2558}},
    };
    for (const Case& c : cases) {
        PrintJob job = MakePrintJob(c.paper, kDefaultMargins, PrintOption::kDefault);
        if (c.device.cx > 0) {
            EXPECT_EQ(job.TakeDevicePaper(c.device.cx, c.device.cy), c.changed) << c.name;
        }
        EXPECT_EQ(job.PaperSize().cx, c.paperSize.cx) << c.name;
        EXPECT_EQ(job.PaperSize().cy, c.paperSize.cy) << c.name;
        const PageLayout layout = CalcPageLayoutAt(job.Area(), job.sizePercent);
        EXPECT_EQ(layout.unit, c.unit) << c.name;
        EXPECT_EQ(layout.page, c.page) << c.name;
        // The page and the frame half a unit around it lie on the paper.
        EXPECT_GE(layout.page.left - layout.halfUnit, 0) << c.name;
        EXPECT_LE(layout.page.right + layout.halfUnit, c.paperSize.cx) << c.name;
        EXPECT_LE(layout.page.top + layout.halfUnit, 0) << c.name;
        EXPECT_GE(layout.page.bottom - layout.halfUnit, -c.paperSize.cy) << c.name;
    }
}

// A narrow paper limits the unit by its width: the page's 60 units fit beside the
// margins.
TEST(PageModel, NarrowPaperKeepsThePageWithinItsWidth)
{
    const PageRect area = PrintableArea(PrinterPaper{0, 1000, 2970}, kDefaultMargins);
    const PageLayout layout = CalcPageLayoutAt(area, 100);
    EXPECT_EQ(layout.unit, 700 / 62);
    EXPECT_GE(layout.page.left, area.left);
    EXPECT_LE(layout.page.right, area.right);
}

// Without margins the printable area is the paper: the page, whose unit is rounded up,
// and its frame half a unit outside it must still stand on it (a 150 mm square once had
// its top 1.5 mm above the paper, a 75 x 150 mm paper its frame 0.3 mm left of it).
TEST(PageModel, PageStaysOnPapersWithoutMargins)
{
    const KzSize papers[] = {{1500, 1500}, {2100, 2970}, {1480, 2100}, {2794, 2159},
                             {1000, 2970}, {3000, 1000}, {750, 1500},   {2970, 910}};
    for (const KzSize& paper : papers) {
        const PageLayout layout = CalcPageLayoutAt(PrintableArea(PrinterPaper{0, paper.cx, paper.cy}, {}), 100);
        const int frame = layout.halfUnit;
        EXPECT_GE(layout.page.left - frame, 0) << paper.cx << " x " << paper.cy;
        EXPECT_LE(layout.page.right + frame, paper.cx) << paper.cx << " x " << paper.cy;
        EXPECT_LE(layout.page.top + frame, 0) << paper.cx << " x " << paper.cy;
        EXPECT_GE(layout.page.bottom - frame, -paper.cy) << paper.cx << " x " << paper.cy;
    }
}

// Margins that would take the whole paper leave half of it, in their proportion; huge
// areas compute without overflowing.
TEST(PageModel, MarginsLeaveRoomForAPage)
{
    const PrinterPaper a5{11, 0, 0};
    EXPECT_EQ(PrintableArea(a5, {10000, 10000, 10000, 10000}), (PageRect{370, -525, 1110, -1575}));
    EXPECT_EQ(PrintableArea(a5, {10000, 0, 0, 30000}), (PageRect{740, 0, 1480, -1050}));
    const PageLayout huge = CalcPageLayoutAt(PageRect{0, 0, 2000000000, -2000000000}, 100);
    EXPECT_GT(huge.unit, 0);
    EXPECT_LT(huge.page.bottom, huge.page.top);
}

// The pages are laid out at 100 % on every paper and the size shrinks the whole page
// about the middle of the printable area: the printed page is the size's share of the
// page of 100 % (A5 and Legal once gave 0.84 and 0.97 for 80 %) and stays on the paper.
TEST(PageModel, TheSizeScalesTheWholePageOnEveryPaper)
{
    struct Paper {
        const char* name;
        PrinterPaper paper;
        bool landscape;
    } papers[] = {{"A5", {11, 0, 0}, false},     {"A4 quer", {9, 0, 0}, true}, {"Legal", {5, 0, 0}, false},
                  {"Letter quer", {1, 0, 0}, true}, {"A3", {8, 0, 0}, false}};
    for (const Paper& p : papers)
        for (const int percent : {100, 80, 55, 40, 20}) {
            PrintJob job = MakePrintJob(p.paper, kDefaultMargins, static_cast<DWORD>(percent) << 16 | 0x13);
            if (p.landscape)
                job.TakeDevicePaper(job.PaperSize().cy, job.PaperSize().cx);
            const PageRect area = job.Area();
            const PageRect page = CalcPageLayoutAt(area, 100).page;
            const PagePlacement place = job.Placement();
            const double left = place.offsetX + place.factor * page.left;
            const double right = place.offsetX + place.factor * page.right;
            const double top = place.offsetY + place.factor * page.top;
            const double bottom = place.offsetY + place.factor * page.bottom;
            const std::string name = std::string(p.name) + " " + std::to_string(percent) + " %";
            EXPECT_NEAR((right - left) / page.Width(), percent / 100.0, 1e-9) << name;
            EXPECT_NEAR((top - bottom) / page.Height(), percent / 100.0, 1e-9) << name;
            // The middle of the printed page moves toward the middle of the area only.
            const double middleX = (area.left + area.right) / 2.0, middleY = (area.top + area.bottom) / 2.0;
            EXPECT_NEAR((left + right) / 2 - middleX, percent / 100.0 * ((page.left + page.right) / 2.0 - middleX), 1e-6)
                << name;
            EXPECT_NEAR((top + bottom) / 2 - middleY, percent / 100.0 * ((page.top + page.bottom) / 2.0 - middleY), 1e-6)
                << name;
            EXPECT_GE(left, 0) << name;
            EXPECT_LE(right, job.PaperSize().cx) << name;
            EXPECT_LE(top, 0) << name;
            EXPECT_GE(bottom, -job.PaperSize().cy) << name;
        }
}

// A printer that hands a portrait paper after a landscape one prints portrait again.
TEST(PageModel, APortraitDeviceAfterALandscapeOneTurnsThePageBack)
{
    PrintJob job = MakePrintJob(PrinterPaper{9, 0, 0}, kDefaultMargins, PrintOption::kDefault);
    EXPECT_TRUE(job.TakeDevicePaper(2970, 2100));
    EXPECT_TRUE(job.landscape);
    EXPECT_TRUE(job.TakeDevicePaper(2100, 2970));
    EXPECT_FALSE(job.landscape);
    EXPECT_EQ(job.PaperSize().cx, 2100);
    EXPECT_EQ(job.PaperSize().cy, 2970);
    EXPECT_EQ(CalcPageLayoutAt(job.Area(), 100).page, (PageRect{151, -180, 1891, -2732}));
}

TEST(PageModel, SizeOutsideTheSliderIsKeptWithinIt)
{
    // A stored word without a size would make a page of no size: every line a page.
    EXPECT_EQ(PrintSizePercent(0x13), 20);
    EXPECT_EQ(PrintSizePercent(0xFFFF0013), 100);
    EXPECT_EQ(PrintSizePercent(0x640000), 100);
    const PageRect a4 = PrintableArea(PrinterPaper{}, kDefaultMargins);
    EXPECT_EQ(CalcPageLayout(a4, 0x13).unit, 6);
}

TEST(PageModel, DefaultOptionsWord)
{
    using namespace PrintOption;
    EXPECT_EQ(kDefault, 0x640C13u);
    EXPECT_EQ(kDefault, (100u << 16) | kChartPage | kDataSheet | kColour | kCover | kFrame);
}

TEST(PageModel, PageOrder)
{
    struct Case {
        DWORD options;
        int page;
        bool fixed;
        FixedPage kind;
        int recorded;
    } cases[] = {
        {0x403, 1, true, FixedPage::Cover, -1},
        {0x403, 2, true, FixedPage::Chart, -1},
        {0x403, 3, true, FixedPage::DataSheet, -1},
        {0x403, 4, false, FixedPage::Cover, 0},
        {0x403, 6, false, FixedPage::Cover, 2},
        {0x400, 2, false, FixedPage::Cover, 0},
        {0x2, 1, true, FixedPage::DataSheet, -1},
        {0x0, 1, false, FixedPage::Cover, 0},
    };
    for (const Case& c : cases) {
        const PrintedPage page = PageAt(c.options, c.page);
        EXPECT_EQ(page.fixed, c.fixed) << std::hex << c.options << " page " << c.page;
        if (c.fixed)
            EXPECT_EQ(page.kind, c.kind) << std::hex << c.options << " page " << c.page;
        else
            EXPECT_EQ(page.recordedIndex, c.recorded)
                << std::hex << c.options << " page " << c.page;
    }
}

TEST(PageModel, PrintColours)
{
    struct Case {
        COLORREF colour;
        DWORD options;
        int deviceColours;
        COLORREF printed;
    } cases[] = {
        {KzRgb(255, 0, 0), 0x10, 1 << 24, KzRgb(255, 0, 0)},
        {KzRgb(255, 0, 0), 0x00, 1 << 24, KzRgb(85, 85, 85)},
        {KzRgb(255, 0, 0), 0x10, 2, KzRgb(85, 85, 85)},
        {KzRgb(255, 0, 0), 0x10, 3, KzRgb(255, 0, 0)},
        {KzRgb(10, 20, 31), 0x00, 256, KzRgb(20, 20, 20)},
        {KzRgb(255, 255, 255), 0x00, 2, KzRgb(255, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintColorOf(c.colour, c.options, c.deviceColours), c.printed)
            << std::hex << c.colour << " options " << c.options << " colours " << std::dec
            << c.deviceColours;
}

TEST(PageModel, MulDivRoundsHalfAwayFromZero)
{
    EXPECT_EQ(KzMulDiv(-16, 24, 10), -38);
    EXPECT_EQ(KzMulDiv(-16, 240, 60), -64);
    EXPECT_EQ(KzMulDiv(29, 2, 3), 19);
    EXPECT_EQ(KzMulDiv(5, 1, 2), 3);
    EXPECT_EQ(KzMulDiv(-5, 1, 2), -3);
    EXPECT_EQ(KzMulDiv(1, 1, 0), -1);
    EXPECT_EQ(KzMulDiv(-600, 29, 27), -644);
}

TEST(PageModel, PrintoutTakesThePageOfThePrintersPaper)
{
    kztest::FakeHost host;
    g_rcPaperMargins = kDefaultMargins;
    kztest::TestPrint print(host, PrintOption::kDefault);
    PrintInfo info;
    ASSERT_TRUE(print.PreparePages(&info));
    EXPECT_EQ(g_rcPrintable, (PageRect{150, -150, 1950, -2820}));
    EXPECT_EQ(print.m_nUnit, 29);
    EXPECT_EQ(print.m_nFontHeight, 49);
    EXPECT_EQ(print.m_rcPage, (PageRect{151, -180, 1891, -2732}));
    EXPECT_EQ(print.m_nTextMargin, 19);
    EXPECT_EQ(print.m_nHalfUnit, 14);
}

TEST(PageModel, PrintKinds)
{
    const int expected[] = {0, 1, 2, 5, 5, 4, 3, 6, 7, 6};
    for (UINT kind = 32700; kind <= 32709; ++kind)
        EXPECT_EQ(CPrint::PrintKindOf(kind), expected[kind - 32700]) << kind;
    EXPECT_EQ(CPrint::PrintKindOf(32699), -1);
    EXPECT_EQ(CPrint::PrintKindOf(32710), -1);
}

TEST(PageModel, GeographicTexts)
{
    EXPECT_EQ(CPrint::FormatGeoLongitude(8 * 3600 + 46 * 60), "Länge: 8°46' O");
    EXPECT_EQ(CPrint::FormatGeoLongitude(-31560), "Länge: 8°46' W");
    EXPECT_EQ(CPrint::FormatGeoLatitude(0), "Breite: 0°0' N");
    EXPECT_EQ(CPrint::FormatGeoLatitude(-(33 * 3600 + 59 * 60 + 59)), "Breite: 33°59' S");
}

}  // namespace
