// The comparison of a printed page with the preview's, on small drawn pages whose
// difference is known: what it must catch (a moved page, a missing or white text, a line
// of another colour, a page scaled wrongly) and what it must let pass (antialiased edges,
// a shift below the tolerance).
#include <functional>

#include <gtest/gtest.h>

#include "PageImageCompare.h"

namespace {

using kztest::RgbImage;

// A page of 200 x 280 pixels with a frame, a wheel-like block and three lines of "text".
RgbImage Page(int dx = 0, int dy = 0)
{
    RgbImage page(200, 280);
    page.Fill(20 + dx, 20 + dy, 180 + dx, 22 + dy, 0, 0, 0);
    page.Fill(20 + dx, 258 + dy, 180 + dx, 260 + dy, 0, 0, 0);
    page.Fill(20 + dx, 20 + dy, 22 + dx, 260 + dy, 0, 0, 0);
    page.Fill(178 + dx, 20 + dy, 180 + dx, 260 + dy, 0, 0, 0);
    page.Fill(60 + dx, 60 + dy, 140 + dx, 140 + dy, 40, 40, 40);
    for (int line = 0; line < 3; ++line)
        page.Fill(40 + dx, 170 + line * 20 + dy, 160 + dx, 176 + line * 20 + dy, 0, 0, 0);
    return page;
}

TEST(PageImageCompare, CatchesWhatAReaderSeesAndPassesRendererNoise)
{
    const int reach = 3;  // a millimetre at 72 pixels to the inch
    const struct {
        const char* name;
        std::function<RgbImage()> other;
        bool agree;
    } cases[] = {
        {"the same page", [] { return Page(); }, true},
        {"moved by two pixels", [] { return Page(2, -2); }, true},
        {"a grey fringe on every stroke",
         [] {
             RgbImage p = Page();
             p.Fill(19, 19, 181, 20, 170, 170, 170);
             p.Fill(39, 169, 161, 170, 190, 190, 190);
             return p;
         },
         true},
        {"moved by two millimetres", [] { return Page(6, 0); }, false},
        {"the text lines white",
         [] {
             RgbImage p = Page();
             p.Fill(40, 170, 160, 216, 255, 255, 255);
             return p;
         },
         false},
        {"the block light green",
         [] {
             RgbImage p = Page();
             p.Fill(60, 60, 140, 140, 144, 238, 144);
             return p;
         },
         false},
        {"the block red",
         [] {
             RgbImage p = Page();
             p.Fill(60, 60, 140, 140, 255, 0, 0);
             return p;
         },
         false},
        {"a blank page", [] { return RgbImage(200, 280); }, false},
        {"another size", [] { return RgbImage(280, 200); }, false},
    };
    const RgbImage page = Page();
    for (const auto& c : cases) {
        const kztest::PageDifference d = kztest::ComparePages(page, c.other(), reach);
        EXPECT_EQ(d.Agree(reach, 0.01), c.agree) << c.name << ": " << d.Describe();
    }
}

// A page number of a few pixels above the text: one renderer's antialiasing leaves it a
// shade lighter than ink. It is the same mark; a page without it is not the same page,
// though the mark is too small a share of the ink to count as unmatched.
TEST(PageImageCompare, ATinyMarkDrawnAShadeLighterIsTheSameMark)
{
    const int reach = 3;
    const auto marked = [](std::uint8_t grey) {
        RgbImage p = Page();
        p.Fill(98, 8, 102, 12, grey, grey, grey);
        return p;
    };
    const struct {
        const char* name;
        RgbImage other;
        bool agree;
    } cases[] = {
        {"the mark as dark", marked(150), true},
        {"the mark a shade lighter than ink", marked(205), true},
        {"no mark", Page(), false},
        {"only a speck where the mark stands", marked(250), false},
    };
    const RgbImage page = marked(150);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kztest::ComparePages(page, c.other, reach).Agree(reach, 0.02), c.agree);
        EXPECT_EQ(kztest::ComparePages(c.other, page, reach).Agree(reach, 0.02), c.agree);
    }
}

TEST(PageImageCompare, InkBoxMeasuresTheContentSoItsScaleCanBeRead)
{
    EXPECT_TRUE(kztest::FindInkBox(RgbImage(50, 50)).Empty());
    const kztest::InkBox box = kztest::FindInkBox(Page());
    EXPECT_EQ(box.left, 20);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.Width(), 160);
    EXPECT_EQ(box.Height(), 240);
    // A faint speck (lighter than the ink threshold) does not widen the box.
    RgbImage specked = Page();
    specked.Fill(2, 2, 3, 3, 230, 230, 230);
    EXPECT_EQ(kztest::FindInkBox(specked).left, 20);
}

