// CTimeZone::QueryPlace on the places database the build made, against zdump for random
// places and random local times from 1900 to 2100. Left out are the times zdump itself
// cannot place (a repeated or a skipped hour) and times before a zone's first clock
// change, where the program takes the mean time of the place's own longitude.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "CTimeZone.h"
#include "PlacesTestSupport.h"
#include "dao/CDaoDatabase.h"
#include "dao/CDaoRecordset.h"

namespace {

using kzplaces::ZdumpZone;

std::map<std::string, ZdumpZone> RunZdump(const std::vector<std::string>& zones)
{
    const size_t threads = std::max(2u, std::thread::hardware_concurrency());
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

struct Sample {
    long place;
    long rule;
    COleDateTime when;
};

// The code is zdump's name, or that name followed by the offset that tells apart the
// zones which share it ("CST+8").
bool SameCode(const std::string& ours, const std::string& abbr)
{
    if (ours == abbr)
        return true;
    return ours.size() > abbr.size() && ours.compare(0, abbr.size(), abbr) == 0 &&
           (ours[abbr.size()] == '+' || ours[abbr.size()] == '-');
}

TEST(TimeZoneZdump, RandomPlacesAndTimesMatchZdump)
{
    const std::string path = kzplaces::PlacesDbPath();
    ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing: build kz_places_db";
    const std::map<long, std::string> zoneOfRule = kzplaces::ReadZoneNumbers();
    ASSERT_GT(zoneOfRule.size(), 400u);

    CDaoDatabase db;
    db.Open(path, FALSE, TRUE);
    std::map<long, std::vector<long>> placesOfRule;
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, "SELECT OrtsNummer, TTNummer FROM Orte");
        for (; !rs.IsEOF(); rs.MoveNext())
            placesOfRule[rs.GetFieldValue(1).AsLong()].push_back(rs.GetFieldValue(0).AsLong());
    }
    ASSERT_GT(placesOfRule.size(), 300u);

    // Every rule equally likely, then a place of it: small zones are tried as often as
    // the big ones.
    std::mt19937 random(20240615);
    std::vector<long> rules;
    for (const auto& entry : placesOfRule)
        rules.push_back(entry.first);
    const double first = COleDateTime(1900, 1, 1, 0, 0, 0).GetValue();
    const double last = COleDateTime(2100, 12, 31, 23, 59, 0).GetValue();
    std::vector<Sample> samples;
    std::vector<std::string> zones;
    for (int i = 0; i < 3000; ++i) {
        const long rule = rules[random() % rules.size()];
        const std::vector<long>& places = placesOfRule[rule];
        const long minutes = static_cast<long>(random() % static_cast<unsigned>((last - first) * 1440));
        const COleDateTime day(first + minutes / 1440);
        const COleDateTime when(day.GetYear(), day.GetMonth(), day.GetDay(), static_cast<int>(minutes % 1440 / 60),
                                static_cast<int>(minutes % 60), 0);
        samples.push_back({places[random() % places.size()], rule, when});
        ASSERT_TRUE(zoneOfRule.count(rule)) << "rule " << rule << " is not in zone-numbers.txt";
        zones.push_back(zoneOfRule.at(rule));
    }
    std::sort(zones.begin(), zones.end());
    zones.erase(std::unique(zones.begin(), zones.end()), zones.end());
    const std::map<std::string, ZdumpZone> reference = RunZdump(zones);

    int compared = 0, meanTime = 0, leftOut = 0;
    std::vector<std::string> mismatches;
    for (const Sample& s : samples) {
        const std::string& zone = zoneOfRule.at(s.rule);
        const auto ref = reference.find(zone);
        ASSERT_NE(ref, reference.end()) << "zdump knows no " << zone;
        int gmtoff = 0;
        std::string abbr;
        const long long local = kzplaces::CivilSeconds(s.when.GetYear(), s.when.GetMonth(), s.when.GetDay(),
                                                       s.when.GetHour(), s.when.GetMinute(), 0);
        const ZdumpZone::Answer answer = ref->second.At(local, gmtoff, abbr);

        std::string text;
        long longitude = 0;
        CTimeZone::QueryPlace(&db, s.place, s.when, text, nullptr, &longitude);
        const std::string where = zone + " place " + std::to_string(s.place) + " at " +
                                  s.when.Format("%Y-%m-%d %H:%M") + ": " + text;
        if (answer == ZdumpZone::Answer::BeforeFirstChange) {
            ++meanTime;
            if (text.rfind("LMT (GMT ", 0) != 0)
                mismatches.push_back(where + " (mean time expected)");
            continue;
        }
        if (answer != ZdumpZone::Answer::Unique) {
            ++leftOut;
            continue;
        }
        ++compared;
        std::string code, inner;
        int hours = 0, minutes = 0;
        CTimeZone::ParseZoneText(text, &code, &inner, &hours, &minutes);
        const int size = std::abs(gmtoff);
        const int sign = gmtoff < 0 ? -1 : 1;
        if (hours != sign * (size / 3600) || minutes != sign * (size % 3600 / 60) || !SameCode(code, abbr))
            mismatches.push_back(where + " (zdump: " + abbr + " " + std::to_string(gmtoff) + " s)");
    }
    std::string shown;
    for (size_t i = 0; i < std::min<size_t>(mismatches.size(), 15); ++i)
        shown += "\n  " + mismatches[i];
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " mismatches:" << shown;
    EXPECT_GE(compared, 2000) << "mean time " << meanTime << ", left out " << leftOut;
    RecordProperty("compared", compared);
    RecordProperty("mean_time", meanTime);
}

}  // namespace
