// The chart toolbar's lists without the window: who the partner list and the person
// chooser show and select, read from a small persons database, and the year, lunar
// return, forecast range, life year and selection-combo lists.
#include <gtest/gtest.h>

#include "CDaoRecordset.h"
#include "PersonsIndexes.h"
#include "PersonListCache.h"
#include "RadixBarLists.h"
#include "RadixSelectionLists.h"
#include "data/PersonsTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

std::vector<std::string> TextsOf(const ChoiceList& list) { return list.texts; }

TEST(RadixBarLists, DisplayTextJoinsFirstNameAndNameAndNamesTheGroup)
{
    const struct {
        const char* first;
        const char* name;
        const char* group;
        const char* text;
    } cases[] = {{"Anna", "Berg", "", "Anna Berg"},
                 {"", "Meier", "", "Meier"},
                 {"Nina", "", "", "Nina"},
                 {"", "", "", " "},
                 {"Anna", "Berg", "Freunde", "Anna Berg (Freunde)"},
                 {"", "Meier", "Kinder", "Meier (Kinder)"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RadixBarLists::EntryText({1, c.name, c.first, c.group}), c.text) << c.text;
        // The length, told without making the text, by which the widest entries are found.
        EXPECT_EQ(RadixBarLists::EntryLength({1, c.name, c.first, c.group}), std::string(c.text).size()) << c.text;
    }
}

// The partner is found by its row ID. By text, "Anna Berg" would be taken for the
// "Anna Bergmann" listed before her, or for a namesake, and choosing the entry again
// would make that other person the partner.
TEST(RadixBarLists, PartnerListSelectsThePartnerByIdNeverByText)
{
    const std::vector<PersonListRow> rows = {{5, "Bergmann", "Anna", ""},
                                             {6, "Berg", "Anna", ""},
                                             {7, "Berg", "Anna", ""},
                                             {8, "Kurz", "Otto", ""}};
    const struct {
        long person;
        long partner;
        int selection;
        long selectedId;
    } cases[] = {{8, 6, 1, 6}, {8, 7, 2, 7}, {8, 5, 0, 5},
                 // No partner, or one not listed (deleted, or the person itself): the first.
                 {8, 0, 0, 5}, {8, -1, 0, 5}, {8, 99, 0, 5}, {5, 5, 0, 6}};
    for (const auto& c : cases) {
        const ChoiceList list = RadixBarLists::PartnerList(rows, c.person, c.partner);
        ASSERT_EQ(list.texts.size(), 3u);
        EXPECT_EQ(list.selection, c.selection) << c.partner;
        EXPECT_EQ(list.ids[list.selection], c.selectedId) << c.partner;
        // A list already shown selects the same entry without being made again.
        EXPECT_EQ(RadixBarLists::PersonSelection(list.ids, false, c.person, c.partner), c.selection) << c.partner;
    }
    EXPECT_EQ(RadixBarLists::PartnerList({{3, "Allein", "", ""}}, 3, 0).selection, -1);
    EXPECT_EQ(RadixBarLists::PersonSelection({}, false, 3, 0), -1);
    // The chooser selects the chart's person, or nothing when the person is not listed.
    EXPECT_EQ(RadixBarLists::PersonSelection({5, 6, 7, 8}, true, 7, 6), 2);
    EXPECT_EQ(RadixBarLists::PersonSelection({5, 6, 7, 8}, true, 9, 6), -1);
}

class RadixBarPersons : public PersonsDbTest {
protected:
    void SetUp() override
    {
        PersonsDbTest::SetUp();
        AddGroup("Freunde", 2);
        AddGroup("", 3);
        m_me = AddPerson("Sommer", "Klara", 2);
        m_bergmann = AddPerson("Bergmann", "Anna", 3);
        m_berg = AddPerson("Berg", "Anna", 3);
        m_meier = AddPerson("Meier", "", 2);
        AddGroup("Kinder", 4);  // a group row is never listed
    }
    void SetPartner(long person, long partner)
    {
        Persons()->Execute("UPDATE Data SET Partner = ? WHERE ID = ?",
                           {COleVariant(partner), COleVariant(person)});
    }
    long m_me = 0, m_bergmann = 0, m_berg = 0, m_meier = 0;
};

