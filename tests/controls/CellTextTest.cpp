// A cell text is shortened to the longest beginning that fits with "...", never below
// one character and the dots.
#include <gtest/gtest.h>

#include "CellText.h"

namespace {

// Every character 10 pixels wide, dots included: the arithmetic stays visible.
int TenPerCharacter(const wxString& text) { return 10 * static_cast<int>(text.length()); }

struct Case {
    const char* text;
    int width;
    const char* shown;
};

TEST(CellText, ShortensToTheLongestBeginningThatFitsWithDots)
{
    const Case cases[] = {
        {"München", 70, "München"},      // fits exactly
        {"München", 200, "München"},     // room to spare
        {"München", 69, "Mün..."},       // one pixel short: "Münc..." is 70 wide too
        {"München", 60, "Mün..."},
        {"München", 59, "Mü..."},
        {"Überlingen", 80, "Überl..."},
        {"Überlingen", 35, "Ü..."},      // very narrow: the first character and the dots
        {"Überlingen", 0, "Ü..."},       // nothing fits: still one character and the dots
        {"X", 5, "X..."},                // one character that does not fit
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenCellText(wxString::FromUTF8(c.text), c.width, TenPerCharacter),
                  wxString::FromUTF8(c.shown))
            << c.text << " in " << c.width;
}

}  // namespace
