// Searching a large group of the open-chart dialog by the beginning of a name, and its rows
// read anywhere in it: the row found is the first at or after the row searched from
// (then from the top) whose first column begins so, case ignored; every row read, in
// whatever order the list asks for them, is the row the file's order puts there. The
// group holds what real files hold: names and first names missing (NULL) or empty, a name
// in capitals and in small letters, accents, umlauts and a group inside it.
#include <algorithm>
#include <random>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CGermanCollation.h"
#include "COpenChartModel.h"
#include "CSqliteStatement.h"
#include "PersonsIndexes.h"
#include "PersonsTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

constexpr long kGroup = -2;

// A person of the group; a name or first name of nullptr is missing (NULL).
void AddToTheGroup(CDaoDatabase& db, const char* name, const char* firstName)
{
    db.Execute("INSERT INTO Data (Folder, Parent, Name, Vorname, MW) VALUES (False, ?, ?, ?, True)",
               {COleVariant(kGroup), name ? COleVariant(std::string(name)) : COleVariant(),
                firstName ? COleVariant(std::string(firstName)) : COleVariant()});
}

// The dialog's model inside the group, nothing of it read yet.
void EnterTheGroup(COpenChartModel& model)
{
    model.Fill();
    for (long row = 0; row < model.Count(); ++row)
        if (model.Item(row).Column(0) == "Viele") {
            ASSERT_TRUE(model.Enter(model.Item(row)));
            return;
        }
    FAIL() << "no group Viele";
}

class OpenChartSearch : public PersonsDbTest {
public:
    using PersonsDbTest::Persons;

    void SetUp() override
    {
        PersonsDbTest::SetUp();
        AddGroup("Viele", kGroup);
        AddGroup("Untergruppe", -3, kGroup);
        auto db = Persons();
        db->Execute("BEGIN");
        const auto add = [&db](const char* name, const char* firstName) { AddToTheGroup(*db, name, firstName); };
        for (int i = 0; i < 150; ++i) {
            const std::string name = "Person" + std::to_string(1000 + i * 7 % 150);
            add(name.c_str(), "X");
        }
        for (int i = 0; i < 40; ++i) {
            const std::string first = std::string(i % 2 ? "Felix" : "Anna") + std::to_string(10 + i);
            add("Zimmermann", first.c_str());
        }
        for (const auto& [name, first] : std::vector<std::pair<const char*, const char*>>{
                 {"Zimmermann", nullptr}, {"Zimmermann", ""}, {nullptr, "Zacharias"}, {nullptr, "Bernd"},
                 {nullptr, nullptr}, {"", "Zora"}, {"", "Anton"}, {"Müller", "Hans"}, {"Muller", "Jean"},
                 {"Östlich", "Eva"}, {"Adler", ""}, {"zander", "max"}, {"ZANDER", "Moritz"}, {"Zimmer", "Ida"}})
            add(name, first);
        db->Execute("COMMIT");
        PersonsIndexes::Ensure(*db);
    }

    // The group's rows as the file orders them, read in one statement: "..", the group in
    // it, then the persons by name, first name and ID (a missing text before an empty one).
    std::vector<std::string> Expected()
    {
        std::vector<std::string> rows{"..", "Untergruppe"};
        auto db = Persons();
        CSqliteStatement rs(db->RequireHandle(), "SELECT Name, Vorname FROM Data WHERE Parent = -2 AND Folder = 0 "
                                                 "ORDER BY Name, Vorname, ID");
        while (rs.Step()) {
            const std::string name = rs.ColumnText(0), first = rs.ColumnText(1);
            rows.push_back(!name.empty() && !first.empty() ? name + ", " + first : name.empty() ? first : name);
        }
        return rows;
    }

    void Enter(COpenChartModel& model) { EnterTheGroup(model); }
};

struct Search {
    const char* name;
    const char* prefix;
    const char* from;   // the row searched from, by its text; nullptr: the top
    const char* found;  // the row's text; nullptr: none
};

// Failures name the case.
void PrintTo(const Search& c, std::ostream* os) { *os << c.name; }

class OpenChartSearchFinds : public OpenChartSearch, public testing::WithParamInterface<Search> {};

