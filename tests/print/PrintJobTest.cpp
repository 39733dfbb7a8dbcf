// A printout from layout to page: the page store, the page order on the device, the
// chart box, the stored printer settings and the reference that measures text.
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "CPageRecorder.h"
#include "CSettingsStore.h"
#include "CTextMeasure.h"
#include "PrintOptions.h"
#include "PrintTestSupport.h"

namespace {

// The fixture has the same name as the program's job type, so a test that means the type has to
// write ::PrintJob. GoogleTest builds a new fixture for each test, so changes to host end with the
// test, while the global settings need SetUp.
class PrintJob : public testing::Test {
protected:
    void SetUp() override
    {
        // A TestPrint reads g_rcPaperMargins in its constructor, so the margins have to be back at
        // a known value before a test makes one. The settings store is not cleared here, so a test
        // that writes to it has to delete its keys itself.
        g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};
        g_lfPrinterFont = PrinterLogFont{};
    }

    // What page n of the printout draws on a device.
    static std::string PageDump(CPrint& print, int page)
    {
        // A fresh record for each call makes the dump hold this one page and nothing from an
        // earlier call. The printout has to be prepared beforehand. The device it is given here
        // ends with the call, so it needs a new context before it draws again.
        CPageRecord record;
        CPageRecorder device(record);
        PrintInfo info;
        info.m_nCurPage = page;
        print.SetPrintContext(&info, &device);
        print.PrintPage();
        return record.Dump();
    }

    // What one drawing operation of a printout laid out with the options puts on a device.
    template <typename Draw>
    CPageRecord Drawn(DWORD options, Draw draw)
    {
        kztest::TestPrint print(host, options);
        PrintInfo info;
        // The fatal ASSERT macros return without a value and cannot stand in a function that
        // returns a record, hence EXPECT: drawing goes on even after a failed layout.
        EXPECT_TRUE(print.PreparePages(&info));
        CPageRecord record;
        CPageRecorder device(record);
        print.SetPrintContext(&info, &device);
        draw(print);
        return record;
    }

    kztest::FakeHost host;
};

TEST(PageStore, HandsBackClosedPagesByIndex)
{
    CPrintMetaFile store;
    // An index without a closed page gives null rather than an empty page.
    EXPECT_EQ(store.GetAt(0), nullptr);
    store.ClosePage();  // nothing open: nothing happens
    EXPECT_EQ(store.GetPageCount(), 0);

    CPageCanvas* page = store.OpenPage();
    ASSERT_NE(page, nullptr);
    page->DrawLine(1, 2, 3, 4);
    EXPECT_EQ(store.GetAt(0), nullptr);  // still being recorded
    // NextPage closes the page in progress and opens another, which is why a single ClosePage
    // below ends with two pages in the store. Drawing goes on through the pointer it returns.
    page = store.NextPage();
    page->DrawText(5, 6, "zwei");
    store.ClosePage();
    ASSERT_EQ(store.GetPageCount(), 2);
    EXPECT_EQ(store.GetAt(0)->Dump(), "line 1 2 3 4\n");
    EXPECT_EQ(store.GetAt(1)->Dump(), "text 5 6 left top 0 \"zwei\"\n");
    // With two pages the valid indexes are 0 and 1, so both 2 and -1 are out of range and must
    // give null.
    EXPECT_EQ(store.GetAt(2), nullptr);
    EXPECT_EQ(store.GetAt(-1), nullptr);

    store.Reset();
    EXPECT_EQ(store.GetPageCount(), 0);
    EXPECT_EQ(store.GetAt(0), nullptr);
}

TEST(PageStore, RefusesThePageAfterTheLast)
{
    CPrintMetaFile store;
    // Each page is closed before the next is opened, so the loop fills the store with exactly
    // kMaxPages closed pages.
    for (int i = 0; i < CPrintMetaFile::kMaxPages; ++i) {
        ASSERT_NE(store.OpenPage(), nullptr) << i;
        store.ClosePage();
    }
    // A refused page gives null and leaves no recording open. The ClosePage that follows therefore
    // has nothing to store, and the count stays at kMaxPages.
    EXPECT_EQ(store.OpenPage(), nullptr);
    EXPECT_FALSE(store.IsRecording());
    store.ClosePage();
    EXPECT_EQ(store.GetPageCount(), CPrintMetaFile::kMaxPages);
}

