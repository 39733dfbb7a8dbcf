// The statistics search over a persons database of generated persons: its hits checked
// against the Swiss Ephemeris called directly, narrowing within the hits, aspects, the
// hit rows, stopping and a failing database.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "CAspect.h"
#include "CDaoDatabase.h"
#include "CDaoGebDataInfo.h"
#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPerson.h"
#include "CRadix.h"
#include "CRegistryDB.h"
#include "CSqliteStatement.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "LayoutMirror.h"
#include "MarkedColourTables.h"
#include "MessageCapture.h"
#include "StatisticChartMark.h"
#include "StatisticCriteria.h"
#include "StatisticPersons.h"
#include "StatisticSearch.h"

namespace {

using kztest::GeneratedPerson;

constexpr int kSun = 0, kMoon = 1, kOpposition = 1, kTrine = 3;

using kztest::LibraryHouse;
using kztest::LibraryLongitude;

// The IDs of the hits that are among keep, in the hits' order.
std::vector<long> IdsAmong(const std::vector<StatisticHit>& hits, const std::set<long>& keep)
{
    std::vector<long> ids;
    for (const StatisticHit& h : hits)
        if (keep.count(h.id))
            ids.push_back(h.id);
    return ids;
}

std::set<long> Ids(const std::vector<StatisticHit>& hits)
{
    std::set<long> ids;
    for (const StatisticHit& h : hits)
        ids.insert(h.id);
    return ids;
}

// As many persons as a user's database of many years may hold.
constexpr int kPersons = 10000;

StatisticCriteria SunInAries()
{
    StatisticCriteria c;
    c.SetMode(StatisticCriteria::kSign);
    c.SetSign(kSun, 0);
    return c;
}

class StatisticSearchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);  // the factory orbs
        s_persons = kztest::MakeGeneratedPersons(KZ_PLACES_DB, kPersons, 26);
    }
    void SetUp() override { m_savedDb = g_strPersonsDb; }
    void TearDown() override { g_strPersonsDb = m_savedDb; }

    static std::vector<GeneratedPerson> s_persons;
    std::string m_savedDb;
};
std::vector<GeneratedPerson> StatisticSearchTest::s_persons;

class CountingProgress : public StatisticProgress {
public:
    explicit CountingProgress(int stopAt = -1) : m_stopAt(stopAt) {}
    void Begin(int count) override { upper = count; }
    bool Step(int position) override
    {
        last = position;
        return position != m_stopAt;
    }
    void End() override { ended = true; }
    int upper = -1, last = 0;
    bool ended = false;

private:
    int m_stopAt;
};

TEST_F(StatisticSearchTest, SunInAriesIsWhatTheEphemerisSays)
{
    StatisticSearch search;
    CountingProgress progress;
    const StatisticResult result = search.SearchAllPersons(SunInAries(), &progress);
    ASSERT_TRUE(result.error.empty()) << result.error;
    std::set<long> expected;
    for (const GeneratedPerson& p : s_persons)
        if (LibraryLongitude(SE_SUN, p) < 30.0)
            expected.insert(p.id);
    EXPECT_GT(expected.size(), 5u);
    EXPECT_EQ(Ids(result.hits), expected);
    EXPECT_EQ(progress.upper, kPersons);
    EXPECT_EQ(progress.last, kPersons);
    EXPECT_TRUE(progress.ended);
    EXPECT_FALSE(result.stopped);
}

// The first and the last house, where the count of houses wraps round: the hits are the
// persons whose body the library's own cusps put there.
TEST_F(StatisticSearchTest, HouseCriteriaAreWhatTheHouseCuspsSay)
{
    struct Case {
        const char* what;
        int body, house;
    } const cases[] = {{"Mond im 12. Haus", kMoon, 12}, {"Sonne im 1. Haus", kSun, 1}};
    StatisticSearch search;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatisticCriteria criteria;
        criteria.SetMode(StatisticCriteria::kHouse);
        criteria.SetHouse(c.body, c.house);
        const StatisticResult result = search.SearchAllPersons(criteria);
        std::set<long> expected;
        for (const GeneratedPerson& p : s_persons)
            if (LibraryHouse(c.body == kMoon ? SE_MOON : SE_SUN, p) == c.house)
                expected.insert(p.id);
        EXPECT_GT(expected.size(), 300u);
        EXPECT_EQ(Ids(result.hits), expected);
    }
}

