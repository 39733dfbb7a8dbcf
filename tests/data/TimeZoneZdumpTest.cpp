// CTimeZone::QueryPlace on the places database the build made, against zdump (which
// reads tzdata the same way Python's zoneinfo does): random places and local times from
// 1850 to 2200, both sides of every clock change of a dozen zones, and the places whose
// history is easy to get wrong. Left out are only the times zdump itself cannot place
// (a repeated or a skipped hour).
//
// Before a zone's first change the program takes the mean time of the place's own
// longitude, except where tzdata's first offset lies more than 12 hours from it (a
// calendar counted from the other side of the date line), and except after a first
// change that zic drops because it keeps name and offset (Lisbon 1884); then tzdata's
// first offset holds. Offsets are compared to the nearest minute, the zone text's unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "CTimeZone.h"
#include "PlacesTestSupport.h"
#include "dao/CDaoDatabase.h"
#include "dao/CDaoRecordset.h"

namespace {

using kzplaces::ZdumpZone;

std::map<std::string, ZdumpZone> RunZdump(const std::vector<std::string>& zones)
{
    const size_t threads = std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
    const size_t batch = (zones.size() + threads - 1) / threads;
    std::vector<std::future<std::string>> runs;
    for (size_t i = 0; i < zones.size(); i += batch) {
        const std::vector<std::string> part(zones.begin() + static_cast<long>(i),
                                            zones.begin() + static_cast<long>(std::min(zones.size(), i + batch)));
        runs.push_back(std::async(std::launch::async, [part] { return ZdumpZone::Run(part); }));
    }
    std::map<std::string, ZdumpZone> result;
    for (auto& run : runs)
        for (const auto& [zone, lines] : ZdumpZone::SplitByZone(run.get()))
            result.emplace(zone, ZdumpZone(lines));
    return result;
}

// The code is zdump's name, or that name followed by the offset that tells apart the
// zones which share it ("CST+8").
bool SameCode(const std::string& ours, const std::string& abbr)
{
    if (ours == abbr)
        return true;
    return ours.size() > abbr.size() && ours.compare(0, abbr.size(), abbr) == 0 &&
           (ours[abbr.size()] == '+' || ours[abbr.size()] == '-');
}

// Local seconds since 1970 as a date value (days since 1899-12-30).
COleDateTime LocalMoment(long long local)
{
    const long long days = local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
    const long long rest = local - days * 86400;
    const COleDateTime day(25569.0 + static_cast<double>(days));
    return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), static_cast<int>(rest / 3600),
                        static_cast<int>(rest % 3600 / 60), static_cast<int>(rest % 60));
}

class TimeZoneZdump : public testing::Test {
protected:
    struct Place {
        long number;
        long rule;
        long longitude;  // arc seconds
    };

