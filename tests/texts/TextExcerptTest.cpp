// The question about a text another copy changed shows both versions where they differ:
// at the start, far into the text, at its end, where one only goes on further, and
// around umlauts, which no cut splits.
#include <string>

#include <gtest/gtest.h>

#include "TextExcerpt.h"

namespace {

constexpr std::size_t kShown = 60;

struct Versions {
    const char* name;
    std::string before;
    std::string after;
    std::string beforeShown;
    std::string afterShown;
};

void PrintTo(const Versions& c, std::ostream* os) { *os << c.name; }

const std::string kSagittarius = "die Sonne im Schützen sucht Weite, Sinn und Wahrheit in allem, was sie tut.";
const std::string kCompound = "Größenübergänge-Häuserzüge-Kühlräume-Bäckerstübchen-Ölmühlenräder";
const std::string kCompoundTail = "-Fährtenlöwen-Wäldchen-Frühstücksbrötchen-Süßwarenhändlerinnen-Übermütigkeit";

class ChangedTextExcerpts : public testing::TestWithParam<Versions> {};

TEST_P(ChangedTextExcerpts, ShowWhereTheVersionsDiffer)
{
    const TextExcerpts shown = TextExcerpt::AroundDifference(GetParam().before, GetParam().after, kShown);
    EXPECT_EQ(shown.before, GetParam().beforeShown);
    EXPECT_EQ(shown.after, GetParam().afterShown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ChangedTextExcerpts,
    testing::Values(
        Versions{"ShortTextsStayWhole", "Beständig.", "Beständig, genussvoll.", "Beständig.",
                 "Beständig, genussvoll."},
        Versions{"DifferAtTheStart", "Mars: " + kSagittarius, "Venus: " + kSagittarius,
                 "Mars: die Sonne im Schützen sucht Weite, Sinn und Wahrheit i…",
                 "Venus: die Sonne im Schützen sucht Weite, Sinn und Wahrheit …"},
        // The same first sixty characters: the excerpts begin at a word shortly before
        // the difference.
        Versions{"DifferAfterTheFirstSixtyCharacters",
                 "Die Sonne im Schützen sucht Weite, Sinn und Wahrheit; sie liebt fantasievolle Reisen.",
                 "Die Sonne im Schützen sucht Weite, Sinn und Wahrheit; sie liebt fantastische Reisen.",
                 "…sie liebt fantasievolle Reisen.", "…sie liebt fantastische Reisen."},
        Versions{"DifferInTheLastCharacter", kSagittarius, kSagittarius.substr(0, kSagittarius.size() - 1) + "!",
                 "…allem, was sie tut.", "…allem, was sie tut!"},
        Versions{"OneGoesOnFurther", kSagittarius, kSagittarius + " Dazu kommt mehr.", "…allem, was sie tut.",
                 "…allem, was sie tut. Dazu kommt mehr."},
        // No blank in the lead: the excerpt begins inside the word, at an umlaut, and is
        // cut after sixty characters on both sides.
        Versions{"UmlautsAtTheCuts", kCompound + "ä" + kCompoundTail, kCompound + "ö" + kCompoundTail,
                 "…übchen-Ölmühlenräderä-Fährtenlöwen-Wäldchen-Frühstücksbrötch…",
                 "…übchen-Ölmühlenräderö-Fährtenlöwen-Wäldchen-Frühstücksbrötch…"}),
    [](const testing::TestParamInfo<Versions>& info) { return std::string(info.param.name); });

TEST(TextExcerptLine, AStoredValueIsReadOnOneLine)
{
    EXPECT_EQ(TextExcerpt::OneLine("{\\rtf1 Erste Zeile\\par\\tab zweite Zeile\\par}"), "Erste Zeile  zweite Zeile");
    EXPECT_EQ(TextExcerpt::OneLine("\xEF\xBB\xBF{\\rtf1 \\par} Klammertext\r\n"), "{\\rtf1 \\par} Klammertext");
    EXPECT_EQ(TextExcerpt::Start("Größe und Wärme", 6), "Größe …");
}

}  // namespace
