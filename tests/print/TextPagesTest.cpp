// Text pages: tagged lines, word wrap, pagination with the title keep, page numbers and
// the contents, as recorded pages.
#include <gtest/gtest.h>

#include <limits>

#include "CTextMeasure.h"
#include "CPageRecorder.h"
#include "LineWrapper.h"
#include "PrintOptions.h"
#include "PrintTestSupport.h"

namespace {

using Lines = std::vector<std::string>;
using kztest::RecordedTexts;

class TextPages : public testing::Test {
protected:
    void SetUp() override
    {
        g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};
        g_lfPrinterFont = PrinterLogFont{};
    }

    // A printout laid out on A4 at 100 %, its first page open, ready for lines.
    std::unique_ptr<kztest::TestPrint> Begin(DWORD options = 0x640000)
    {
        auto print = std::make_unique<kztest::TestPrint>(host, options);
        EXPECT_TRUE(print->BeginLayout());
        print->m_nFixedPages = static_cast<int>(FixedPagesOf(options).size());
        print->m_nPageCount = print->m_nFixedPages;
        return print;
    }

    static int Height(const PageFont& font) { return CTextMeasure::Get().Metrics(font).height; }

    kztest::FakeHost host;
};

TEST_F(TextPages, BlocksBecomeTaggedLines)
{
    struct Case {
        int kind;
        std::string text;
        Lines lines;
    } cases[] = {
        {2, "Die Sonne steht", {"<TEXT>", "Die Sonne steht", "<ENTER>"}},
        {2, "eins\nzwei", {"<TEXT>", "eins", "zwei", "<ENTER>"}},
        {2, "eins\r\n\r\nzwei", {"<TEXT>", "eins", "<ENTER>", "zwei", "<ENTER>"}},
        {2, "eins\n\nzwei", {"<TEXT>", "eins", "<ENTER>", "zwei", "<ENTER>"}},
        {2, "endet mit Umbruch\n", {"<TEXT>", "endet mit Umbruch", "<ENTER>", "<ENTER>"}},
        {1, "Titel", {"<TITLE>", "Titel", "<ENTER>"}},
        {3, "p", {"<SIGN>", "p", "<ENTER>"}},
        {4, "Sonne", {"<TITLE>", "Sonne"}},
        {5, "Untertitel", {"<SUBTITLE>", "Untertitel"}},
        {7, "ohne Art", {"ohne Art"}},
    };
    for (const Case& c : cases) {
        auto print = Begin();
        print->AddText(c.kind, c.text);
        EXPECT_EQ(print->m_Lines, c.lines) << c.kind << " " << c.text;
    }
}

TEST_F(TextPages, WrapFillsLinesToThePageWidth)
{
    auto print = Begin();
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "Wort" + std::to_string(i) + (i % 7 == 0 ? "lang " : " ");
    text += "Ende";
    print->AddText(2, text);

    const PageFont font = print->CreateTextFont();
    const int width = print->m_rcPage.right - print->m_rcPage.left;
    const Lines& lines = print->m_Lines;
    ASSERT_GT(lines.size(), 4u);
    std::string joined;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_LE(MeasurePageText(font, lines[i]).cx, width) << lines[i];
        if (i + 2 < lines.size()) {
            // The next line's first word would not have fitted.
            const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' ') + 1);
            EXPECT_GT(MeasurePageText(font, lines[i] + next).cx, width) << lines[i];
        }
        joined += lines[i];
    }
    EXPECT_EQ(joined, text);

    // A word wider than the page is broken where the page ends, between whole
    // characters, and nothing of it is lost.
    std::string wideCharacters;
    for (int i = 0; i < 90; ++i)
        wideCharacters += "Ä山";
    for (const std::string& word : {std::string(200, 'M'), wideCharacters}) {
        auto wide = Begin();
        wide->AddText(2, "vorher " + word + " nachher");
        const Lines& wrapped = wide->m_Lines;
        ASSERT_GT(wrapped.size(), 4u) << word;
        EXPECT_EQ(wrapped[1], "vorher ");
        std::string again;
        for (std::size_t i = 1; i + 1 < wrapped.size(); ++i) {
            EXPECT_LE(MeasurePageText(font, wrapped[i]).cx, width) << wrapped[i];
            again += wrapped[i];
        }
        EXPECT_EQ(again, "vorher " + word + " nachher");
        for (const std::string& line : wrapped)
            EXPECT_TRUE(line.empty() || (static_cast<unsigned char>(line[0]) & 0xC0) != 0x80) << "split inside a character";
    }
}