// Stopped while narrowing, the hits not tested yet stay, in the order they had.
TEST_F(StatisticSearchTest, StoppingANarrowingKeepsTheUntestedHits)
{
    StatisticSearch search;
    const std::vector<StatisticHit> aries = search.SearchAllPersons(SunInAries()).hits;
    StatisticCriteria moonInSeventh;
    moonInSeventh.SetMode(StatisticCriteria::kHouse);
    moonInSeventh.SetHouse(kMoon, 7);
    const std::set<long> narrowed = Ids(search.SearchWithinHits(moonInSeventh, aries).hits);
    CountingProgress progress(100);
    const StatisticResult part = search.SearchWithinHits(moonInSeventh, aries, &progress);
    ASSERT_TRUE(part.stopped);
    // 100 tested, of which some are no hits any more; every other stays.
    int dropped = 0;
    for (const StatisticHit& h : aries)
        dropped += Ids(part.hits).count(h.id) ? 0 : 1;
    EXPECT_GT(dropped, 0);
    EXPECT_LE(dropped, 100);
    EXPECT_EQ(part.hits.size() + dropped, aries.size());
    const std::set<long> kept = Ids(part.hits);
    EXPECT_TRUE(std::includes(kept.begin(), kept.end(), narrowed.begin(), narrowed.end()));
    std::vector<long> order, listed;
    for (const StatisticHit& h : aries)
        if (kept.count(h.id))
            order.push_back(h.id);
    for (const StatisticHit& h : part.hits) {
        listed.push_back(h.id);
        EXPECT_FALSE(h.name.empty()) << h.id;
    }
    EXPECT_EQ(listed, order);
}

// Narrowed by a criterion no hit passes ("Sonne in Stier" among the Sonne-in-Widder hits)
// and stopped after 100: exactly the untested hits remain, each one of them, in the list's
// order; stopped while the persons are read, before any test, every hit remains.
TEST_F(StatisticSearchTest, StoppingANarrowingDropsExactlyTheTestedHits)
{
    StatisticSearch search;
    const std::vector<StatisticHit> aries = search.SearchAllPersons(SunInAries()).hits;
    ASSERT_GT(aries.size(), 300u);
    StatisticCriteria sunInTaurus;
    sunInTaurus.SetMode(StatisticCriteria::kSign);
    sunInTaurus.SetSign(kSun, 1);
    ASSERT_TRUE(search.SearchWithinHits(sunInTaurus, aries).hits.empty()) << "nobody passes";

    CountingProgress progress(100);
    const StatisticResult part = search.SearchWithinHits(sunInTaurus, aries, &progress);
    ASSERT_TRUE(part.stopped);
    EXPECT_EQ(part.hits.size(), aries.size() - 100);
    EXPECT_EQ(part.untested.size(), aries.size() - 100);
    const std::set<long> untested(part.untested.begin(), part.untested.end());
    EXPECT_EQ(IdsAmong(part.hits, Ids(part.hits)), IdsAmong(aries, untested)) << "each untested hit, in order";

    class StopWhileReading : public CountingProgress {
    public:
        bool Reading(int rows) override { return rows < 1024; }
    } reading;
    const StatisticResult early = search.SearchWithinHits(sunInTaurus, aries, &reading);
    EXPECT_TRUE(early.stopped);
    EXPECT_EQ(reading.upper, -1) << "no person was tested";
    EXPECT_EQ(Ids(early.hits), Ids(aries));
    EXPECT_EQ(early.hits.size(), aries.size());
}