    static void SetUpTestSuite()
    {
        const std::string path = kzplaces::PlacesDbPath();
        ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing: build kz_places_db";
        s_zoneOfRule = new std::map<long, std::string>(kzplaces::ReadZoneNumbers());
        ASSERT_GT(s_zoneOfRule->size(), 400u);
        s_db = new CDaoDatabase;
        s_db->Open(path, FALSE, TRUE);
        s_places = new std::map<long, std::vector<Place>>;
        CDaoRecordset rs(s_db);
        rs.Open(dbOpenSnapshot, "SELECT OrtsNummer, TTNummer, Laengengrad FROM Orte");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const long rule = rs.GetFieldValue(1).AsLong();
            (*s_places)[rule].push_back(
                {rs.GetFieldValue(0).AsLong(), rule, CTimeZone::ParseCoordinate(rs.GetFieldValue(2).AsText())});
        }
        s_zdump = new std::map<std::string, ZdumpZone>;
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        delete s_places;
        delete s_zoneOfRule;
        delete s_zdump;
        s_db = nullptr;
    }
    void SetUp() override { ASSERT_NE(s_db, nullptr); }

    // Runs zdump once for all the zones of the rules that are not read yet.
    static void Prepare(const std::set<long>& rules)
    {
        std::vector<std::string> zones;
        for (long rule : rules)
            if (!s_zdump->count(s_zoneOfRule->at(rule)))
                zones.push_back(s_zoneOfRule->at(rule));
        for (auto& [zone, reference] : RunZdump(zones))
            s_zdump->emplace(zone, std::move(reference));
    }

    static const ZdumpZone& Reference(long rule)
    {
        Prepare({rule});
        return s_zdump->at(s_zoneOfRule->at(rule));
    }

    // Whether tzdata's first offset lies more than 12 hours from the mean time of one of
    // the rule's places: the rule then keeps tzdata's first offset for all its places.
    static bool FirstOffsetAcrossDateLine(long rule)
    {
        const int first = Reference(rule).FirstOffset();
        for (const Place& p : s_places->at(rule))
            if (std::labs(p.longitude / 15 - first) > 12 * 3600)
                return true;
        return false;
    }

    // Empty when the program's zone text agrees with zdump at the local time; counts
    // what was compared and what zdump could not place.
    std::string Check(const Place& place, long long local)
    {
        const std::string& zone = s_zoneOfRule->at(place.rule);
        const ZdumpZone& ref = Reference(place.rule);
        const COleDateTime when = LocalMoment(local);
        int gmtoff = 0;
        std::string abbr;
        const ZdumpZone::Answer answer = ref.At(local, gmtoff, abbr);
        if (answer == ZdumpZone::Answer::Repeated || answer == ZdumpZone::Answer::Skipped) {
            ++m_leftOut;
            return {};
        }
        std::string text;
        CTimeZone::QueryPlace(s_db, place.number, when, text);
        const std::string where = zone + " place " + std::to_string(place.number) + " at " +
                                  when.Format("%Y-%m-%d %H:%M:%S") + ": " + text;
        if (answer == ZdumpZone::Answer::BeforeFirstChange) {
            long long firstLineEnd = 0;
            const bool legalMeanTime = kzplaces::TzdataFirstLineEnd(zone, firstLineEnd) &&
                                       local - gmtoff >= firstLineEnd;
            if (!legalMeanTime && !FirstOffsetAcrossDateLine(place.rule)) {
                ++m_meanTime;
                return text.rfind("LMT (GMT ", 0) == 0 ? std::string() : where + " (own mean time expected)";
            }
        }
        ++m_compared;
        std::string code, inner;
        int hours = 0, minutes = 0;
        CTimeZone::ParseZoneText(text, &code, &inner, &hours, &minutes);
        const int rounded = (std::abs(gmtoff) + 30) / 60;
        const int sign = gmtoff < 0 ? -1 : 1;
        if (hours != sign * (rounded / 60) || minutes != sign * (rounded % 60) || !SameCode(code, abbr))
            return where + " (zdump: " + abbr + " " + std::to_string(gmtoff) + " s)";
        return {};
    }

    static std::string Shown(const std::vector<std::string>& mismatches)
    {
        std::string shown;
        for (size_t i = 0; i < std::min<size_t>(mismatches.size(), 15); ++i)
            shown += "\n  " + mismatches[i];
        return shown;
    }

    static const Place& PlaceNamed(const std::string& name, long country)
    {
        CDaoRecordset rs(s_db);
        rs.SetParameters({COleVariant(name), COleVariant(country)});
        rs.Open(dbOpenSnapshot, "SELECT OrtsNummer, TTNummer FROM Orte WHERE OrtsName = ? AND LandNummer = ?");
        if (rs.IsEOF())
            throw std::runtime_error(name + " is not in the places database");
        const long number = rs.GetFieldValue(0).AsLong();
        for (const Place& p : s_places->at(rs.GetFieldValue(1).AsLong()))
            if (p.number == number)
                return p;
        throw std::runtime_error(name + " has no rule");
    }

    int m_compared = 0;
    int m_meanTime = 0;
    int m_leftOut = 0;

    static CDaoDatabase* s_db;
    static std::map<long, std::vector<Place>>* s_places;
    static std::map<long, std::string>* s_zoneOfRule;
    static std::map<std::string, ZdumpZone>* s_zdump;
};

CDaoDatabase* TimeZoneZdump::s_db = nullptr;
std::map<long, std::vector<TimeZoneZdump::Place>>* TimeZoneZdump::s_places = nullptr;
std::map<long, std::string>* TimeZoneZdump::s_zoneOfRule = nullptr;
std::map<std::string, ZdumpZone>* TimeZoneZdump::s_zdump = nullptr;

TEST_F(TimeZoneZdump, RandomPlacesAndTimesFrom1850To2200MatchZdump)
{
    // Every rule equally likely, then a place of it: small zones are tried as often as
    // the big ones, and every continent's table is reached.
    std::mt19937 random(20240615);
    std::vector<long> rules;
    for (const auto& entry : *s_places)
        rules.push_back(entry.first);
    const long long first = kzplaces::CivilSeconds(1850, 1, 1, 0, 0, 0);
    const long long last = kzplaces::CivilSeconds(2200, 12, 31, 23, 59, 0);
    std::vector<std::pair<Place, long long>> samples;
    std::set<long> sampled;
    for (int i = 0; i < 3000; ++i) {
        const std::vector<Place>& places = s_places->at(rules[random() % rules.size()]);
        const long long minute = static_cast<long long>(random() % static_cast<unsigned>((last - first) / 60));
        samples.emplace_back(places[random() % places.size()], first + minute * 60);
        sampled.insert(samples.back().first.rule);
    }
    Prepare(sampled);
    std::vector<std::string> mismatches;
    for (const auto& [place, local] : samples) {
        const std::string wrong = Check(place, local);
        if (!wrong.empty())
            mismatches.push_back(wrong);
    }
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " mismatches:" << Shown(mismatches);
    EXPECT_GE(m_compared, 2000) << "mean time " << m_meanTime << ", left out " << m_leftOut;
    RecordProperty("compared", m_compared);
}