// The search from its row, in a model that knows nothing of the group yet, and the rows
// around the row found.
void ExpectFound(OpenChartSearch& fixture, const Search& s)
{
    SCOPED_TRACE(s.name);
    const std::vector<std::string> expected = fixture.Expected();
    const long from = s.from ? std::find(expected.begin(), expected.end(), s.from) - expected.begin() : 0;
    ASSERT_LT(from, static_cast<long>(expected.size()));
    auto db = fixture.Persons();
    COpenChartModel model(*db);
    fixture.Enter(model);
    ASSERT_EQ(model.Count(), static_cast<long>(expected.size()));
    model.Item(from);  // the row searched from is shown
    const long found = model.FindPrefix(s.prefix, from);
    if (!s.found) {
        EXPECT_EQ(found, -1);
        return;
    }
    ASSERT_GE(found, 0);
    EXPECT_EQ(expected[static_cast<size_t>(found)], s.found) << "found at " << found;
    EXPECT_EQ(model.Item(found).Column(0), s.found);
    // The rows around it, as the list then shows them.
    for (long row = std::max(0L, found - 20); row < std::min(model.Count(), found + 20); ++row)
        EXPECT_EQ(model.Item(row).Column(0), expected[static_cast<size_t>(row)]) << "row " << row;
}

// Each person found by ID in a model that knows nothing of the group yet: placed, not read
// up to.
void ExpectEachPlacedById(OpenChartSearch& fixture)
{
    const std::vector<std::string> expected = fixture.Expected();
    auto db = fixture.Persons();
    COpenChartModel all(*db);
    fixture.Enter(all);
    for (long row = 2; row < all.Count(); ++row) {
        const long id = all.Item(row).id;
        COpenChartModel fresh(*db);
        fixture.Enter(fresh);
        EXPECT_EQ(fresh.Find(id), row) << expected[static_cast<size_t>(row)];
    }
}

TEST_P(OpenChartSearchFinds, TheFirstRowThatBeginsSoFromWhereItStarts) { ExpectFound(*this, GetParam()); }

const Search kSearches[] = {Search{"NameFromTheTop", "zim", nullptr, "Zimmer, Ida"},
                    Search{"CapitalsAndSmallLetters", "ZIMMERM", nullptr, "Zimmermann"},
                    Search{"WholeName", "zimmermann", nullptr, "Zimmermann"},
                    Search{"NameAndFirstName", "Zimmermann, F", nullptr, "Zimmermann, Felix11"},
                    Search{"NameAndEmptyFirstName", "Zimmermann, ", nullptr, "Zimmermann, Anna10"},
                    Search{"Umlaut", "öst", nullptr, "Östlich, Eva"},
                    Search{"AccentCounts", "mul", nullptr, "Muller, Jean"},
                    Search{"FirstNameOfANamelessPerson", "zach", nullptr, "Zacharias"},
                    Search{"NamelessBeforeNamed", "z", nullptr, "Zacharias"},
                    Search{"FromAPersonOn", "z", "Zacharias", "Zacharias"},
                    Search{"OnAfterIt", "z", "Anton", "Zora"},
                    Search{"GroupInTheGroup", "unter", nullptr, "Untergruppe"},
                    Search{"WrapsToTheTop", "unter", "Zimmermann, Felix49", "Untergruppe"},
                    Search{"WrapsToAPersonAbove", "adl", "Zimmer, Ida", "Adler"},
                    Search{"NothingBeginsSo", "Qu", nullptr, nullptr}};

INSTANTIATE_TEST_SUITE_P(OpenChartSearch, OpenChartSearchFinds, testing::ValuesIn(kSearches),
                         [](const testing::TestParamInfo<Search>& info) { return std::string(info.param.name); });

// Every row read in the order a user's jumps ask for them (from the end upward, then at
// random) is the row the file's order puts there, and each person is found by ID there.
TEST_F(OpenChartSearch, RowsReadAnywhereFollowTheFilesOrder)
{
    const std::vector<std::string> expected = Expected();
    auto db = Persons();
    COpenChartModel model(*db);
    Enter(model);
    ASSERT_EQ(model.Count(), static_cast<long>(expected.size()));
    for (long row = model.Count() - 1; row >= model.Count() - 40; --row)
        EXPECT_EQ(model.Item(row).Column(0), expected[static_cast<size_t>(row)]) << "row " << row;
    std::mt19937 random(4711);
    for (int i = 0; i < 60; ++i) {
        const long row = std::uniform_int_distribution<long>(0, model.Count() - 1)(random);
        EXPECT_EQ(model.Item(row).Column(0), expected[static_cast<size_t>(row)]) << "row " << row;
    }
    ExpectEachPlacedById(*this);
}