TEST(PageStore, ReplayDrawsEveryCommandAgain)
{
    CPageRecord page;
    CPageRecorder recorder(page);
    recorder.SetFont(PageFont{"Glyphwerk", -40, 700, true, 2});
    recorder.SetTextColor(KzRgb(1, 2, 3));
    recorder.SetPen(KzRgb(255, 0, 0), 3, PenStyle::Dash);
    recorder.SetBrush(KzRgb(0, 0, 255));
    // The y axis points up and a page extends downwards from 0, so a rectangle's bottom is the
    // smaller number: top 0, bottom -10.
    recorder.DrawRectangle(PageRect{0, 0, 10, -10});
    recorder.SetNullBrush();
    recorder.DrawEllipse(PageRect{1, -1, 9, -9});
    recorder.DrawPolyline({{0, 0}, {5, 5}, {10, 0}});
    recorder.FillRect(PageRect{2, -2, 4, -4}, KzRgb(0, 255, 0));
    recorder.SetClip(PageRect{0, 0, 100, -100});
    // The text mixes a plain letter, two bytes above 0x7F and a quotation mark. The dump must keep
    // the bytes as they are and put a backslash before the quotation mark, or the end of the text
    // would be unclear.
    recorder.DrawText(50, -50, "\x50\x8A\xC1\"", HAlign::Center, VAlign::Baseline, 900);
    recorder.ResetClip();
    recorder.DrawChartBox(PageRect{209, -325, 1833, -2210});
    // One line for each command, in drawing order, with colours as six hex digits in the order
    // red, green, blue: KzRgb(1, 2, 3) becomes 010203.
    const std::string dump =
        "font \"Glyphwerk\" -40 700 italic 2\n"
        "textcolor 010203\n"
        "pen FF0000 3 dash\n"
        "brush 0000FF\n"
        "rect 0 0 10 -10\n"
        "brush none\n"
        "ellipse 1 -1 9 -9\n"
        "polyline 0,0 5,5 10,0\n"
        "fill 2 -2 4 -4 00FF00\n"
        "clip 0 0 100 -100\n"
        "text 50 -50 center baseline 900 \"P\x8A\xC1\\\"\"\n"
        "clip none\n"
        "chart 209 -325 1833 -2210\n";
    EXPECT_EQ(page.Dump(), dump);

    CPageRecord copy;
    CPageRecorder device(copy);
    // The copy is recorded from the replay alone, so an equal dump shows that no command, argument
    // or place in the order was lost on the way.
    page.Replay(device);
    EXPECT_EQ(copy.Dump(), dump);
}

TEST_F(PrintJob, PagesComeInTheOrderCoverChartDataThenRecorded)
{
    kztest::TestPrint print(host, 0x640403 | PrintOption::kPrologue);
    // The layout looks its texts up inside PreparePages, so the row has to be there before that
    // call.
    print.texts->rows[{51, 0, 0}] = {"Prolog", "Willkommen"};
    PrintInfo info;
    ASSERT_TRUE(print.PreparePages(&info));
    // Three fixed pages and one recorded page make four. Fixed pages are drawn afresh on request,
    // while page 4 is replayed from the store: 4 - 3 - 1 gives index 0.
    EXPECT_EQ(print.m_nFixedPages, 3);
    EXPECT_EQ(print.m_nPageCount, 4);
    EXPECT_EQ(info.m_nMaxPage, 4);

    EXPECT_EQ(PageDump(print, 1), "text 0 0 left top 0 \"cover\"\n");
    EXPECT_EQ(PageDump(print, 2), "text 0 0 left top 0 \"chart\"\n");
    EXPECT_EQ(PageDump(print, 3), "text 0 0 left top 0 \"data\"\n");
    EXPECT_EQ(PageDump(print, 4), print.m_MetaFiles.GetAt(0)->Dump());
    EXPECT_NE(PageDump(print, 4).find("\"Willkommen\""), std::string::npos);
    // The preview asks again and again, in any order: the same page each time.
    EXPECT_EQ(PageDump(print, 4), PageDump(print, 4));
    // A page number past the last draws nothing, and the dump is empty.
    EXPECT_EQ(PageDump(print, 5), "");
}

