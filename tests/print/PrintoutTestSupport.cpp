/*
 * Reads the texts back from a recorded page and sets up the fixture for printouts of real chart
 * documents. TextsOf walks the commands once; StringsOf and HasText build on its result, while
 * TextsWithin walks them itself because it needs the whole font for measuring.
 */
#include "PrintoutTestSupport.h"

#include <algorithm>

#include "PrintOptions.h"
#include "PrinterSettings.h"

namespace kztest {

std::vector<PrintedText> TextsOf(const CPageRecord& page)
{
    std::vector<PrintedText> texts;
    // A text command is paired with the face set last before it; the face stays empty for a text
    // drawn before any font.
    std::string face;
    for (const PageCommand& c : page.Commands()) {
        if (c.kind == PageCommand::Kind::Font)
            face = c.font.face;
        else if (c.kind == PageCommand::Kind::Text)
            texts.push_back({c.x1, c.y1, face, c.text});
    }
    return texts;
}

std::vector<std::string> StringsOf(const CPageRecord& page)
{
    std::vector<std::string> strings;
    for (const PrintedText& t : TextsOf(page))
        strings.push_back(t.text);
    return strings;
}

bool HasText(const CPageRecord& page, const std::string& text)
{
    const std::vector<std::string> strings = StringsOf(page);
    // Compares whole strings, so part of a longer text does not count.
    return std::find(strings.begin(), strings.end(), text) != strings.end();
}

::testing::AssertionResult TextsWithin(const CPageRecord& page, int left, int right)
{
    PageFont font;
    for (const PageCommand& c : page.Commands()) {
        if (c.kind == PageCommand::Kind::Font)
            font = c.font;
        // Measures from x1 to the right with the font in force, which suits left-aligned texts. A
        // text that ends exactly on the right edge passes.
        if (c.kind == PageCommand::Kind::Text &&
            (c.x1 < left || c.x1 + MeasurePageText(font, c.text).cx > right))
            return ::testing::AssertionFailure() << "\"" << c.text << "\" at " << c.x1;
    }
    return ::testing::AssertionSuccess();
}

void PrintoutTest::SetUp()
{
    InitChart();
}

void PrintoutTest::TearDown()
{
    // Make writes its options into this global, so it is cleared before another test can read
    // them.
    g_dwPrintOptions = 0;
}

}  // namespace kztest