// Without the counts the file keeps by the names' beginnings (a file that could not take
// them, or one written past them) the persons before a place are counted: the search and
// every person's place by ID come out the same.
TEST_F(OpenChartSearch, WithoutTheNameCountsTheSameRowsAreFound)
{
    const std::vector<std::string> expected = Expected();
    const struct {
        const char* what;
        const char* sql;
    } files[] = {
        {"written past the counts", "UPDATE Data_NameCounts SET Persons = Persons + 1 WHERE Beginning = 'Mu'"},
        {"without the counts",
         "DROP TRIGGER Data_NameCounts_Insert; DROP TRIGGER Data_NameCounts_Delete; "
         "DROP TRIGGER Data_NameCounts_Move; DROP TABLE Data_NameCounts; DROP TABLE Data_NameBeginnings"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        CSqliteStatement::Exec(Persons()->RequireHandle(), file.sql);
        for (const Search& search : kSearches)
            ExpectFound(*this, search);
        ExpectEachPlacedById(*this);
    }
}

// A file without the group-order index is read whole: the search finds the same rows.
TEST_F(OpenChartSearch, AFileWithoutTheIndexIsSearchedAlike)
{
    Persons()->Execute("DROP INDEX Data_GroupOrder");
    auto db = Persons();
    COpenChartModel model(*db);
    Enter(model);
    for (const auto& [prefix, found] : {std::pair{"ZIMMERM", "Zimmermann"}, std::pair{"öst", "Östlich, Eva"}}) {
        const long row = model.FindPrefix(prefix, 0);
        ASSERT_GE(row, 0) << prefix;
        EXPECT_EQ(model.Item(row).Column(0), found);
    }
}

// Names of characters the German order ignores (a soft hyphen, a control character) lie
// among the empty names, by their first names, and may come first in a group: the search
// still finds the first row the list shows with the typed beginning, persons without a
// name included, from any row on. Each case is a group as a file may hold it.
struct NamesCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> persons;  // name, first name; nullptr: missing
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }

class OpenChartSearchNames : public PersonsDbTest, public testing::WithParamInterface<NamesCase> {
public:
    void SetUp() override
    {
        PersonsDbTest::SetUp();
        AddGroup("Viele", kGroup);
        auto db = Persons();
        for (const auto& [name, first] : GetParam().persons)
            AddToTheGroup(*db, name, first);
        PersonsIndexes::Ensure(*db);
    }
};

TEST_P(OpenChartSearchNames, FindsTheFirstRowShownWithTheBeginning)
{
    auto db = Persons();
    COpenChartModel all(*db);
    EnterTheGroup(all);
    std::vector<std::string> shown;
    for (long row = 0; row < all.Count(); ++row)
        shown.push_back(all.Item(row).Column(0));
    const long count = static_cast<long>(shown.size());
    for (const char* prefix : {"a", "An", "b", "Be", "z", "Zo", "Zan", "Zander, M", "x", ",", "\xC2\xAD"})
        for (const long from : {0L, 1L, 2L, count / 2, count - 1}) {
            long expected = -1;
            for (long k = 0; k < count && expected < 0; ++k)
                if (CGermanCollation::StartsWith(shown[static_cast<size_t>((from + k) % count)], prefix))
                    expected = (from + k) % count;
            COpenChartModel model(*db);
            EnterTheGroup(model);
            model.Item(from);  // the row searched from is shown
            EXPECT_EQ(model.FindPrefix(prefix, from), expected) << "\"" << prefix << "\" from row " << from;
        }
}

const NamesCase kNamesCases[] = {
    {"SoftHyphenFirst", {{"\xC2\xAD", "Anna"}, {"", "Zora"}, {"", "Bert"}, {"Zander", "Max"}, {"Adler", "Eva"}}},
    {"ControlCharacterFirst", {{"\x01", "Aaron"}, {"", "Zoe"}, {"Zander", "Moritz"}, {"Bauer", "Xaver"}}},
    {"BothAmongMissingAndEmptyNames",
     {{nullptr, "Zacharias"}, {nullptr, "Bernd"}, {"\xC2\xAD", "Anton"}, {"\x01", "Zeno"}, {"", "Zora"},
      {"", "Xenia"}, {"\xC2\xADZander", "Max"}, {"Zander", "Max"}}},
    {"OnlyIgnoredNames", {{"\xC2\xAD", "Zora"}, {"\x01\x02", "Anna"}, {"\xC2\xAD\xC2\xAD", ""}}},
    {"NoNamelessPersons", {{"Zander", "Max"}, {"Adler", "Eva"}, {"Zimmer", ""}}},
};

INSTANTIATE_TEST_SUITE_P(OpenChartSearch, OpenChartSearchNames, testing::ValuesIn(kNamesCases),
                         [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

}  // namespace