TEST_F(TextPages, GlyphDigits)
{
    std::string text = "12°34'56\"(R)";
    CPrint::ToGlyphDigits(text);
    EXPECT_EQ(text, "\xC1\xC2\xCC\xC3\xC4\xCD\xC5\xC6\xCE\\R_");
    std::string latin = "0\xB0 9";
    CPrint::ToGlyphDigits(latin);
    EXPECT_EQ(latin, "\xC0\xCC \xC9");
}

TEST_F(TextPages, FontsFollowThePrinterFont)
{
    auto print = Begin();
    EXPECT_EQ(print->CreateTextFont(), (PageFont{"Arial", -38, 400, false, 1}));
    EXPECT_EQ(print->CreateTitleFont(), (PageFont{"Arial", -64, 400, false, 1}));
    EXPECT_EQ(print->CreateGlyphFont(), (PageFont{"Glyphwerk", -38, 400, false, 1}));
}

TEST_F(TextPages, OneTextPageAsDisplayList)
{
    auto print = Begin();
    print->AddText(1, "Die Sonne");
    print->AddText(3, "p");
    print->AddText(2, "Sie steht fuer das Selbst.\n\nUnd fuer den Willen.");
    print->PrintText();
    print->EndLayout();
    ASSERT_EQ(print->m_MetaFiles.GetPageCount(), 1);
    EXPECT_EQ(print->m_MetaFiles.GetAt(0)->Dump(),
              "font \"Arial\" -64 400 normal 1\n"
              "textcolor 000000\n"
              "font \"Arial\" -64 400 normal 1\n"
              "text 857 -180 left top 0 \"Die Sonne\"\n"
              "font \"Glyphwerk\" -38 400 normal 1\n"
              "text 1004 -328 left top 0 \"p\"\n"
              "font \"Arial\" -38 400 normal 1\n"
              "text 151 -416 left top 0 \"Sie steht fuer das Selbst.\"\n"
              "text 151 -504 left top 0 \"Und fuer den Willen.\"\n");
    EXPECT_EQ(print->m_Contents, (Lines{"Die Sonne", "1"}));
}

TEST_F(TextPages, PagesAreNumberedFromTheFirstFixedPage)
{
    auto print = Begin(0x640403);  // cover, chart page, data sheet
    for (int i = 0; i < 120; ++i)
        print->AddText(2, "Absatz " + std::to_string(i));
    print->PrintText();
    print->EndLayout();
    const auto pages = RecordedTexts(print->m_MetaFiles);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[0].front(), "Absatz 0");  // the first text page has no number
    EXPECT_EQ(pages[1].front(), "- 5 -");
    EXPECT_EQ(pages[2].front(), "- 6 -");
    EXPECT_EQ(print->m_nPageCount, 3 + static_cast<int>(pages.size()));
    EXPECT_EQ(pages.back().back(), "Absatz 119");

    // Every line lies within the page.
    for (int i = 0; i < print->m_MetaFiles.GetPageCount(); ++i) {
        int y = 0;
        for (const PageCommand& c : print->m_MetaFiles.GetAt(i)->Commands())
            if (c.kind == PageCommand::Kind::Text && c.text.rfind("- ", 0) != 0) {
                y = c.y1;
                EXPECT_LE(y, print->m_rcPage.top);
            }
        EXPECT_GE(y - Height(print->CreateTextFont()), print->m_rcPage.bottom) << "page " << i;
    }
}

