#pragma once
// What the tests of the generated places database share: where the database and the
// zone-number list are, and zdump's answer to "which offset was in force at this local
// clock time in this zone" (the reference that the lookups are checked against).
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CommandOutput.h"

namespace kzplaces {

// The database the build made: KZ_PLACES_DB, else data-files/wOrte.mdb of the build tree
// this test program lies in (tests/data/<program>).
inline std::string PlacesDbPath()
{
    if (const char* env = std::getenv("KZ_PLACES_DB"); env && *env)
        return env;
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return {};
    const std::filesystem::path build =
        std::filesystem::path(std::string(exe, static_cast<size_t>(n))).parent_path() / ".." / "..";
    return (build / "data-files" / "wOrte.mdb").lexically_normal().string();
}

// tools/places/zone-numbers.txt of the source tree (KZ_TEST_DATA is its tests/data).
inline std::map<long, std::string> ReadZoneNumbers()
{
    std::map<long, std::string> zones;
    const char* testData = std::getenv("KZ_TEST_DATA");
    if (!testData)
        return zones;
    std::ifstream in(std::filesystem::path(testData) / ".." / ".." / "tools" / "places" /
                     "zone-numbers.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        zones[std::atol(line.substr(0, tab).c_str())] = line.substr(tab + 1);
    }
    return zones;
}

// Seconds since 1970-01-01 00:00 of a civil date and time, read as if it were UT.
inline long long CivilSeconds(int y, int m, int d, int hh, int mm, int ss)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = era * 146097 + doe - 719468;
    return days * 86400 + hh * 3600 + mm * 60 + ss;
}

// One zone as `zdump -v` describes it: the states it went through and when (UT).
class ZdumpZone {
public:
    enum class Answer { Unique, BeforeFirstChange, Repeated, Skipped };

    explicit ZdumpZone(const std::string& output) { Parse(output); }

    static std::string Run(const std::vector<std::string>& zones)
    {
        std::string cmd = "LC_ALL=C TZ=UTC zdump -v -c 1800,2201";
        for (const std::string& z : zones)
            cmd += " '" + z + "'";
        return kztest::CommandOutput(cmd);
    }

    // Splits the output of several zones into the lines of each.
    static std::map<std::string, std::string> SplitByZone(const std::string& output)
    {
        std::map<std::string, std::string> parts;
        std::istringstream in(output);
        std::string line;
        while (std::getline(in, line)) {
            const size_t blank = line.find(' ');
            if (blank != std::string::npos)
                parts[line.substr(0, blank)] += line + "\n";
        }
        return parts;
    }

    bool Empty() const { return m_states.empty(); }
    // The zone's first state (its mean time before the first change zdump shows).
    int FirstOffset() const { return m_states.empty() ? 0 : m_states[0].gmtoff; }
    const std::string& FirstAbbr() const { return m_states.at(0).abbr; }
    // UT seconds of each change, and the offset and name in force from it on.
    size_t ChangeCount() const { return m_states.empty() ? 0 : m_states.size() - 1; }
    long long ChangeAt(size_t i) const { return m_states.at(i + 1).from; }
    int OffsetBefore(size_t i) const { return m_states.at(i).gmtoff; }
    int OffsetAfter(size_t i) const { return m_states.at(i + 1).gmtoff; }
    // The last standard-time state (isdst=0) before the end of zdump's range.
    bool LastStandard(int& gmtoff, std::string& abbr) const
    {
        for (size_t i = m_states.size(); i-- > 0;)
            if (!m_states[i].dst) {
                gmtoff = m_states[i].gmtoff;
                abbr = m_states[i].abbr;
                return true;
            }
        return false;
    }