// The charts are computed in another order than the list's: the hits still come in the
// order of the names, as the persons table sorts them.
TEST_F(StatisticSearchTest, HitsAreListedByName)
{
    StatisticSearch search;
    StatisticCriteria moonInSeventh;
    moonInSeventh.SetMode(StatisticCriteria::kHouse);
    moonInSeventh.SetHouse(kMoon, 7);
    const StatisticResult result = search.SearchAllPersons(moonInSeventh);
    const std::set<long> ids = Ids(result.hits);
    ASSERT_GT(ids.size(), 5u);
    std::vector<long> byName, listed;
    CDaoGebDataInfo rs;
    rs.SetFilter("[Child] = 0 AND [Folder] = False");
    rs.m_strSort = "[Folder], [Name], [Vorname]";
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        if (ids.count(rs.m_ID))
            byName.push_back(rs.m_ID);
    rs.Close();
    for (const StatisticHit& h : result.hits)
        listed.push_back(h.id);
    EXPECT_EQ(listed, byName);
}

// A second search tests the hits again: the persons with the Sun in Widder and the Moon
// in the 7th house are those both searches would find on their own.
TEST_F(StatisticSearchTest, WithinHitsGivesTheIntersection)
{
    StatisticSearch search;
    const StatisticResult aries = search.SearchAllPersons(SunInAries());
    StatisticCriteria moonInSeventh;
    moonInSeventh.SetMode(StatisticCriteria::kHouse);
    moonInSeventh.SetHouse(kMoon, 7);
    const StatisticResult seventh = search.SearchAllPersons(moonInSeventh);
    CountingProgress progress;
    const StatisticResult both = search.SearchWithinHits(moonInSeventh, aries.hits, &progress);
    const std::set<long> a = Ids(aries.hits), b = Ids(seventh.hits);
    std::set<long> expected;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(expected, expected.end()));
    EXPECT_FALSE(seventh.hits.empty());
    EXPECT_EQ(Ids(both.hits), expected);
    EXPECT_EQ(progress.upper, static_cast<int>(aries.hits.size()));
    // The narrowed list keeps the order of the first.
    std::vector<long> order;
    for (const StatisticHit& h : aries.hits)
        if (expected.count(h.id))
            order.push_back(h.id);
    std::vector<long> narrowed;
    for (const StatisticHit& h : both.hits)
        narrowed.push_back(h.id);
    EXPECT_EQ(narrowed, order);
}

// Sonne-Mond in opposition: of every fifth person (loaded as a chart window loads one,
// each on its own), exactly those whose own chart lists it; and every person is a hit
// only near 180° by the ephemeris.
TEST_F(StatisticSearchTest, AspectCriterionFindsThePersonsWhoseAspectListHoldsIt)
{
    StatisticCriteria c;
    c.SetMode(StatisticCriteria::kAspect);
    c.SetAspect(kMoon, kSun, kOpposition);
    StatisticSearch search;
    const StatisticResult result = search.SearchAllPersons(c);
    std::set<long> sampled, expected;
    CChartDocument doc;
    for (int b = 0; b < 16; ++b)
        doc.m_pLayOut->m_bShow[b] = 1;
    for (int k = 0; k < 11; ++k)
        doc.m_pLayOut->m_bShow[kShowAspectBase + k] = 1;
    for (size_t n = 0; n < s_persons.size(); n += 5) {
        const GeneratedPerson& p = s_persons[n];
        sampled.insert(p.id);
        doc.m_pPerson->Load(std::to_string(p.id));
        doc.m_pRadix->CalcRadix();
        for (int i = 0; i < doc.m_nAspectCount; ++i)
            if (doc.m_pAspect->m_nBodyA[i] == kSun && doc.m_pAspect->m_nBodyB[i] == kMoon &&
                doc.m_pAspect->m_nAspect[i] == kOpposition)
                expected.insert(p.id);
    }
    EXPECT_FALSE(expected.empty());
    std::set<long> sampledHits;
    for (long id : Ids(result.hits))
        if (sampled.count(id))
            sampledHits.insert(id);
    EXPECT_EQ(sampledHits, expected);
    expected = Ids(result.hits);
    for (const GeneratedPerson& p : s_persons) {
        const double apart = std::fabs(std::remainder(LibraryLongitude(SE_SUN, p) - LibraryLongitude(SE_MOON, p), 360.0));
        if (expected.count(p.id))
            EXPECT_GT(apart, 165.0) << p.vorname;
        else
            EXPECT_LT(apart, 179.0) << p.vorname;
    }
}

