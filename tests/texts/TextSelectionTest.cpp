// The text window's choice of a text: the text number of list positions in each section
// and kind, the lists each section and kind lays out, and what the lists and the text do
// when the user turns from one section, kind or list entry to another.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TextSelection.h"

namespace {

using S = TextSelection;

// Stands for "nothing there" in three roles: a position not chosen, a position the lists show as
// empty, and the entry count of a disabled list. Zero cannot take its place, because 0 is the
// first entry: in the first part of the number, position 0 becomes 001 for Sonne, while kNone
// becomes 000.
constexpr int kNone = -1;

// Calls the static Compose directly, so no stored choice plays a part. The number has three parts
// of three digits: the body, then the aspect, house or sign, then the partner. A part that is not
// chosen reads 000, as in 003000000 for a body with neither aspect nor partner.
TEST(TextSelection, ListPositionsComposeTheTextNumber)
{
    // Body numbers do not follow list order, so a plain offset would fail: position 12 gives 011,
    // 13 gives 053, 14 gives 049 and 15 gives 050. Houses do count up from 037 (position 3 gives
    // 040) and signs from 014 (position 11 gives 025). Aspects count from 026, but Biquintil at
    // position 10 gives 055, not 036. In Planeten the positions after the bodies are prologs and
    // epilogs, so 13 means Glückspunkt in Radix but Prolog in Transit.
    const struct {
        const char* what;
        // For Compose, third is the partner's own place among the sixteen bodies, in Radix too:
        // Sonne Quadrat Mond passes 1 and gets 002. ChoosePartner takes a position in the partner
        // list instead, which in Radix starts after the first body, so the two must not be mixed
        // up.
        int section, kind, first, second, third;
        int textKind;
        const char* id;
    } cases[] = {
        {"Sonne, Radix", S::kPlanets, S::kRadix, 0, kNone, kNone, 0, "001000000"},
        {"Glückspunkt in Radix is a body", S::kPlanets, S::kRadix, 13, kNone, kNone, 0, "053000000"},
        {"Aszendent", S::kPlanets, S::kRadix, 14, kNone, kNone, 0, "049000000"},
        {"Medium Coeli", S::kPlanets, S::kRadix, 15, kNone, kNone, 0, "050000000"},
        {"Prolog of the 16 bodies", S::kPlanets, S::kRadix, 16, kNone, kNone, 0, "051000000"},
        {"Epilog of the 16 bodies", S::kPlanets, S::kSolar, 17, kNone, kNone, 1, "052000000"},
        {"Prolog (K.D.)", S::kPlanets, S::kRadix, 18, kNone, kNone, 0, "054000000"},
        {"Transit Prolog after 13 bodies", S::kPlanets, S::kTransit, 13, kNone, kNone, 3, "051000000"},
        {"Transit Epilog", S::kPlanets, S::kTransit, 14, kNone, kNone, 3, "052000000"},
        {"Sek.-Dir. Prolog", S::kPlanets, S::kSekDirektion, 13, kNone, kNone, 7, "051000000"},
        {"Transit Mondknoten", S::kPlanets, S::kTransit, 12, kNone, kNone, 3, "011000000"},
        {"13 is a body outside Planeten", S::kHouses, S::kTransit, 13, 0, kNone, 3, "053037000"},
        {"no body chosen", S::kPlanets, S::kLunar, kNone, kNone, kNone, 2, "000000000"},
        {"Kombin-Komposit table", S::kPlanets, S::kKombinKomposit, 1, kNone, kNone, 5, "002000000"},
        {"Mond in the 4th house", S::kHouses, S::kRadix, 1, 3, kNone, 0, "002040000"},
        {"12th house", S::kHouses, S::kRadix, 0, 11, kNone, 0, "001048000"},
        {"Sonne in Widder", S::kSigns, S::kRadix, 0, 0, kNone, 0, "001014000"},
        {"Mars in Fische", S::kSigns, S::kSynastrie, 4, 11, kNone, 4, "005025000"},
        {"Sonne Quadrat Mond", S::kAspects, S::kRadix, 0, 2, 1, 0, "001028002"},
        {"Biquintil", S::kAspects, S::kTransit, 9, 10, 15, 3, "010055050"},
        {"no aspect, no partner", S::kAspects, S::kSynastrie, 2, kNone, kNone, 4, "003000000"},
    };
    for (const auto& c : cases) {
        const TextChoice choice = S::Compose(c.section, c.kind, c.first, c.second, c.third);
        // The kind is not part of the nine digits: 051000000 is the Prolog of Radix, Transit and
        // Sek.-Dir. alike, told apart only by the kinds 0, 3 and 7. Both values are needed to name
        // one text.
        EXPECT_EQ(choice.textKind, c.textKind) << c.what;
        EXPECT_EQ(choice.TextId(), c.id) << c.what;
    }
}

// Tells a disabled list (-1) from an enabled one without entries (0). A loop that counts up to
// this value does not run in either case.
int Entries(const SelectionComboFill& list) { return list.enabled ? static_cast<int>(list.texts.size()) : kNone; }

TEST(TextSelection, EachSectionAndKindLaysOutItsLists)
{
    // The body counts are sixteen or thirteen bodies plus, in Planeten, the extra texts: 16 + 3 =
    // 19 for Radix, 16 + 2 = 18 for Solar, 13 + 2 = 15 for Transit. Houses stop at Glückspunkt
    // with 14, leaving out Aszendent and Medium Coeli. The 15 partners in Aspekte hold for the
    // first body, which the fresh selection stands on: the list leaves out that body itself, and
    // it gets shorter for later bodies.
    const struct {
        int section;
        std::vector<int> kinds;
        int body, second, partner;  // entries; -1 disabled
        const char* lastBody;
    } cases[] = {
        {S::kPlanets, {S::kRadix}, 19, kNone, kNone, "Prolog (K.D.)"},
        {S::kPlanets, {S::kSolar, S::kLunar, S::kKombinKomposit, S::kSynastrie}, 18, kNone, kNone, "Epilog"},
        {S::kPlanets, {S::kTransit, S::kSekDirektion}, 15, kNone, kNone, "Epilog"},
        {S::kAspects, {S::kRadix, S::kSolar, S::kLunar, S::kKombinKomposit}, 16, 11, 15, "Medium Coeli"},
        {S::kAspects, {S::kSynastrie}, 16, 11, 16, "Medium Coeli"},
        {S::kAspects, {S::kTransit, S::kSekDirektion}, 13, 11, 16, "Mondknoten"},
        {S::kHouses, {S::kRadix, S::kSolar, S::kLunar, S::kKombinKomposit, S::kSynastrie}, 14, 12, kNone, "Glückspunkt"},
        {S::kHouses, {S::kTransit, S::kSekDirektion}, 13, 12, kNone, "Mondknoten"},
        {S::kSigns, {S::kRadix, S::kSolar, S::kLunar, S::kKombinKomposit, S::kSynastrie}, 16, 12, kNone, "Medium Coeli"},
        {S::kSigns, {S::kTransit, S::kSekDirektion}, 13, 12, kNone, "Mondknoten"},
    };
    for (const auto& c : cases) {
        for (const int kind : c.kinds) {
            SCOPED_TRACE("section " + std::to_string(c.section) + " kind " + std::to_string(kind));
            // A new selection for each pair, because positions carry over between sections and
            // kinds and would otherwise spoil the check that the lists open on their first entry.
            TextSelection selection;
            selection.SetSection(c.section);
            selection.SetKind(kind);
            const TextListsShown shown = selection.Lists();
            EXPECT_EQ(Entries(shown.lists.body), c.body);
            EXPECT_EQ(Entries(shown.lists.aspect), c.second);
            EXPECT_EQ(Entries(shown.lists.secondBody), c.partner);
            EXPECT_EQ(shown.lists.body.texts.back(), c.lastBody);
            EXPECT_EQ(shown.body, 0);
            // An enabled list opens on position 0, while a disabled one has to report no position,
            // not a leftover 0.
            EXPECT_EQ(shown.second, c.second == kNone ? kNone : 0);
            EXPECT_EQ(shown.partner, c.partner == kNone ? kNone : 0);
        }
    }
    // The entries of the other lists, first and last.
    TextSelection houses;
    houses.SetSection(S::kHouses);
    EXPECT_EQ(houses.Lists().lists.aspect.texts.front(), "1. Haus");
    TextSelection signs;
    signs.SetSection(S::kSigns);
    EXPECT_EQ(signs.Lists().lists.aspect.texts.back(), "Fische");
    TextSelection aspects;
    aspects.SetSection(S::kAspects);
    EXPECT_EQ(aspects.Lists().lists.aspect.texts.back(), "Biquintil");
}

// A user's steps, then what the lists show and which text they name.
struct Walk {
    const char* what;
    std::function<void(TextSelection&)> steps;
    int textKind;
    const char* id;
    // What Lists reports, which can differ from what the selection remembers: after Medium Coeli
    // of Planeten is turned to Transit the body shows as -1, yet position 15 is back once the kind
    // is Radix again.
    int body, second, partner;  // positions shown
    // False in the walks that end on position 18 of Radix or 17 of Solar. The Transit and
    // Sek.-Dir. prolog and epilog at 13 and 14 leave the commands on, so being a prolog or epilog
    // does not decide it alone.
    bool commands;              // section and kind commands offered
};

TEST(TextSelection, TurningThroughSectionsKindsAndListsShowsWhatTheListsSay)
{
    // In Radix and Kombin-Komposit the partner's place is body + 1 + list position: Venus at 3
    // with partner position 2 gives 6, Saturn, number 007. The position is what is kept, not the
    // partner: 14 is valid beside Sonne, but body 5 has only ten partners, so the choice is
    // dropped and does not return with Sonne. Aspect, house and sign share one second position,
    // which is why house 6 comes back as aspect 6, number 032.
    const Walk walks[] = {
        {"opens on the Sun's meaning", [](S&) {}, 0, "001000000", 0, kNone, kNone, true},
        {"Prolog (K.D.) of Radix", [](S& s) { s.ChooseBody(18); }, 0, "054000000", 18, kNone, kNone, false},
        {"Epilog of Solar", [](S& s) { s.SetKind(S::kSolar); s.ChooseBody(17); }, 1, "052000000", 17, kNone, kNone, false},
        {"Transit Prolog keeps the commands",
         [](S& s) { s.SetKind(S::kTransit); s.ChooseBody(13); }, 3, "051000000", 13, kNone, kNone, true},
        {"Sek.-Dir. Epilog", [](S& s) { s.SetKind(S::kSekDirektion); s.ChooseBody(14); }, 7, "052000000", 14, kNone, kNone, true},
        {"the Transit Prolog turned to Radix is the Glückspunkt",
         [](S& s) { s.SetKind(S::kTransit); s.ChooseBody(13); s.SetKind(S::kRadix); }, 0, "053000000", 13, kNone, kNone, true},
        // Aspects up to Kombin-Komposit pair a body with one after it.
        {"Mond and the first partner is Merkur",
         [](S& s) { s.SetSection(S::kAspects); s.ChooseBody(1); s.ChoosePartner(0); }, 0, "002026003", 1, 0, 0, true},
        {"Medium Coeli has no partner after it",
         [](S& s) { s.SetSection(S::kAspects); s.ChooseBody(15); }, 0, "050026000", 15, 0, kNone, true},
        {"a partner the new body's list lacks is none",
         [](S& s) { s.SetSection(S::kAspects); s.ChoosePartner(14); s.ChooseBody(5); }, 0, "006026000", 5, 0, kNone, true},
        {"... and stays none with the first body back",
         [](S& s) { s.SetSection(S::kAspects); s.ChoosePartner(14); s.ChooseBody(5); s.ChooseBody(0); },
         0, "001026000", 0, 0, kNone, true},
        {"Kombin-Komposit: Venus Trigon Saturn",
         [](S& s) { s.SetSection(S::kAspects); s.SetKind(S::kKombinKomposit); s.ChooseBody(3); s.ChooseSecond(3); s.ChoosePartner(2); },
         5, "004029007", 3, 3, 2, true},
        // Synastrie, Transit and Sekundär-Direktionen name the partner by its own place.
        {"an aspect chosen in Transit stays Transit",
         [](S& s) { s.SetSection(S::kAspects); s.SetKind(S::kTransit); s.ChooseSecond(2); }, 3, "001028001", 0, 2, 0, true},
        {"Synastrie: Mars Opposition Venus",
         [](S& s) { s.SetKind(S::kSynastrie); s.SetSection(S::kAspects); s.ChooseBody(4); s.ChooseSecond(1); s.ChoosePartner(3); },
         4, "005027004", 4, 1, 3, true},
        {"Sek.-Dir.: Mond Konjunktion Medium Coeli",
         [](S& s) { s.SetSection(S::kAspects); s.SetKind(S::kSekDirektion); s.ChooseBody(1); s.ChoosePartner(15); },
         7, "002026050", 1, 0, 15, true},
        {"Aspekte to Planeten and back keeps aspect and partner",
         [](S& s) { s.SetSection(S::kAspects); s.ChooseSecond(4); s.ChoosePartner(2); s.SetSection(S::kPlanets); s.SetSection(S::kAspects); },
         0, "001030004", 0, 4, 2, true},
        {"Mond in the 4th house", [](S& s) { s.SetSection(S::kHouses); s.ChooseBody(1); s.ChooseSecond(3); }, 0, "002040000", 1, 3, kNone, true},
        {"a house chosen sets the partner back to the first",
         [](S& s) { s.SetSection(S::kAspects); s.ChoosePartner(5); s.SetSection(S::kHouses); s.ChooseSecond(6); s.SetSection(S::kAspects); },
         0, "001032002", 0, 6, 0, true},
        {"Glückspunkt in the 7th house, Lunar",
         [](S& s) { s.SetKind(S::kLunar); s.SetSection(S::kHouses); s.ChooseBody(13); s.ChooseSecond(6); }, 2, "053043000", 13, 6, kNone, true},
        // The kind Transit while Zodiak stands on Medium Coeli: no body in the 13-body list.
        {"Medium Coeli in Zodiak turned to Transit",
         [](S& s) { s.SetSection(S::kSigns); s.ChooseBody(15); s.ChooseSecond(5); s.SetKind(S::kTransit); },
         3, "000019000", kNone, 5, kNone, true},
        {"... and back to Radix chooses no body again",
         [](S& s) { s.SetSection(S::kSigns); s.ChooseBody(15); s.SetKind(S::kTransit); s.SetKind(S::kRadix); },
         0, "000014000", kNone, 0, kNone, true},
        {"Medium Coeli of Planeten turned to Transit shows no body, kept for Radix",
         [](S& s) { s.ChooseBody(15); s.SetKind(S::kTransit); }, 3, "000000000", kNone, kNone, kNone, true},
        {"... back in Radix", [](S& s) { s.ChooseBody(15); s.SetKind(S::kTransit); s.SetKind(S::kRadix); },
         0, "050000000", 15, kNone, kNone, true},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.what);
        TextSelection selection;
        // The steps all run before anything is read, so Lists and Text describe the same final
        // state. Lists in between would be left unchecked.
        w.steps(selection);
        const TextListsShown shown = selection.Lists();
        const TextChoice text = selection.Text();
        EXPECT_EQ(text.textKind, w.textKind);
        EXPECT_EQ(text.TextId(), w.id);
        EXPECT_EQ(shown.body, w.body);
        EXPECT_EQ(shown.second, w.second);
        EXPECT_EQ(shown.partner, w.partner);
        EXPECT_EQ(selection.CommandsEnabled(), w.commands);
    }
}