TEST_F(RadixBarPersons, ChooserListsEveryPersonAndThePartnerListAllButTheChartsOwn)
{
    auto db = Persons();
    const std::vector<PersonListRow> rows = RadixBarLists::ReadPersons(*db);
    // By group name (the unnamed group first), name, first name.
    const std::vector<std::string> all = {"Anna Berg", "Anna Bergmann", "Meier (Freunde)",
                                          "Klara Sommer (Freunde)"};
    const ChoiceList chooser = RadixBarLists::PersonChooser(rows, m_me);
    EXPECT_EQ(TextsOf(chooser), all);
    EXPECT_EQ(chooser.ids, (std::vector<long>{m_berg, m_bergmann, m_meier, m_me}));
    EXPECT_EQ(chooser.selection, 3);
    EXPECT_EQ(RadixBarLists::PersonChooser(rows, 4711).selection, -1);

    SetPartner(m_me, m_berg);
    const long partner = RadixBarLists::ReadPartnerId(*db, m_me, 0);
    EXPECT_EQ(partner, m_berg);
    const ChoiceList partners = RadixBarLists::PartnerList(rows, m_me, partner);
    EXPECT_EQ(TextsOf(partners), (std::vector<std::string>{"Anna Berg", "Anna Bergmann", "Meier (Freunde)"}));
    EXPECT_EQ(partners.ids[partners.selection], m_berg);
}

// The persons read ahead on their own thread are the list's, taken only while the file
// is as it was: a person added after the reading is listed all the same, and a file that
// cannot be read is reported by the list as before.
TEST_F(RadixBarPersons, PersonsReadAheadAreTakenOnlyWhileTheFileIsUnchanged)
{
    const auto ids = [](const std::vector<PersonListRow>& rows) {
        std::vector<long> out;
        for (const PersonListRow& row : rows)
            out.push_back(row.id);
        return out;
    };
    PersonListCache cache;
    cache.ReadAhead(m_personsPath);
    const std::vector<long> read = ids(cache.Rows(m_personsPath));
    EXPECT_EQ(read, (std::vector<long>{m_berg, m_bergmann, m_meier, m_me}));
    const long generation = cache.Generation();
    // Read and unchanged: nothing is read again.
    cache.ReadAhead(m_personsPath);
    cache.Rows(m_personsPath);
    EXPECT_EQ(cache.Generation(), generation);

    cache.ReadAhead(m_personsPath);
    const long later = AddPerson("Abel", "Zoe", 3);
    std::vector<long> now = ids(cache.Rows(m_personsPath));
    EXPECT_EQ(now.front(), later);
    EXPECT_EQ(now.size(), 5U);

    PersonListCache missing;
    missing.ReadAhead(m_personsPath + ".fehlt");
    EXPECT_THROW(missing.Rows(m_personsPath + ".fehlt"), CDaoException);
}