TEST_F(StatisticSearchTest, HitRowsNameThePersonGroupAndSex)
{
    StatisticSearch search;
    const StatisticResult result = search.SearchAllPersons(SunInAries());
    ASSERT_FALSE(result.hits.empty());
    for (const StatisticHit& hit : result.hits) {
        const auto p = std::find_if(s_persons.begin(), s_persons.end(), [&](const GeneratedPerson& g) { return g.id == hit.id; });
        ASSERT_NE(p, s_persons.end());
        EXPECT_EQ(hit.name, p->name + ", " + p->vorname);
        EXPECT_EQ(hit.group, p->group);
        EXPECT_EQ(hit.male, p->male);
    }
    // Sorted by name, then first name.
    EXPECT_TRUE(std::is_sorted(result.hits.begin(), result.hits.end(),
                               [](const StatisticHit& a, const StatisticHit& b) { return a.name < b.name; }));
}

// Another program made the number of the first group half a step from the next group's:
// read as a whole number it would be that group's, and lend its name to the other
// group's hits. It names no hit; the other group's hits keep their group's name.
TEST_F(StatisticSearchTest, AGroupNumberThatIsNotWholeNamesNoHit)
{
    CDaoDatabase db;
    db.Open(g_strPersonsDb);
    std::vector<std::pair<long, std::string>> groups;  // ID and name, in table order
    std::vector<double> numbers;
    {
        CSqliteStatement rs(db.RequireHandle(),
                            "SELECT ID, Child, Name FROM Data WHERE Folder <> 0 AND Child <> -1 ORDER BY ID LIMIT 2");
        while (rs.Step()) {
            groups.emplace_back(static_cast<long>(rs.ColumnInt64(0)), rs.ColumnText(2));
            numbers.push_back(static_cast<double>(rs.ColumnInt64(1)));
        }
    }
    ASSERT_EQ(groups.size(), 2u);
    const double broken = numbers[1] + (numbers[1] < 0 ? 0.5 : -0.5);  // rounds to the second's number
    db.Execute("UPDATE Data SET Child = ? WHERE ID = ?", {COleVariant(broken), COleVariant(groups[0].first)});
    StatisticSearch search;
    const StatisticResult result = search.SearchAllPersons(SunInAries());
    db.Execute("UPDATE Data SET Child = ? WHERE ID = ?",
               {COleVariant(static_cast<long>(numbers[0])), COleVariant(groups[0].first)});
    std::set<std::string> named;
    for (const StatisticHit& hit : result.hits) {
        const auto p = std::find_if(s_persons.begin(), s_persons.end(), [&](const GeneratedPerson& g) { return g.id == hit.id; });
        ASSERT_NE(p, s_persons.end());
        EXPECT_EQ(hit.group, p->group == groups[0].second ? std::string() : p->group) << hit.name;
        named.insert(p->group);
    }
    EXPECT_TRUE(named.count(groups[1].second)) << "hits of the second group were tested";
}

TEST_F(StatisticSearchTest, NoCriterionSearchesNothing)
{
    for (int mode : {StatisticCriteria::kHouse, StatisticCriteria::kSign, StatisticCriteria::kAspect}) {
        StatisticCriteria c;
        c.SetMode(mode);
        CountingProgress progress;
        StatisticSearch search;
        EXPECT_TRUE(search.SearchAllPersons(c, &progress).hits.empty());
        EXPECT_EQ(progress.upper, -1) << mode;
    }
}

