// Where a text on screen is cut into pieces drawn each on its own: around each stretch of
// right-to-left words, and within a piece too long to be measured in one go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextPieces.h"

namespace {

struct CutCase {
    const char* name;
    std::u32string text;
    std::size_t longest;
    std::vector<std::size_t> cuts;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class TextCuts : public testing::TestWithParam<CutCase> {};

TEST_P(TextCuts, AreWhereTheDirectionTurnsOrThePieceGrowsTooLong)
{
    EXPECT_EQ(TextPieces::Cuts(GetParam().text, GetParam().longest), GetParam().cuts);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextCuts,
    testing::Values(
        CutCase{"GermanStaysWhole", U"Der Gruß heißt Frieden.", 1024, {}},
        CutCase{"Empty", U"", 1024, {}},
        // The Hebrew word at the start is a piece; the space after it goes with the German.
        CutCase{"HebrewFirst", U"שלום steht am Anfang dieser Zeile.", 1024, {4}},
        CutCase{"HebrewWordsKeepTheirSpaces", U"שלום עליכם heißt Frieden.", 1024, {10}},
        CutCase{"HebrewInTheMiddle", U"Der Gruß שלום heißt Frieden.", 1024, {9, 13}},
        CutCase{"HebrewAtTheEnd", U"Der Gruß שלום", 1024, {9}},
        CutCase{"OnlyHebrew", U"שלום עליכם", 1024, {}},
        CutCase{"DigitsWithinHebrew", U"שלום 12 עליכם und", 1024, {13}},
        CutCase{"QuotesAroundHebrew", U"12. „שלום“ heißt", 1024, {5, 9}},
        CutCase{"ArabicFirst", U"سلام auf Arabisch", 1024, {4}},
        // Too long: cut after the last space within reach, else at the bound.
        CutCase{"LongAfterItsLastSpace", U"eins zwei drei vier", 10, {10}},
        CutCase{"LongPieceEveryTime", U"aa bb cc dd ee ff", 6, {6, 12}},
        CutCase{"LongWithoutSpaceAtTheBound", U"abcdefghijklmnopqrstuvwxyz", 10, {10, 20}},
        CutCase{"ExactlyTheBound", U"abcdefghij", 10, {}},
        CutCase{"LongGermanAfterHebrew", U"שלום aa bb cc dd", 6, {4, 8, 14}}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// A paragraph of 260,000 letters without a break is cut into pieces of at most the bound,
// each ending after a space.
TEST(TextCutsOfALongParagraph, StayWithinTheBoundAndEndAfterASpace)
{
    std::u32string text;
    while (text.size() < 260000)
        text += U"Die Sonne im Löwen bedeutet Wärme und Großzügigkeit. ";
    const std::vector<std::size_t> cuts = TextPieces::Cuts(text);
    ASSERT_FALSE(cuts.empty());
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        EXPECT_LE(cut - from, TextPieces::kLongest);
        EXPECT_EQ(text[cut - 1], U' ');
        from = cut;
    }
    EXPECT_LE(text.size() - from, TextPieces::kLongest);
}

}  // namespace