TEST_F(TextPages, TitleMovesToTheNextPageWithoutRoomForFourLines)
{
    const int pageHeight = 88 * 29;
    auto probe = Begin();
    const int text = Height(probe->CreateTextFont());
    const int title = Height(probe->CreateTitleFont());
    // Two title lines of room are left: the title fits, four more title lines do not.
    const int filling = (pageHeight - 2 * title) / text;
    struct Case {
        int lines;
        int titlePage;
    } cases[] = {{filling, 2}, {(pageHeight - 6 * title) / text, 1}};
    for (const Case& c : cases) {
        auto print = Begin();
        print->m_Lines.push_back("<TEXT>");
        for (int i = 0; i < c.lines; ++i)
            print->m_Lines.push_back("Zeile");
        print->m_Lines.insert(print->m_Lines.end(), {"<TITLE>", "Der Mond", "<TEXT>", "Text"});
        print->PrintText();
        EXPECT_EQ(print->m_Contents, (Lines{"Der Mond", std::to_string(c.titlePage)})) << c.lines;
    }
}

TEST_F(TextPages, LongTitleIsOneContentsEntryAndStaysTogether)
{
    auto print = Begin();
    std::string longTitle;
    for (int i = 0; i < 12; ++i)
        longTitle += "Aspekte" + std::to_string(i) + " ";
    longTitle += "Ende";
    print->AddText(2, "Vorwort");
    print->AddText(1, longTitle);
    const std::size_t titleLines = print->m_Lines.size() - 5;  // the tags, Vorwort, ENTERs
    ASSERT_GE(titleLines, 2u);
    print->AddText(2, "Text");
    print->PrintText();
    ASSERT_EQ(print->m_Contents.size(), 2u);
    EXPECT_EQ(print->m_Contents[0], longTitle);
    EXPECT_EQ(print->m_Contents[1], "1");

    // Near the bottom a two-line title never splits over two pages.
    const int text = Height(print->CreateTextFont());
    const int title = Height(print->CreateTitleFont());
    for (int room = 1; room <= 8; ++room) {
        auto near = Begin();
        near->m_Lines.push_back("<TEXT>");
        for (int i = 0; i < (88 * 29 - room * title) / text; ++i)
            near->m_Lines.push_back("Zeile");
        near->m_Lines.insert(
            near->m_Lines.end(),
            {"<TITLE>", "Erste Titelzeile", "Zweite Titelzeile", "<TEXT>", "a", "b", "c", "d"});
        near->PrintText();
        near->EndLayout();
        const auto pages = RecordedTexts(near->m_MetaFiles);
        bool together = false;
        for (const auto& page : pages)
            for (std::size_t i = 0; i + 1 < page.size(); ++i)
                together = together ||
                           (page[i] == "Erste Titelzeile" && page[i + 1] == "Zweite Titelzeile");
        EXPECT_TRUE(together) << "room for " << room << " title lines";
    }
}

TEST_F(TextPages, PageBreakStartsANewPageEvenAtTheTop)
{
    auto print = Begin();
    print->m_Lines = {"<PAGEBREAK>", "<TEXT>", "eins", "<PAGEBREAK>", "zwei"};
    print->PrintText();
    print->EndLayout();
    const auto pages = RecordedTexts(print->m_MetaFiles);
    EXPECT_EQ(pages, (std::vector<Lines>{{}, {"- 2 -", "eins"}, {"- 3 -", "zwei"}}));
    EXPECT_EQ(print->m_nPageCount, 3);
}

TEST_F(TextPages, LayoutStopsPastPage800)
{
    auto print = Begin(0x640001);  // one fixed page
    print->m_Lines.push_back("<TEXT>");
    for (int i = 0; i < 900; ++i)
        print->m_Lines.insert(print->m_Lines.end(), {"<PAGEBREAK>", "Seite"});
    print->m_Lines.insert(print->m_Lines.end(), {"<TITLE>", "Verloren"});
    print->PrintText();
    print->PrintContents();
    print->EndLayout();
    EXPECT_EQ(print->m_nPageCount, 801);
    ASSERT_EQ(print->m_MetaFiles.GetPageCount(), 800);
    // The page that would be number 801 is started, counted and left empty.
    EXPECT_TRUE(RecordedTexts(print->m_MetaFiles).back().empty());
    EXPECT_TRUE(print->m_Contents.empty());
}