TEST_F(StatisticSearchTest, StoppingKeepsTheHitsSoFar)
{
    StatisticSearch search;
    const StatisticResult all = search.SearchAllPersons(SunInAries());
    CountingProgress progress(100);
    const StatisticResult part = search.SearchAllPersons(SunInAries(), &progress);
    EXPECT_TRUE(part.stopped);
    EXPECT_TRUE(progress.ended);
    EXPECT_LT(part.hits.size(), all.hits.size());
    const std::set<long> a = Ids(all.hits), p = Ids(part.hits);
    EXPECT_TRUE(std::includes(a.begin(), a.end(), p.begin(), p.end()));
}

TEST_F(StatisticSearchTest, AHitWhosePersonIsGoneIsDropped)
{
    StatisticSearch search;
    std::vector<StatisticHit> hits = search.SearchAllPersons(SunInAries()).hits;
    ASSERT_GE(hits.size(), 2u);
    hits.insert(hits.begin() + 1, StatisticHit{999999, "Niemand", "", false});
    const StatisticResult again = search.SearchWithinHits(SunInAries(), hits);
    EXPECT_EQ(again.hits.size(), hits.size() - 1);
    EXPECT_EQ(Ids(again.hits).count(999999), 0u);
}

// A persons database that cannot be read ends the search with a German message naming
// the file, and no hit.
TEST_F(StatisticSearchTest, ADatabaseFailureEndsTheSearchWithTheFileNamed)
{
    const std::string broken = kztest::MakeTempDir("statistic-broken") + "/pDaten.mdb";
    {
        FILE* f = std::fopen(broken.c_str(), "wb");
        std::fputs("kein SQLite", f);
        std::fclose(f);
    }
    for (const std::string& path : {broken, std::string("/nonexistent/kz/pFehlt.mdb")}) {
        g_strPersonsDb = path;
        StatisticSearch search;
        CountingProgress progress;
        const StatisticResult result = search.SearchAllPersons(SunInAries(), &progress);
        EXPECT_TRUE(result.hits.empty());
        EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("lässt sich nicht lesen"), std::string::npos) << result.error;
        // A progress bar that was shown is hidden again.
        EXPECT_EQ(progress.upper == -1, !progress.ended);
    }
    std::filesystem::remove(broken);
}

TEST(StatisticCriteria, AspectCellsKeepOneAspectPerPair)
{
    StatisticCriteria c;
    c.SetMode(StatisticCriteria::kAspect);
    EXPECT_TRUE(c.SetAspect(kSun, kMoon, kOpposition));
    EXPECT_TRUE(c.SetAspect(kMoon, kSun, kTrine));  // the same cell, from its other side
    ASSERT_EQ(c.Aspects().size(), 1u);
    EXPECT_EQ(c.Aspects()[0].first, kSun);
    EXPECT_EQ(c.Aspects()[0].second, kMoon);
    EXPECT_EQ(c.Aspects()[0].aspect, kTrine);
    EXPECT_FALSE(c.SetAspect(kSun, kSun, 0));
    EXPECT_FALSE(c.SetAspect(kSun, 16, 0));
    EXPECT_FALSE(c.SetAspect(kSun, kMoon, 11));
    c.ClearAspect(kMoon, kSun);
    EXPECT_FALSE(c.HasCriterion());
}

// Each mode clears and loads only its own criteria; the others stay for a later
// narrowing search.
TEST(StatisticCriteria, ModesKeepTheirOwnCriteria)
{
    StatisticCriteria c;
    c.SetMode(StatisticCriteria::kHouse);
    c.SetHouse(kSun, 5);
    c.SetHouse(kMoon, 13);
    EXPECT_EQ(c.GetHouse(kMoon), 0);
    c.SetMode(StatisticCriteria::kSign);
    EXPECT_FALSE(c.HasCriterion());
    c.SetSign(kMoon, 3);
    c.Clear();
    EXPECT_EQ(c.GetSign(kMoon), -1);
    c.SetMode(StatisticCriteria::kHouse);
    EXPECT_EQ(c.GetHouse(kSun), 5);
}