// The list is sorted outside the engine: it must keep the engine's own German order,
// umlauts, case and equal names included.
TEST_F(RadixBarPersons, PersonsComeInTheOrderTheDatabaseSortsThem)
{
    AddGroup("ärzte", 5);
    AddGroup("Zahnärzte", 6);
    const char* const names[][2] = {{"Müller", "Anna"}, {"Mueller", "anna"}, {"müller", "Anna"}, {"Muller", "Ännchen"},
                                    {"Özdemir", ""},    {"Ozean", "Zoe"},    {"", "Zoe"},        {"abel", "Ute"},
                                    {"Äbel", "ute"},    {"Zander", "Max"},   {"Müller", "Anna"}, {"ß", "x"}};
    long group = 2;
    for (const auto& n : names) {
        AddPerson(n[0], n[1], group);
        group = group == 6 ? 2 : group + 1;
    }
    // A person's Child has no meaning: one equal to a group's number makes it no group,
    // and the persons of that group are listed once.
    AddPerson("Doppelt", "Dora", 2, true, 3);
    auto db = Persons();
    // Sorted here without the group-order index, read in its order with it.
    std::vector<long> sortedHere, fromIndex;
    for (const PersonListRow& row : RadixBarLists::ReadPersons(*db))
        sortedHere.push_back(row.id);
    PersonsIndexes::Ensure(*db);
    ASSERT_TRUE(PersonsIndexes::Present(*db));
    for (const PersonListRow& row : RadixBarLists::ReadPersons(*db))
        fromIndex.push_back(row.id);
    CDaoRecordset rs(db.get());
    rs.Open(dbOpenSnapshot, "SELECT Data.ID FROM Data INNER JOIN Data AS Folders ON Data.Parent = Folders.Child "
                            "WHERE Data.Folder = False AND Folders.Folder = True "
                            "ORDER BY Folders.Name, Data.Name, Data.Vorname, Data.ID");
    std::vector<long> sortedByEngine;
    for (; !rs.IsEOF(); rs.MoveNext())
        sortedByEngine.push_back(rs.GetFieldValue(0).AsLong());
    ASSERT_EQ(sortedByEngine.size(), std::size(names) + 5);
    ASSERT_EQ(sortedHere.size(), sortedByEngine.size());
    EXPECT_EQ(sortedHere, sortedByEngine);
    EXPECT_EQ(fromIndex, sortedByEngine);
}

TEST_F(RadixBarPersons, PartnerIdComesFromTheRowElseFromTheDocument)
{
    auto db = Persons();
    SetPartner(m_me, m_bergmann);
    EXPECT_EQ(RadixBarLists::ReadPartnerId(*db, m_me, m_meier), m_bergmann);
    SetPartner(m_me, 0);
    EXPECT_EQ(RadixBarLists::ReadPartnerId(*db, m_me, m_meier), m_meier);
    EXPECT_EQ(RadixBarLists::ReadPartnerId(*db, 4711, m_meier), m_meier);  // no such row
    db->Close();
    EXPECT_EQ(RadixBarLists::ReadPartnerId(*db, m_me, m_meier), -1);  // unreadable
}

TEST(RadixBarLists, YearsRunFromTheBirthYearTo2099)
{
    const ChoiceList years = RadixBarLists::Years(1950, 2024);
    ASSERT_EQ(years.texts.size(), 150u);
    EXPECT_EQ(years.texts.front(), "1950");
    EXPECT_EQ(years.texts.back(), "2099");
    EXPECT_EQ(years.selection, 74);
    EXPECT_EQ(years.texts[years.selection], "2024");
    EXPECT_EQ(RadixBarLists::Years(1950, 1900).selection, 0);
    EXPECT_EQ(RadixBarLists::Years(1950, 2150).selection, 149);
    EXPECT_EQ(RadixBarLists::Years(2099, 2099).texts, (std::vector<std::string>{"2099"}));
}

TEST(RadixBarLists, LunarReturnsStopAtTheFirstEmptyRowAndAtFourteen)
{
    MomentRecord rows[16];
    for (int i = 0; i < 16; ++i)
        rows[i] = {3 + i % 20, 1 + i % 12, 2024, 7, 5, {}};
    const ChoiceList full = RadixBarLists::LunarReturns(rows, 16, 2);
    ASSERT_EQ(full.texts.size(), 14u);
    EXPECT_EQ(full.texts[0], "03.01.2024 07:05");
    EXPECT_EQ(full.selection, 2);
    rows[4].nDay = 0;
    const ChoiceList cut = RadixBarLists::LunarReturns(rows, 16, 13);
    EXPECT_EQ(cut.texts.size(), 4u);
    EXPECT_EQ(cut.selection, -1);
    EXPECT_EQ(RadixBarLists::LunarReturns(rows, 3, 0).texts.size(), 3u);  // the table's end
}