    // The state in force at a local clock time; Unique only when exactly one state
    // matches and it is not the zone's first (its initial local mean time).
    Answer At(long long local, int& gmtoff, std::string& abbr) const
    {
        int matches = 0;
        size_t found = 0;
        for (size_t i = 0; i < m_states.size(); ++i) {
            const long long ut = local - m_states[i].gmtoff;
            const long long end = i + 1 < m_states.size() ? m_states[i + 1].from : LLONG_MAX;
            if (ut >= m_states[i].from && ut < end) {
                ++matches;
                found = i;
            }
        }
        if (matches == 0)
            return Answer::Skipped;
        if (matches > 1)
            return Answer::Repeated;
        gmtoff = m_states[found].gmtoff;
        abbr = m_states[found].abbr;
        return found == 0 ? Answer::BeforeFirstChange : Answer::Unique;
    }

private:
    struct State {
        long long from;  // UT seconds
        int gmtoff;
        std::string abbr;
        bool dst = false;
    };

    void Parse(const std::string& output)
    {
        static const std::string kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
        std::vector<State> lines;
        std::istringstream in(output);
        std::string line;
        while (std::getline(in, line)) {
            char zone[128], wday[8], mon[8], abbr[32];
            int day, hh, mm, ss, year, isdst, gmtoff;
            if (std::sscanf(line.c_str(),
                            "%127s %7s %7s %d %d:%d:%d %d UT = %*s %*s %*d %*d:%*d:%*d %*d "
                            "%31s isdst=%d gmtoff=%d",
                            zone, wday, mon, &day, &hh, &mm, &ss, &year, abbr, &isdst,
                            &gmtoff) != 11)
                continue;
            const int month = static_cast<int>(kMonths.find(mon) / 3) + 1;
            lines.push_back({CivilSeconds(year, month, day, hh, mm, ss), gmtoff, abbr, isdst != 0});
        }
        // Each change comes as two lines: a second before it (the old state) and at it.
        for (size_t i = 0; i + 1 < lines.size(); i += 2) {
            if (i == 0)
                m_states.push_back({LLONG_MIN, lines[0].gmtoff, lines[0].abbr, lines[0].dst});
            m_states.push_back(lines[i + 1]);
        }
    }

    std::vector<State> m_states;
};

// The UT at which a zone's first line in tzdata.zi ends, for a first line that keeps
// local mean time ("Z Europe/Lisbon -0:36:45 - LMT 1884"). zic drops a change that keeps
// name and offset, so zdump cannot show where Lisbon's mean time became its legal time.
inline bool TzdataFirstLineEnd(const std::string& zone, long long& ut)
{
    static const char* const kMonths[] = {"Ja", "F", "Mar", "Ap", "May", "Jun",
                                          "Jul", "Au", "S", "O", "N", "D"};
    std::ifstream in("/usr/share/zoneinfo/tzdata.zi");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, name, stdoff, rules, format;
        if (!(fields >> kind >> name >> stdoff >> rules >> format) || kind != "Z" || name != zone)
            continue;
        int year = 0, day = 1;
        std::string month = "Ja", clock = "0";
        if (rules != "-" || !(fields >> year))
            return false;
        fields >> month >> day >> clock;
        int m = 1;
        for (int i = 0; i < 12; ++i)
            if (month.rfind(kMonths[i], 0) == 0)
                m = i + 1;
        const auto seconds = [](std::string text) {
            const int sign = text[0] == '-' ? -1 : 1;
            int h = 0, mi = 0, s = 0;
            std::sscanf(text.c_str() + (sign < 0), "%d:%d:%d", &h, &mi, &s);
            return sign * (h * 3600 + mi * 60 + s);
        };
        const bool universal = std::string("uzg").find(clock.back()) != std::string::npos;
        while (!clock.empty() && std::isalpha(static_cast<unsigned char>(clock.back())))
            clock.pop_back();
        ut = CivilSeconds(year, m, day, 0, 0, 0) + seconds(clock) - (universal ? 0 : seconds(stdoff));
        return true;
    }
    return false;
}

}  // namespace kzplaces