// The search computes in a chart of its own: the colours every chart window draws with
// and the stored layout the settings keep stay as the user set them, in every mode.
TEST_F(StatisticSearchTest, ASearchLeavesTheUsersColoursAndStoredLayout)
{
    const kztest::MarkedColourTables users;
    g_layoutMirror.dRadixSettings[0] = 3.0;
    g_layoutMirror.crBkColorScale[2] = 0x0A0B0C;
    const LayoutMirror stored = g_layoutMirror;
    for (int mode : {StatisticCriteria::kHouse, StatisticCriteria::kSign, StatisticCriteria::kAspect}) {
        StatisticSearch search;
        StatisticCriteria c;
        c.SetMode(mode);
        ASSERT_FALSE(search.TestPerson(c, s_persons[1].id));
        c.LoadFromChart(search.Document());
        EXPECT_TRUE(search.TestPerson(c, s_persons[1].id)) << mode;
    }
    EXPECT_TRUE(users.Kept());
    EXPECT_EQ(std::memcmp(&stored, &g_layoutMirror, sizeof stored), 0);
    CChartDocument().m_pLayOut->SetDefaults();
    g_layoutMirror = LayoutMirror{};
}

// Loaded from a computed chart, the criteria are met by that chart, the aspects once per
// pair.
TEST_F(StatisticSearchTest, CriteriaLoadedFromAChartMatchIt)
{
    StatisticSearch search;
    ASSERT_FALSE(search.TestPerson(SunInAries(), 999999));
    for (int mode : {StatisticCriteria::kHouse, StatisticCriteria::kSign, StatisticCriteria::kAspect}) {
        StatisticCriteria c;
        c.SetMode(mode);
        EXPECT_FALSE(search.TestPerson(c, s_persons[0].id));  // no criterion yet
        c.LoadFromChart(search.Document());
        EXPECT_TRUE(c.HasCriterion()) << mode;
        EXPECT_TRUE(c.Matches(search.Document())) << mode;
        std::set<std::pair<int, int>> pairs;
        for (const StatisticAspect& a : c.Aspects())
            EXPECT_TRUE(pairs.insert({a.first, a.second}).second);
    }
    EXPECT_TRUE(search.TestPerson(StatisticCriteria(), s_persons[0].id) == false);
}

// Persons born in the minutes around the Sun's and the Moon's entries into each sign: a
// search decides them as their whole charts do, where the chart's sign can differ from
// the body's own by its stored arc seconds.
TEST(StatisticSearchSigns, BodiesAtASignBoundaryMatchAsTheirWholeCharts)
{
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    const std::string savedDb = g_strPersonsDb;
    std::vector<GeneratedPerson> persons;
    for (int body : {SE_SUN, SE_MOON}) {
        double from = swe_julday(body == SE_SUN ? 1987 : 1990, 1, 1, 0.0, SE_GREG_CAL);
        for (int sign = 0; sign < 12; ++sign) {
            char error[256] = "";
            const double entry = body == SE_SUN ? swe_solcross_ut(sign * 30.0, from, SEFLG_SWIEPH, error)
                                                : swe_mooncross_ut(sign * 30.0, from, SEFLG_SWIEPH, error);
            ASSERT_GT(entry, from) << error;
            from = entry;
            for (int minute = -2; minute <= 2; ++minute) {
                GeneratedPerson p;
                double hour = 0.0;
                swe_revjul(std::round(entry * 1440.0 + minute) / 1440.0 + 1e-7, SE_GREG_CAL, &p.year, &p.month,
                           &p.day, &hour);
                p.hour = static_cast<int>(hour);
                p.minute = static_cast<int>(std::round((hour - p.hour) * 60.0)) % 60;
                p.place = "Greenwich";
                p.latitude = 185318;
                p.name = "Grenze";
                p.vorname = std::to_string(persons.size());
                p.group = "Freunde";
                persons.push_back(p);
            }
        }
    }
    persons = kztest::MakePersonsDatabase(persons, "signs");
    StatisticSearch search;
    for (int body : {kSun, kMoon})
        for (int sign = 0; sign < 12; ++sign) {
            StatisticCriteria c;
            c.SetMode(StatisticCriteria::kSign);
            c.SetSign(body, sign);
            std::set<long> expected;
            for (const GeneratedPerson& p : persons)
                if (search.TestPerson(c, p.id))
                    expected.insert(p.id);
            EXPECT_FALSE(expected.empty()) << body << " " << sign;
            EXPECT_EQ(Ids(search.SearchAllPersons(c).hits), expected) << body << " " << sign;
        }
    g_strPersonsDb = savedDb;
}