TEST(RadixBarLists, ForecastRangesAndLifeYears)
{
    const ChoiceList ranges = RadixBarLists::ForecastRanges(2);
    EXPECT_EQ(ranges.texts, (std::vector<std::string>{"8 Tage", "1 Monat", "1 Jahr"}));
    EXPECT_EQ(ranges.selection, 2);
    EXPECT_EQ(RadixBarLists::ForecastRanges(-1).selection, -1);

    const COleDateTime birth(1950, 6, 1, 12, 0, 0);
    // Ninety years at least, and as many as the life year shown needs.
    const struct {
        double days;
        int selection;
        size_t count;
    } cases[] = {{0.0, 0, 90},   {0.9, 0, 90},     {1.0, 1, 90},     {36.5, 36, 90},
                 {89.99, 89, 90}, {90.0, 90, 91}, {146.2, 146, 147}, {-0.5, -1, 90}};
    for (const auto& c : cases) {
        const ChoiceList years =
            RadixBarLists::LifeYears(birth, birth + COleDateTimeSpan(c.days));
        EXPECT_EQ(years.texts.size(), c.count) << c.days;
        EXPECT_EQ(years.selection, c.selection) << c.days;
    }
    const ChoiceList years = RadixBarLists::LifeYears(birth, birth + COleDateTimeSpan(36.5));
    EXPECT_EQ(years.texts[0], "1. Lebensjahr");
    EXPECT_EQ(years.texts[years.selection], "37. Lebensjahr");
}

TEST(RadixSelectionLists, EachTextSectionFillsTheCombosItNeeds)
{
    const struct {
        SelectionTexts which;
        int body, aspect, second;  // entries; -1 disabled, -2 untouched
        const char* lastBody;
    } cases[] = {
        {SelectionTexts::Transit, 13, 11, 16, "Mondknoten"},
        {SelectionTexts::PlanetOnly, 15, -1, -1, "Epilog"},
        {SelectionTexts::PlanetTexts, 18, -1, -1, "Epilog"},
        {SelectionTexts::AspectTexts16, 16, 11, 16, "Medium Coeli"},
        {SelectionTexts::Prolog, 14, 12, -1, "Glückspunkt"},
        {SelectionTexts::Houses, 13, 12, -1, "Mondknoten"},
        {SelectionTexts::SignTexts, 16, 12, -1, "Medium Coeli"},
        {SelectionTexts::Signs, 13, 12, -1, "Mondknoten"},
        {SelectionTexts::Planets16, -2, -2, 16, ""},
    };
    const auto count = [](const SelectionComboFill& f) {
        return !f.touched ? -2 : !f.enabled ? -1 : static_cast<int>(f.texts.size());
    };
    for (const auto& c : cases) {
        const SelectionFill fill = RadixSelectionLists::For(c.which, 0);
        SCOPED_TRACE(c.lastBody);
        EXPECT_EQ(count(fill.body), c.body);
        EXPECT_EQ(count(fill.aspect), c.aspect);
        EXPECT_EQ(count(fill.secondBody), c.second);
        if (c.body > 0) {
            EXPECT_EQ(fill.body.texts.back(), c.lastBody);
        }
    }
    const SelectionFill houses = RadixSelectionLists::For(SelectionTexts::Houses, 0);
    EXPECT_EQ(houses.aspect.texts.front(), "1. Haus");
    EXPECT_EQ(RadixSelectionLists::For(SelectionTexts::Signs, 0).aspect.texts.back(), "Fische");
    EXPECT_EQ(RadixSelectionLists::For(SelectionTexts::Transit, 0).aspect.texts.back(), "Biquintil");
}

TEST(RadixSelectionLists, AspectTextsOfferOnlyTheBodiesAfterTheFirst)
{
    const struct {
        int first;
        size_t count;
        const char* head;
    } cases[] = {{0, 15, "Mond"}, {3, 12, "Mars"}, {14, 1, "Medium Coeli"}, {15, 0, ""},
                 {-1, 15, "Mond"}};
    for (const auto& c : cases) {
        const SelectionComboFill second =
            RadixSelectionLists::For(SelectionTexts::AspectTexts, c.first).secondBody;
        ASSERT_EQ(second.texts.size(), c.count) << c.first;
        if (c.count > 0) {
            EXPECT_EQ(second.texts.front(), c.head) << c.first;
        }
    }
    EXPECT_EQ(RadixSelectionLists::PrologEntry(), "Prolog (K.D.)");
}

}  // namespace