TEST_F(TextPages, ContentsPagesListTitlesWithTheirPages)
{
    auto print = Begin(0x640004);
    print->AddText(1, "Prolog");
    print->AddText(2, "Text");
    print->m_Lines.push_back("<PAGEBREAK>");
    print->AddText(4, "Sonne");
    print->AddText(2, "Text");
    print->PrintText();
    print->PrintContents();
    print->EndLayout();
    const auto pages = RecordedTexts(print->m_MetaFiles);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2], (Lines{"- 3 -", "Inhalt", "Prolog", "1", "Sonne", "2"}));
    // Titles at the left edge, page numbers right-aligned at the right edge.
    for (const PageCommand& c : print->m_MetaFiles.GetAt(2)->Commands()) {
        if (c.kind != PageCommand::Kind::Text)
            continue;
        if (c.text == "Sonne") {
            EXPECT_EQ(c.x1, print->m_rcPage.left);
        }
        if (c.text == "2") {
            EXPECT_EQ(c.x1, print->m_rcPage.right);
            EXPECT_EQ(c.hAlign, HAlign::Right);
        }
    }

    // Without a title there is no contents page.
    auto plain = Begin(0x640004);
    plain->AddText(2, "nur Text");
    plain->PrintText();
    plain->PrintContents();
    plain->EndLayout();
    EXPECT_EQ(plain->m_MetaFiles.GetPageCount(), 1);
}

// A contents entry whose title is wider than the page wraps in the room left of the page
// numbers, its number on its last line; the entries after it follow below.
TEST_F(TextPages, LongContentsEntriesWrapBesideTheirPageNumbers)
{
    auto print = Begin(0x640004);
    std::string longTitle;
    for (int i = 0; i < 30; ++i)
        longTitle += "Überschrift" + std::to_string(i) + " ";
    longTitle += "Ende";
    print->AddText(1, longTitle);
    print->AddText(2, "Text");
    print->AddText(4, "Sonne");
    print->PrintText();
    print->PrintContents();
    print->EndLayout();
    const CPageRecord& contents = *print->m_MetaFiles.GetAt(print->m_MetaFiles.GetPageCount() - 1);
    const std::vector<kztest::TextBox> boxes = kztest::TextBoxesOf(contents);
    const PageRect& page = print->m_rcPage;
    EXPECT_TRUE(kztest::BoxesWithin(boxes, PageRect{page.left, page.top + 3 * print->m_nUnit, page.right, page.bottom}));
    EXPECT_TRUE(kztest::NoneOverlaps(boxes, "", 0));
    std::string joined;
    for (const kztest::TextBox& b : boxes)
        if (b.text.rfind("Überschrift", 0) == 0 || b.text == "Ende")
            joined += b.text;
    std::string spaceless = longTitle;
    std::erase(spaceless, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, spaceless);
    // The numbers stand at the right edge: 1 after the wrapped title, 1 after "Sonne".
    std::vector<std::string> texts;
    for (const kztest::TextBox& b : boxes)
        texts.push_back(b.text);
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()), (Lines{"1", "Sonne", "1"}));
    EXPECT_EQ(texts[texts.size() - 4], "Ende");
}

// A large printer font on a small page: every line of every text and contents page
// lies within the page, the page numbers above it.
TEST_F(TextPages, EveryLineLiesWithinThePageAtEverySizeAndFont)
{
    for (const int percent : {100, 20})
        for (const int fontHeight : {-16, -120, -400}) {
            g_lfPrinterFont.lfHeight = fontHeight;
            auto print = Begin(static_cast<DWORD>(percent) << 16 | 0x4);
            for (int i = 0; i < 3; ++i) {
                print->AddText(1, "Kapitel " + std::to_string(i) + " mit einem langen Titel");
                print->AddText(2, "Die Sonne steht im Zeichen des Widders und gibt Kraft.");
                print->AddText(3, "abc");
            }
            print->PrintText();
            print->PrintContents();
            print->EndLayout();
            const PageRect& page = print->m_rcPage;
            // The page number stands above the page's top, within the frame's unit.
            const PageRect area{page.left, page.top + 3 * print->m_nUnit, page.right, page.bottom};
            for (int p = 0; p < print->m_MetaFiles.GetPageCount(); ++p)
                EXPECT_TRUE(kztest::BoxesWithin(kztest::TextBoxesOf(*print->m_MetaFiles.GetAt(p)), area))
                    << percent << " %, font " << fontHeight << ", page " << p;
        }
}