// Tables of a few sizes, at and around the size of the pages the persons are read in:
// every person is read and tested once, and the count of the rows read ends at all of them.
class StatisticSearchReading : public testing::TestWithParam<int> {};

TEST_P(StatisticSearchReading, EveryPersonIsReadAndTestedOnce)
{
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    const std::string savedDb = g_strPersonsDb;
    const int count = GetParam();
    const std::vector<GeneratedPerson> persons = kztest::MakeGeneratedPersons(KZ_PLACES_DB, count, 900 + count);
    class Recording : public CountingProgress {
    public:
        bool Reading(int rows) override
        {
            readings.push_back(rows);
            return true;
        }
        std::vector<int> readings;
    } progress;
    StatisticSearch search;
    const StatisticResult result = search.SearchAllPersons(SunInAries(), &progress);
    g_strPersonsDb = savedDb;
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_FALSE(progress.readings.empty());
    EXPECT_EQ(progress.readings.front(), 0);
    EXPECT_EQ(progress.readings.back(), count);
    EXPECT_TRUE(std::is_sorted(progress.readings.begin(), progress.readings.end()));
    EXPECT_EQ(progress.upper, count == 0 ? -1 : count);
    EXPECT_EQ(progress.last, count);
    std::set<long> expected;
    for (const GeneratedPerson& p : persons)
        if (LibraryLongitude(SE_SUN, p) < 30.0)
            expected.insert(p.id);
    EXPECT_EQ(Ids(result.hits), expected);
}

INSTANTIATE_TEST_SUITE_P(TableSizes, StatisticSearchReading, testing::Values(0, 1, 511, 512, 513, 1024, 1500));

}  // namespace

// The grid's chosen row marks its body in house and sign modes; no row, a row past the
// bodies, or an aspect search marks none, and the panes keep the body they showed.
TEST(StatisticChartMark, TheChosenRowIsTheMarkedBody)
{
    struct Case {
        int mode, row, highlight, selected;
    } const cases[] = {
        {StatisticCriteria::kSign, 0, 0, 0},   {StatisticCriteria::kHouse, 13, 13, 13},
        {StatisticCriteria::kSign, 15, 15, 15}, {StatisticCriteria::kSign, -1, -1, 7},
        {StatisticCriteria::kSign, 16, -1, 7}, {StatisticCriteria::kAspect, 2, -1, 7},
    };
    for (const Case& c : cases) {
        CChartDocument doc;
        doc.m_pLayOut->m_nSelectedBody = 7;
        doc.m_nSelectedPlanet = 7;
        MarkStatisticBody(doc, c.mode, c.row);
        EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, c.highlight) << c.mode << " " << c.row;
        EXPECT_EQ(doc.m_nSelectedPlanet, c.selected) << c.mode << " " << c.row;
    }
}

// A hit's chart marks the body like the search's chart; a marked body ends the designer's
// aspect, an aspect search keeps it.
TEST(StatisticChartMark, AHitsChartMarksTheBodyAndEndsTheDesignerAspect)
{
    CChartDocument doc;
    doc.m_nDesignerAspect = 3;
    MarkStatisticHit(doc, StatisticCriteria::kAspect, 4);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, -1);
    EXPECT_EQ(doc.m_nDesignerAspect, 3);
    MarkStatisticHit(doc, StatisticCriteria::kHouse, 4);
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 4);
    EXPECT_EQ(doc.m_nDesignerAspect, -1);
}