// What the text shown is made of agrees with the lists' texts: the second part names the
// aspect, house or sign the second list shows, the third the body the partner list shows.
TEST(TextSelection, TheTextNamesWhatTheListsShow)
{
    // Planeten in Radix, where a new selection opens, lists the sixteen bodies first and in their
    // own order, so an index below 16 is a body's place. The list is copied because the selection
    // it comes from is a temporary.
    const std::vector<std::string> bodies = TextSelection().Lists().lists.body.texts;
    // One kind for each way of pairing: Radix with partners after the body, Synastrie with sixteen
    // bodies and sixteen partners, Transit with thirteen bodies and sixteen partners.
    for (const int kind : {S::kRadix, S::kSynastrie, S::kTransit}) {
        TextSelection selection;
        selection.SetSection(S::kAspects);
        selection.SetKind(kind);
        for (int body = 0; body < Entries(selection.Lists().lists.body); ++body) {
            selection.ChooseBody(body);
            // Read after ChooseBody, since in Radix the partner list depends on the body. For
            // Medium Coeli, the last one, no partner is left and the inner loop is skipped.
            const TextListsShown shown = selection.Lists();
            for (int partner = 0; partner < Entries(shown.lists.secondBody); ++partner) {
                selection.ChoosePartner(partner);
                const TextChoice text = selection.Text();
                // The partner's own meaning has that body's object number first.
                int named = -1;
                // Turns the number back into a place by trying each body, as the numbers are out
                // of list order: 053 is found at place 13. The lookup does not use the partner
                // position, so a wrong offset in the selection shows up as a different name.
                for (int b = 0; b < 16; ++b)
                    if (S::Compose(S::kPlanets, S::kRadix, b, kNone, kNone).first == text.third)
                        named = b;
                // Ends the test when no body has the number, because named would still be -1 and
                // index outside the list below.
                ASSERT_GE(named, 0) << kind << ' ' << body << ' ' << partner;
                EXPECT_EQ(bodies[named], shown.lists.secondBody.texts[partner]) << kind << ' ' << body << ' ' << partner;
            }
        }
    }
}

}  // namespace