// A small paper (a page of 660 units) and large printer fonts: titles, texts and the
// contents heading stay within the page's width, page numbers on the paper.
TEST_F(TextPages, EveryLineLiesWithinASmallPageWithLargeFonts)
{
    host.paper = PrinterPaper{0, 1000, 1400};
    for (const int fontHeight : {-16, -400, -1000}) {
        g_lfPrinterFont.lfHeight = fontHeight;
        g_lfPrinterFont.lfWeight = 900;
        auto print = Begin(0x640004);
        ASSERT_EQ(print->m_rcPage.right - print->m_rcPage.left, 660);
        for (int i = 0; i < 3; ++i) {
            print->AddText(1, "Kapitel " + std::to_string(i) + " mit einem langen Titel");
            print->AddText(2, "Die Sonne steht im Zeichen des Widders und gibt Kraft.");
        }
        print->PrintText();
        print->PrintContents();
        print->EndLayout();
        const PageRect& page = print->m_rcPage;
        for (int p = 0; p < print->m_MetaFiles.GetPageCount(); ++p)
            EXPECT_TRUE(kztest::InkWithin(*print->m_MetaFiles.GetAt(p), PageRect{page.left, 0, page.right, page.bottom}))
                << "font " << fontHeight << ", page " << p;
    }
}

// A printer face whose page numbers are wider than the page leaves the contents' titles
// a width below nothing beside them: it is wrapped as a width of nothing, one letter a
// line, and ends (it added empty lines until memory ran out).
TEST_F(TextPages, AWrapWidthBelowNothingSetsOneLetterALine)
{
    const PageFont font{"Arial", -38};
    const std::string text = "Inhalt der Seiten";
    const Lines narrowest = WrapWords(font, text, 0);
    for (const int width : {-1, -500, std::numeric_limits<int>::min()})
        EXPECT_EQ(WrapWords(font, text, width), narrowest) << width;
    for (const std::string& line : narrowest)
        EXPECT_LE(WithoutTrailingSpaces(line).size(), 1u) << line;
}

// A title line is centred by its letters: the space the wrap kept at its end does not
// push it to the left.
TEST_F(TextPages, TitleLinesAreCentredWithoutTheirKeptSpace)
{
    auto print = Begin();
    std::string title;
    for (int i = 0; i < 30; ++i)
        title += "Wort" + std::to_string(i) + " ";
    print->AddText(1, title);
    print->PrintText();
    print->EndLayout();
    const PageRect& page = print->m_rcPage;
    const PageFont titleFont = print->CreateTitleFont();
    int centred = 0;
    PageFont font;
    for (const PageCommand& c : print->m_MetaFiles.GetAt(0)->Commands()) {
        if (c.kind == PageCommand::Kind::Font)
            font = c.font;
        if (c.kind != PageCommand::Kind::Text || !(font == titleFont))
            continue;
        const int width = MeasurePageText(font, WithoutTrailingSpaces(c.text)).cx;
        EXPECT_NEAR(c.x1 + width / 2.0, (page.left + page.right) / 2.0, 1.0) << c.text;
        EXPECT_GE(c.x1, page.left) << c.text;
        ++centred;
    }
    EXPECT_GE(centred, 2);
}