TEST_F(PrintJob, LayoutWithoutTextsKeepsOneEmptyPageNoNumberReaches)
{
    kztest::TestPrint print(host, 0x640400);
    PrintInfo info;
    ASSERT_TRUE(print.PreparePages(&info));
    // The cover is the one page counted. The empty recorded page would be page 2, which lies past
    // m_nPageCount, so it is never printed.
    EXPECT_EQ(print.m_nPageCount, 1);
    EXPECT_EQ(print.m_MetaFiles.GetPageCount(), 1);
    EXPECT_TRUE(print.m_MetaFiles.GetAt(0)->IsEmpty());
    // The fake host keeps the last ShowProgress call, so false means that no progress display was
    // left standing after the layout.
    EXPECT_FALSE(host.progressShown);
    EXPECT_EQ(PageDump(print, 1), "text 0 0 left top 0 \"cover\"\n");
}

TEST_F(PrintJob, NothingIsLaidOutWithoutAPrintableChart)
{
    // FindActiveChart now returns null, so PreparePages has no chart to lay out and must report
    // failure.
    host.hasChart = false;
    kztest::TestPrint none(host, PrintOption::kDefault);
    PrintInfo info;
    EXPECT_FALSE(none.PreparePages(&info));
    // After the failed preparation m_nPageCount reads 1000, which is no count of laid out pages. A
    // caller has to go by the return value, and info has not been given a last page.
    EXPECT_EQ(none.m_nPageCount, 1000);
    EXPECT_EQ(info.m_nMaxPage, 0);

    host.hasChart = true;
    // Here a chart is found, but its kind is not one that can be laid out, which must fail in the
    // same way as having no chart.
    host.chart.kind = 32710;
    kztest::TestPrint unknown(host, PrintOption::kDefault);
    EXPECT_FALSE(unknown.PreparePages(&info));
    EXPECT_EQ(info.m_nMaxPage, 0);
}

TEST_F(PrintJob, ColoursFollowTheJobsOptions)
{
    kztest::TestPrint colour(host, 0x640013);
    PrintInfo info;
    ASSERT_TRUE(colour.PreparePages(&info));

    CPageRecord record;
    CPageRecorder device(record);
    colour.SetPrintContext(&info, &device);
    // In a colour job the colour passes through unchanged.
    EXPECT_EQ(colour.PrintColor(KzRgb(255, 0, 0)), KzRgb(255, 0, 0));

    // This options word differs from the first in 0x10 alone, so that bit is what makes the job a
    // colour one. The grey 85 is the mean of the three parts, (255 + 0 + 0) / 3.
    kztest::TestPrint grey(host, 0x640003);
    ASSERT_TRUE(grey.PreparePages(&info));
    grey.SetPrintContext(&info, &device);
    EXPECT_EQ(grey.PrintColor(KzRgb(255, 0, 0)), KzRgb(85, 85, 85));

    // The job decides, not the options word: a job handed over in black and white
    // prints grey and black though the word still asks for colour.
    ::PrintJob blackWhite = colour.Job();
    EXPECT_TRUE(blackWhite.colour);
    // blackWhite is a copy, so the change reaches the printout only through SetJob. It then takes
    // effect at once, without a new layout or context.
    blackWhite.colour = false;
    colour.SetJob(blackWhite);
    EXPECT_EQ(colour.PrintColor(KzRgb(255, 0, 0)), KzRgb(85, 85, 85));
}