TEST(PageImageCompare, WordsOfThePdfToolsAndWhetherTheyShow)
{
    const std::string html =
        "<page width=\"100\" height=\"140\">\n"
        "<word xMin=\"10.000000\" yMin=\"10.000000\" xMax=\"40.000000\" yMax=\"20.000000\">Sonne</word>\n"
        "<word xMin=\"50.000000\" yMin=\"10.000000\" xMax=\"80.000000\" yMax=\"20.000000\">Mond &amp;</word>\n"
        "<word xMin=\"10.5\" broken>\n"
        "</page>";
    const std::vector<kztest::PdfWord> words = kztest::ParsePdfWords(html);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "Sonne");
    EXPECT_EQ(words[1].text, "Mond &amp;");
    EXPECT_DOUBLE_EQ(words[1].x1, 80.0);
    // Two pixels a point: "Sonne" printed in ink, "Mond" in the paper's white.
    RgbImage page(200, 280);
    page.Fill(22, 22, 78, 38, 0, 0, 0);
    std::vector<std::string> hidden;
    EXPECT_EQ(kztest::CountInkedWords(words, page, 2.0, &hidden), 1);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0], "Mond &amp;");

    // A house number's thin stroke, drawn black, once on the paper and once on a tinted
    // house: the tint makes its antialiased pixels darker, yet it shows no better. A
    // stroke's black core shows on the tint.
    const std::vector<kztest::PdfWord> small = kztest::ParsePdfWords(
        "<word xMin=\"10\" yMin=\"60\" xMax=\"14\" yMax=\"66\">11</word>\n"
        "<word xMin=\"40\" yMin=\"60\" xMax=\"44\" yMax=\"66\">11</word>\n"
        "<word xMin=\"60\" yMin=\"60\" xMax=\"64\" yMax=\"66\">7</word>\n");
    ASSERT_EQ(small.size(), 3u);
    page.Fill(60, 100, 150, 150, 0x80, 0xff, 0xff);
    page.Fill(23, 122, 24, 130, 0xa0, 0xa0, 0xa0);
    page.Fill(83, 122, 84, 130, 0x50, 0xa0, 0xa0);
    page.Fill(123, 122, 124, 130, 0, 0, 0);
    hidden.clear();
    EXPECT_EQ(kztest::CountInkedWords(small, page, 2.0, &hidden), 1);
    EXPECT_EQ(hidden, (std::vector<std::string>{"11", "11"}));
    EXPECT_EQ(kztest::PdfInfoPages("Tagged:          no\nPages:           12\nEncrypted:       no\n"), 12);
    EXPECT_EQ(kztest::PdfInfoPages("Syntax Error: not a PDF\n"), -1);
}

// House numbers at two pixels a point: one at its size, one at half its height and
// width, both on the paper, one on a tinted house, and an empty box with a cusp line
// running past it. The ink is read against the ground around each box: the half-sized
// number holds a quarter of the whole one's, the tint does not count, the line beside
// the box neither.
TEST(PageImageCompare, LetterInkIsTheDarknessOfTheLettersOnTheirGround)
{
    const std::vector<kztest::PdfWord> words = kztest::ParsePdfWords(
        "<word xMin=\"10\" yMin=\"60\" xMax=\"14\" yMax=\"66\">12</word>\n"
        "<word xMin=\"30\" yMin=\"60\" xMax=\"34\" yMax=\"66\">12</word>\n"
        "<word xMin=\"60\" yMin=\"60\" xMax=\"64\" yMax=\"66\">12</word>\n"
        "<word xMin=\"80\" yMin=\"60\" xMax=\"84\" yMax=\"66\">7</word>\n");
    ASSERT_EQ(words.size(), 4u);
    RgbImage page(200, 280);
    page.Fill(22, 122, 26, 132, 0, 0, 0);
    page.Fill(62, 125, 64, 130, 0, 0, 0);
    page.Fill(110, 100, 200, 160, 0x80, 0xff, 0xff);
    page.Fill(122, 122, 126, 132, 0, 0, 0);
    page.Fill(154, 100, 155, 160, 0, 0, 0);
    const double whole = kztest::LetterInk(words[0], page, 2.0);
    EXPECT_DOUBLE_EQ(whole, 40.0);
    EXPECT_DOUBLE_EQ(kztest::LetterInk(words[1], page, 2.0), whole / 4);
    EXPECT_NEAR(kztest::LetterInk(words[2], page, 2.0), whole * (0x80 + 0xff + 0xff) / 765.0, 1e-9);
    EXPECT_DOUBLE_EQ(kztest::LetterInk(words[3], page, 2.0), 0.0);
}

// A large glyph whose box reaches up over the last line of text: its own ink is what
// lies in its box outside the line's box; a box with nothing drawn has none.
TEST(PageImageCompare, AWordsOwnInkLeavesOutTheOtherWords)
{
    const std::vector<kztest::PdfWord> words = kztest::ParsePdfWords(
        "<word xMin=\"10\" yMin=\"10\" xMax=\"40\" yMax=\"20\">um 20:00</word>\n"
        "<word xMin=\"20\" yMin=\"15\" xMax=\"40\" yMax=\"45\">\xEF\x81\x9B</word>\n"
        "<word xMin=\"60\" yMin=\"15\" xMax=\"80\" yMax=\"45\">\xEF\x81\x9B</word>\n");
    ASSERT_EQ(words.size(), 3u);
    RgbImage page(200, 280);
    page.Fill(22, 24, 78, 36, 0, 0, 0);     // the line's letters
    page.Fill(50, 50, 70, 84, 0, 0, 0);     // the glyph
    page.Fill(120, 40, 150, 80, 0xe0, 0xe0, 0xe0);  // a light grey that is no ink
    const kztest::InkBox glyph = kztest::WordInkBox(words[1], words, page, 2.0);
    EXPECT_EQ(glyph.left, 50);
    EXPECT_EQ(glyph.top, 50);
    EXPECT_EQ(glyph.right, 69);
    EXPECT_EQ(glyph.bottom, 83);
    EXPECT_TRUE(kztest::WordInkBox(words[2], words, page, 2.0).Empty());
    EXPECT_TRUE(kztest::WordInkBox(words[0], {}, RgbImage(200, 280), 2.0).Empty());
}

}  // namespace