TEST_F(TimeZoneZdump, BothSidesOfEveryChangeOfADozenZonesMatchZdump)
{
    const char* const zones[] = {"Europe/Berlin",    "Europe/Lisbon",     "Europe/Istanbul",
                                 "America/New_York", "America/Sitka",     "America/Sao_Paulo",
                                 "Africa/Casablanca", "Asia/Kolkata",     "Asia/Tehran",
                                 "Australia/Sydney", "Pacific/Tongatapu", "Pacific/Apia",
                                 "Pacific/Chatham",  "Europe/Dublin"};
    std::map<std::string, long> ruleOfZone;
    for (const auto& [rule, zone] : *s_zoneOfRule)
        ruleOfZone[zone] = rule;
    std::vector<std::string> mismatches;
    for (const char* zone : zones) {
        ASSERT_TRUE(ruleOfZone.count(zone) && s_places->count(ruleOfZone[zone])) << zone;
        const Place& place = s_places->at(ruleOfZone[zone]).front();
        const ZdumpZone& ref = Reference(place.rule);
        ASSERT_GT(ref.ChangeCount(), 0u) << zone;
        for (size_t i = 0; i < ref.ChangeCount(); ++i) {
            for (const long long local : {ref.ChangeAt(i) - 60 + ref.OffsetBefore(i),
                                          ref.ChangeAt(i) + 60 + ref.OffsetAfter(i)}) {
                const std::string wrong = Check(place, local);
                if (!wrong.empty())
                    mismatches.push_back(wrong);
            }
        }
    }
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " mismatches:" << Shown(mismatches);
    EXPECT_GT(m_compared, 3000) << "left out " << m_leftOut;
}

TEST_F(TimeZoneZdump, PlacesWithAnUnusualHistoryMatchZdump)
{
    struct Case {
        const char* place;
        long country;
        int year, month, day;
    };
    const Case cases[] = {
        {"Lousada", 620, 1910, 6, 26},      // Lisbon's mean time as legal time, 1884-1911
        {"Lousada", 620, 1880, 6, 26},      // before it: the town's own mean time
        {"Istanbul", 792, 1900, 1, 1},      // +1:56:56
        {"Hihifo", 776, 1940, 1, 1},        // Tonga counts from the east of the date line
        {"Provideniya", 643, 1920, 1, 1},   // Chukotka too
        {"Suva", 242, 1910, 1, 1},          // Fiji before its first change
        {"Sitka", 840, 1860, 1, 1},         // Russian America
        {"Sitka", 840, 1880, 1, 1},         // American from 1867
        {"Waitangi", 554, 1900, 1, 1},      // Chatham Islands
        {"Apia", 882, 1880, 1, 1},          // Samoa before 1892
        {"Sydney", 36, 2101, 7, 1},         // past the year 2100
        {"Sydney", 36, 2200, 12, 31},
        {"New York City", 840, 2150, 7, 1},
    };
    std::vector<std::string> mismatches;
    for (const Case& c : cases) {
        const std::string wrong = Check(PlaceNamed(c.place, c.country),
                                        kzplaces::CivilSeconds(c.year, c.month, c.day, 12, 0, 0));
        if (!wrong.empty())
            mismatches.push_back(wrong);
    }
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " mismatches:" << Shown(mismatches);
    EXPECT_EQ(m_compared + m_meanTime, static_cast<int>(std::size(cases)));
}

TEST_F(TimeZoneZdump, PastTheTablesAZoneKeepsItsStandardTime)
{
    struct Case {
        const char* place;
        long country;
    };
    const Case cases[] = {{"Sydney", 36}, {"New York City", 840}, {"Berlin", 276}, {"Santiago de Chile", 152}};
    for (const Case& c : cases) {
        const Place& place = PlaceNamed(c.place, c.country);
        int gmtoff = 0;
        std::string abbr;
        ASSERT_TRUE(Reference(place.rule).LastStandard(gmtoff, abbr)) << c.place;
        for (const int month : {1, 7}) {
            std::string text, code, inner;
            int hours = 0, minutes = 0;
            CTimeZone::QueryPlace(s_db, place.number, COleDateTime(2250, month, 15, 12, 0, 0), text);
            CTimeZone::ParseZoneText(text, &code, &inner, &hours, &minutes);
            EXPECT_TRUE(SameCode(code, abbr)) << c.place << " " << month << ": " << text << ", zdump " << abbr;
            EXPECT_EQ(hours * 3600 + minutes * 60, gmtoff) << c.place << " " << month << ": " << text;
        }
    }
}

TEST_F(TimeZoneZdump, AMomentThatIsNoDateIsAnErrorNotAMeanTime)
{
    const Place& berlin = PlaceNamed("Berlin", 276);
    for (const COleDateTime& when : {COleDateTime(2020, 13, 1, 12, 0, 0), COleDateTime(2021, 2, 30, 12, 0, 0),
                                     COleDateTime(0, 1, 1, 12, 0, 0)}) {
        std::string text = "unchanged";
        EXPECT_THROW(CTimeZone::QueryPlace(s_db, berlin.number, when, text), std::invalid_argument);
        EXPECT_EQ(text, "unchanged");
    }
}

}  // namespace