// The unit on this page is 29. The chart box runs from 151 + 2 * 29 = 209 to 151 + 58 * 29 = 1833
// across, and from -180 - 5 * 29 = -325 to -180 - 70 * 29 = -2210 down. The page itself is 60
// units wide, 1891 - 151 = 1740.
TEST_F(PrintJob, ChartGoesIntoItsBoxAndTheFrameAroundThePage)
{
    // 2..58 units across, 5..70 units down from the page's top left corner (151, -180).
    EXPECT_EQ(Drawn(PrintOption::kDefault, [](CPrint& p) { p.DrawChartGraphic(); }).Dump(),
              "chart 209 -325 1833 -2210\n");
    // The frame is two closed outlines of five points each, the last point repeating the first.
    // The outer one lies 14 outside the page on every side, 151 - 14 = 137 and -180 + 14 = -166,
    // and four short lines join the corners.
    EXPECT_EQ(Drawn(PrintOption::kDefault, [](CPrint& p) { p.DrawPageFrame(); }).Dump(),
              "font \"Arial\" -25 400 normal 0\n"
              "pen 000000 1 solid\n"
              "polyline 151,-180 1891,-180 1891,-2732 151,-2732 151,-180\n"
              "polyline 137,-166 1905,-166 1905,-2746 137,-2746 137,-166\n"
              "line 151 -180 137 -166\n"
              "line 1891 -180 1905 -166\n"
              "line 1891 -2732 1905 -2746\n"
              "line 151 -2732 137 -2746\n");
    // With neither part asked for, the two operations must not even set a font or a pen, since any
    // command would make the record non-empty.
    const CPageRecord nothing = Drawn(0x640000, [](CPrint& p) {
        p.DrawChartGraphic();
        p.DrawPageFrame();
    });
    EXPECT_TRUE(nothing.IsEmpty());
}

TEST_F(PrintJob, CoverGlyphOfTheSunSign)
{
    // This kind holds two charts, so the glyph text has two signs. The fake chart puts the Sun in
    // sign 0 of the first and sign 1 of the second: 0x50 + 0 is P and 0x50 + 1 is Q.
    host.chart.kind = kChartSynastrie;
    const CPageRecord record =
        Drawn(PrintOption::kDefault, [](CPrint& p) { p.DrawCoverSignGlyph(); });
    // Stops the test before the indexing below if the commands are missing. The font has to come
    // before the text it applies to; the third command is only counted.
    ASSERT_EQ(record.Commands().size(), 3u);
    EXPECT_EQ(record.Commands()[0].font, (PageFont{"Glyphwerk", -644, 400, false, 1}));
    const PageCommand& text = record.Commands()[1];
    EXPECT_EQ(text.text, "P Q");  // the Sun's sign in the first and the second chart
    EXPECT_EQ(text.hAlign, HAlign::Center);
    EXPECT_EQ(text.vAlign, VAlign::Middle);
    EXPECT_EQ(text.x1, (151 + 1891) / 2);
    EXPECT_EQ(text.y1, (-180 - 64 * 29 - 2732) / 2);
}

TEST_F(PrintJob, OptionsAreTakenWhenThePrintoutIsMade)
{
    // TestPrint overwrites m_dwOptions after the CPrint constructor has run, so this test needs a
    // printout that keeps what that constructor took.
    struct PlainPrint : CPrint {
        using CPrint::CPrint;
    };
    CPrint::SetOptions(0x320403);
    PlainPrint first(&host);
    CPrint::SetOptions(0x640002);
    // The options word was changed after this printout was made. It must keep its own copy, or a
    // new choice in a dialog would alter a printout already under way.
    EXPECT_EQ(first.m_dwOptions, 0x320403u);
    PlainPrint second(&host);
    EXPECT_EQ(second.m_dwOptions, 0x640002u);
    EXPECT_EQ(CPrint::GetOptions(), 0x640002u);
    // The word belongs to the class and outlives the test, so it is put back for the tests that
    // follow.
    CPrint::SetOptions(0);
}