// A title taller with its four lines than a page: at the top of a page it starts there
// (no empty page before it) and its lines stay together.
TEST_F(TextPages, ATitleAtThePageTopStaysThereAndWhole)
{
    host.paper = PrinterPaper{0, 1000, 1400};
    g_lfPrinterFont.lfHeight = -400;
    auto print = Begin();
    print->AddText(1, "Sonne im Zeichen Widder");
    const std::vector<std::string> titleLines(print->m_Lines.begin() + 1, print->m_Lines.end() - 1);
    ASSERT_GE(titleLines.size(), 2u);
    const int title = Height(print->CreateTitleFont());
    ASSERT_GT(static_cast<int>(titleLines.size() + 4) * title, print->m_rcPage.top - print->m_rcPage.bottom);
    ASSERT_LE(static_cast<int>(titleLines.size()) * title, print->m_rcPage.top - print->m_rcPage.bottom);
    print->AddText(2, "Text");
    print->PrintText();
    print->EndLayout();
    const auto pages = RecordedTexts(print->m_MetaFiles);
    ASSERT_FALSE(pages.empty());
    ASSERT_GE(pages[0].size(), titleLines.size());
    for (std::size_t i = 0; i < titleLines.size(); ++i)
        EXPECT_EQ(pages[0][i], titleLines[i]) << i;
    EXPECT_EQ(print->m_Contents[1], "1");
}

TEST_F(TextPages, ManyContentsEntriesContinueOnNumberedPages)
{
    auto print = Begin(0x640004);
    for (int i = 0; i < 80; ++i)
        print->AddText(4, "Kapitel " + std::to_string(i));
    print->PrintText();
    const int textPages = print->m_nPageCount;
    print->PrintContents();
    print->EndLayout();
    const auto pages = RecordedTexts(print->m_MetaFiles);
    ASSERT_EQ(static_cast<int>(pages.size()), textPages + 2);
    EXPECT_EQ(pages[textPages][1], "Inhalt");
    EXPECT_EQ(pages[textPages + 1][0], "- " + std::to_string(textPages + 2) + " -");
    EXPECT_EQ(pages.back()[pages.back().size() - 2], "Kapitel 79");
}

TEST_F(TextPages, PageNumberSitsAboveThePageTop)
{
    auto print = Begin();
    CPageRecord page;
    CPageRecorder recorder(page);
    print->DrawPageNumber(12, &recorder);
    const PageFont font{"Arial", -29, 400, false, 0};
    const KzSize size = MeasurePageText(font, "- 12 -");
    ASSERT_EQ(page.Commands().size(), 3u);
    const PageCommand& text = page.Commands()[1];
    EXPECT_EQ(text.text, "- 12 -");
    EXPECT_EQ(text.x1, 151 + 870 - size.cx / 2);
    EXPECT_EQ(text.y1, -180 + 2 * size.cy);
    EXPECT_EQ(page.Commands()[0].font, font);
    EXPECT_EQ(page.Commands()[2].font, PageFont{});  // the previous font again

    // Without a top margin there is no room for two lines above the page: the number
    // comes onto the paper, into the middle of the larger room, which is below the page
    // (the page stands a unit above the paper's middle); it touches neither the paper's
    // edge nor the page's lines.
    struct Case {
        const char* what;
        PrinterPaper paper;
    };
    const Case cases[] = {{"A4 quer", {0, 2970, 2100}}, {"A5 quer", {0, 2100, 1480}}, {"A4", {0, 2100, 2970}}};
    g_rcPaperMargins = PageRect{0, 0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.paper = c.paper;
        auto narrowTop = Begin();
        const KzSize number = MeasurePageText(PageFont{"Arial", -narrowTop->m_nUnit, 400, false, 0}, "- 12 -");
        ASSERT_GT(narrowTop->m_rcPage.top + 2 * number.cy, 0);
        CPageRecord top;
        CPageRecorder topRecorder(top);
        narrowTop->DrawPageNumber(12, &topRecorder);
        EXPECT_TRUE(kztest::InkWithin(top, PageRect{0, 0, c.paper.paperWidth, -c.paper.paperLength}));
        const int numberTop = top.Commands()[1].y1;
        const int edge = numberTop - number.cy + c.paper.paperLength;
        const int gap = narrowTop->m_rcPage.bottom - numberTop;
        EXPECT_GT(edge, 0) << "off the paper's edge";
        EXPECT_GT(gap, 0) << "off the page's lines";
        EXPECT_LE(std::abs(edge - gap), 1) << "in the middle";
    }
}

}  // namespace
