// The direction a piece of text takes on its own, from its first letter with a strong
// direction: the printout marks the pieces that would otherwise run right to left.
#include <gtest/gtest.h>

#include "TextDirection.h"

namespace {

struct Piece {
    const char* name;
    const char* text;
    bool rightToLeft;
};

void PrintTo(const Piece& p, std::ostream* os) { *os << p.name; }

class TextDirection : public testing::TestWithParam<Piece> {};

TEST_P(TextDirection, FollowsTheFirstStrongLetter)
{
    EXPECT_EQ(StartsRightToLeft(GetParam().text), GetParam().rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, TextDirection,
    testing::Values(Piece{"German", "Der Gruß heißt Frieden.", false},
                    Piece{"HebrewFirst", "שלום עליכם heißt Frieden.", true},
                    Piece{"ArabicFirst", "سلام auf Arabisch", true},
                    Piece{"HebrewAfterGerman", "Der Gruß שלום", false},
                    Piece{"DigitsAndPunctuationBeforeHebrew", "12. „שלום“", true},
                    Piece{"DigitsOnly", "1975, 07:30", false},
                    Piece{"Empty", "", false},
                    Piece{"BrokenByteThenHebrew", "\xff שלום", true}),
    [](const testing::TestParamInfo<Piece>& info) { return info.param.name; });

}  // namespace