TEST_F(PrintJob, PrinterSettingsAreKeptInTheSettingsFile)
{
    PrinterLogFont font;
    font.lfHeight = -20;
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.SetFaceName("DejaVu Serif");
    g_lfPrinterFont = font;
    g_rcPaperMargins = PageRect{1000, 2000, 1100, 2500};
    ASSERT_TRUE(SavePrinterSettings());

    std::vector<std::uint8_t> stored;
    ASSERT_TRUE(CSettingsStore::Get().ReadBinary(kProductKey, "PrinterFont", stored));
    // 28 bytes of numbers and flags, then 32 bytes for the face name.
    EXPECT_EQ(stored.size(), 60u);
    ASSERT_TRUE(CSettingsStore::Get().ReadBinary(kProductKey, "PaperMargins", stored));
    // Left, top, right and bottom, each as four bytes with the lowest first: 1000 is 0x3E8 and is
    // stored as E8 03 00 00.
    EXPECT_EQ(stored, (std::vector<std::uint8_t>{0xE8, 3, 0, 0, 0xD0, 7, 0, 0, 0x4C, 4, 0, 0,
                                                 0xC4, 9, 0, 0}));

    // With the globals back at their defaults, the saved values seen below can only have come from
    // the store.
    g_lfPrinterFont = PrinterLogFont{};
    g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};
    // A printout made now takes the stored font; its text font grows from it.
    kztest::TestPrint print(host, 0);
    // Nothing here calls LoadPrinterSettings; the printout fetches the settings itself. The stored
    // height of -20 becomes -48 on the page, 2.4 times as much, and the face, weight and italics
    // carry over.
    EXPECT_EQ(print.CreateTextFont(), (PageFont{"DejaVu Serif", -48, 700, true, 1}));
    EXPECT_EQ(g_rcPaperMargins, (PageRect{1000, 2000, 1100, 2500}));

    // A value of the wrong size leaves its setting as it is.
    const std::uint8_t shortValue[] = {1, 2, 3};
    ASSERT_TRUE(CSettingsStore::Get().WriteBinary(kProductKey, "PaperMargins", shortValue, 3));
    // Set to known values first, so that the check after the load can tell an untouched setting
    // from a changed one.
    g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};
    LoadPrinterSettings();
    EXPECT_EQ(g_rcPaperMargins, (PageRect{1500, 1500, 1500, 1500}));
    EXPECT_EQ(g_lfPrinterFont.FaceName(), "DejaVu Serif");
    // The store is shared with the tests that follow, and a printout made there would pick up
    // these values even though SetUp resets the globals.
    CSettingsStore::Get().DeleteValue(kProductKey, "PaperMargins");
    CSettingsStore::Get().DeleteValue(kProductKey, "PrinterFont");
    g_lfPrinterFont = PrinterLogFont{};
}