namespace {

// The lists' choices and the name the text window's note gives that factor, in the words
// the data pane names it.
struct NamedChoice {
    // Positions in the lists as the user sees them, so partner 1 beside Mars in Radix is 4 + 1 + 1
    // = 6, Saturn, while partner 4 in Synastrie is Mars itself.
    int section, kind, body, second, partner;  // positions chosen; -1 left as they are
    const char* name;
};

class TextSelectionName : public testing::TestWithParam<NamedChoice> {};

// Goes through the same setters as a user's steps and then asks for the name, so the name is
// checked together with the way positions are turned into bodies.
TEST_P(TextSelectionName, NamesTheFactorAsTheDataPaneDoes)
{
    const NamedChoice& c = GetParam();
    TextSelection selection;
    // Section and kind come first because they decide what a position means: body 12 with partner
    // 15 fits Transit, but in Radix only three bodies follow place 12.
    selection.SetSection(c.section);
    selection.SetKind(c.kind);
    // Position 0 is a real choice and has to reach the setter, so the test is for 0 or more. A -1
    // is not passed on, and the selection keeps the position it opened with.
    if (c.body >= 0)
        selection.ChooseBody(c.body);
    if (c.second >= 0)
        selection.ChooseSecond(c.second);
    if (c.partner >= 0)
        selection.ChoosePartner(c.partner);
    EXPECT_EQ(selection.Name(), c.name);
}

// Each section has its own wording: the bare entry in Planeten, "im Zeichen" before a sign, "im"
// before a house, and body, aspect and partner in a row for Aspekte. House position 2 reads "3.
// Haus", as houses are counted from one.
INSTANTIATE_TEST_SUITE_P(
    Choices, TextSelectionName,
    testing::Values(NamedChoice{S::kPlanets, S::kRadix, 6, -1, -1, "Saturn"},
                    NamedChoice{S::kPlanets, S::kRadix, 18, -1, -1, "Prolog (K.D.)"},
                    NamedChoice{S::kPlanets, S::kTransit, 12, -1, -1, "Mondknoten"},
                    NamedChoice{S::kSigns, S::kRadix, 0, 0, -1, "Sonne im Zeichen Widder"},
                    NamedChoice{S::kSigns, S::kSynastrie, 15, 11, -1, "Medium Coeli im Zeichen Fische"},
                    NamedChoice{S::kHouses, S::kRadix, 1, 2, -1, "Mond im 3. Haus"},
                    NamedChoice{S::kHouses, S::kTransit, 12, 11, -1, "Mondknoten im 12. Haus"},
                    // The partner list starts after the first body.
                    NamedChoice{S::kAspects, S::kRadix, 0, 0, 0, "Sonne Konjunktion Mond"},
                    NamedChoice{S::kAspects, S::kRadix, 4, 3, 1, "Mars Trigon Saturn"},
                    // Synastrie and transits pair a body with any of the sixteen.
                    NamedChoice{S::kAspects, S::kSynastrie, 4, 1, 4, "Mars Opposition Mars"},
                    NamedChoice{S::kAspects, S::kTransit, 12, 10, 15, "Mondknoten Biquintil Medium Coeli"}));

}  // namespace