// A settings file is the user's to edit: what it holds is taken within what a page can
// use (a font height outside the printable ones is the default font's), and a printout
// made from the most hostile values keeps its lines on the page, on no more pages than
// the largest printable font takes.
TEST_F(PrintJob, StoredSettingsAreTakenWithinWhatAPageCanHold)
{
    // What is stored, and what must be left of it after loading. A height is kept, sign included,
    // when its size is 6 to 128, otherwise it becomes -16. A weight is held to 0..1000 and each
    // margin to 0..10000: in the first row 2147483647 becomes 10000 and -1 becomes 0.
    struct Case {
        std::int32_t height, weight;
        std::array<std::int32_t, 4> margins;
        std::int32_t keptHeight, keptWeight;
        PageRect keptMargins;
    } cases[] = {
        {200000000, 400, {2147483647, -1, 2000000000, 1500}, -16, 400, {10000, 0, 10000, 1500}},
        {-200000000, -7, {-2147483647 - 1, 99999, 0, 0}, -16, 0, {0, 10000, 0, 0}},
        {-20, 2000000, {1000, 2000, 1100, 2500}, -20, 1000, {1000, 2000, 1100, 2500}},
        {0, 400, {1500, 1500, 1500, 1500}, -16, 400, {1500, 1500, 1500, 1500}},
        {-5, 400, {1500, 1500, 1500, 1500}, -16, 400, {1500, 1500, 1500, 1500}},
        {-6, 400, {1500, 1500, 1500, 1500}, -6, 400, {1500, 1500, 1500, 1500}},
        {6, 400, {1500, 1500, 1500, 1500}, 6, 400, {1500, 1500, 1500, 1500}},
        {-128, 400, {1500, 1500, 1500, 1500}, -128, 400, {1500, 1500, 1500, 1500}},
        {129, 400, {1500, 1500, 1500, 1500}, -16, 400, {1500, 1500, 1500, 1500}},
        {-1000, 400, {1500, 1500, 1500, 1500}, -16, 400, {1500, 1500, 1500, 1500}},
    };
    for (const Case& c : cases) {
        PrinterLogFont font;
        font.lfHeight = c.height;
        font.lfWeight = c.weight;
        // The bytes are built straight from the record, so the extreme values reach the store
        // unchanged and the limits are left to the loading side.
        const std::vector<std::uint8_t> fontBytes = font.ToBytes();
        std::vector<std::uint8_t> margins;
        // Writes each margin lowest byte first, as the store keeps it. The cast to unsigned comes
        // before the shift so that negative margins give the same bytes on every compiler.
        for (const std::int32_t m : c.margins)
            for (int shift = 0; shift < 32; shift += 8)
                margins.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(m) >> shift));
        ASSERT_TRUE(CSettingsStore::Get().WriteBinary(kProductKey, "PrinterFont", fontBytes.data(), fontBytes.size()));
        ASSERT_TRUE(CSettingsStore::Get().WriteBinary(kProductKey, "PaperMargins", margins.data(), margins.size()));
        LoadPrinterSettings();
        EXPECT_EQ(g_lfPrinterFont.lfHeight, c.keptHeight) << c.height;
        EXPECT_EQ(g_lfPrinterFont.lfWeight, c.keptWeight) << c.weight;
        EXPECT_EQ(g_rcPaperMargins, c.keptMargins) << c.height;

        kztest::TestPrint print(host, 0x640004 | PrintOption::kPrologue);
        print.texts->rows[{51, 0, 0}] = {"Ein Vorwort mit einem langen Titel", "Willkommen bei der Deutung."};
        PrintInfo info;
        ASSERT_TRUE(print.PreparePages(&info));
        // Side margins of 10000 are 100 mm each and leave 10 mm of A4's 210 mm. Even then the unit
        // must not round down to 0, since positions on the page are multiples of it.
        ASSERT_GT(print.m_nUnit, 0);
        const PageRect& page = print.m_rcPage;
        const KzSize paper = print.Job().PaperSize();
        // The cover, the chart page and the prologue's page or two.
        EXPECT_LE(print.m_MetaFiles.GetPageCount(), 5) << c.height;
        for (int p = 0; p < print.m_MetaFiles.GetPageCount(); ++p) {
            // Every line within the page's width and on the paper (page numbers stand
            // above the page).
            EXPECT_TRUE(kztest::InkWithin(*print.m_MetaFiles.GetAt(p), PageRect{page.left, 0, page.right, -paper.cy}))
                << c.height << ", page " << p;
        }
    }
    CSettingsStore::Get().DeleteValue(kProductKey, "PaperMargins");
    CSettingsStore::Get().DeleteValue(kProductKey, "PrinterFont");
    g_lfPrinterFont = PrinterLogFont{};
    g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};
}

TEST(DialogOptions, StoredPerDialogWithTheDefaultWordBeforehand)
{
    // A dialog that has never been saved gets the default word. This holds only while no other
    // test leaves the key behind, hence the deletions at the end.
    EXPECT_EQ(LoadDialogOptions("PrintSolarDialogOptions"), 0x640C13u);
    // The top bit is set here on purpose: the word has to come back as the same unsigned 32-bit
    // value and not be cut off or turned negative.
    ASSERT_TRUE(SaveDialogOptions("PrintSolarDialogOptions", 0xFFFF2FFF));
    ASSERT_TRUE(SaveDialogOptions("PrintRadixDialogOptions", 0x320001));
    EXPECT_EQ(LoadDialogOptions("PrintSolarDialogOptions"), 0xFFFF2FFFu);
    EXPECT_EQ(LoadDialogOptions("PrintRadixDialogOptions"), 0x320001u);
    // Saving two dialogs must not touch a third, which still gives the default.
    EXPECT_EQ(LoadDialogOptions("PrintLunarDialogOptions"), 0x640C13u);
    CSettingsStore::Get().DeleteValue(kProductKey, "PrintSolarDialogOptions");
    CSettingsStore::Get().DeleteValue(kProductKey, "PrintRadixDialogOptions");
}

TEST(PrinterFontRecord, FaceNameAlwaysEnds)
{
    PrinterLogFont font;
    EXPECT_EQ(font.FaceName(), "Arial");
    std::vector<std::uint8_t> bytes = font.ToBytes();
    ASSERT_EQ(bytes.size(), 60u);
    // Numbers are stored lowest byte first. The height -16 is 0xFFFFFFF0 and starts with F0; the
    // weight 400 is 0x190, so byte 16 holds 0x90.
    EXPECT_EQ(bytes[0], 0xF0);  // -16
    EXPECT_EQ(bytes[16], 0x90);  // 400
    EXPECT_EQ(bytes[23], 1);  // the character set
    // Fills all 32 bytes of the face name and leaves no terminating zero.
    for (std::size_t i = 28; i < 60; ++i)
        bytes[i] = 'X';
    PrinterLogFont full;
    ASSERT_TRUE(full.FromBytes(bytes));
    // The last byte is kept for the terminator, so 31 of the 32 letters come back and reading the
    // name cannot run past the record.
    EXPECT_EQ(full.FaceName(), std::string(31, 'X'));
    bytes.pop_back();
    // 59 bytes are refused: a record has to have exactly the expected length.
    EXPECT_FALSE(full.FromBytes(bytes));
}

TEST(TextReference, MeasuresFromTheFontFilesAtAnySize)
{
    CTextMeasure& reference = CTextMeasure::Get();
    EXPECT_FALSE(reference.FontFile(PageFont{"Arial", -38, 400, false, 1}).empty());
    EXPECT_NE(reference.FontFile(PageFont{"Glyphwerk", -38, 400, false, 1}).find("Glyphwerk.ttf"),
              std::string::npos);

    // Design units scale linearly: ten times the height is ten times the width, to the
    // unit, so a page comes out the same for every device resolution.
    const std::string text = "Die Planeten in den Häusern";
    const KzSize small = MeasurePageText(PageFont{"Arial", -38, 400, false, 1}, text);
    const KzSize large = MeasurePageText(PageFont{"Arial", -380, 400, false, 1}, text);
    // Widths are whole numbers, so a rounding difference of up to 1 in the small width grows to as
    // much as 10 when multiplied.
    EXPECT_NEAR(large.cx, 10 * small.cx, 10);
    EXPECT_GT(small.cx, 0);
    EXPECT_GT(MeasurePageText(PageFont{"Arial", -38, 700, false, 1}, text).cx, small.cx);
    EXPECT_EQ(MeasurePageText(PageFont{"Arial", -38, 400, false, 1}, "").cx, 0);

    const PageFontMetrics metrics = reference.Metrics(PageFont{"Arial", -38, 400, false, 1});
    EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
    // A negative height gives the size of the letters without the extra space above them, so the
    // whole cell, ascent plus descent, is taller than 38.
    EXPECT_GT(metrics.height, 38);
    // A positive height is the whole cell.
    EXPECT_EQ(reference.Metrics(PageFont{"Arial", metrics.height, 400, false, 1}).height,
              metrics.height);
}

TEST(TextReference, CodePointsOfTexts)
{
    // Four bytes of UTF-8 make two code points in an ordinary face.
    EXPECT_EQ(PageTextCodePoints(PageFont{}, "Ä°"), (std::u32string{0xC4, 0xB0}));
    // Text in the glyph face is not decoded as UTF-8. Each byte is added to 0xF000, where symbol
    // fonts keep their characters: P, 0x50, becomes 0xF050.
    EXPECT_EQ(PageTextCodePoints(PageFont{"Glyphwerk", -38, 400, false, 1}, "P\xC1"),
              (std::u32string{0xF050, 0xF0C1}));
    // A broken byte counts as itself instead of swallowing what follows.
    EXPECT_EQ(PageTextCodePoints(PageFont{}, "a\xC3z"), (std::u32string{'a', 0xC3, 'z'}));
}

}  // namespace
