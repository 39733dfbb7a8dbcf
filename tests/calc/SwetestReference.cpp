/*
 * Runs the swetest program through a pipe and turns its comma-separated output into named rows of
 * numbers for tests to compare against. RunSwetest builds the command, joins the output into whole
 * lines and hands each to ParseLine, which fills the result. Value then reads one column of a row
 * and throws when it is absent, so a missing reference cannot pass as a zero.
 */
#include "SwetestReference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace kztest {

namespace {

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    const auto last = s.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

// Fixed notation with twelve decimals, so a tiny coordinate never reaches the command line with an
// exponent.
std::string Degrees(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.12f", value);
    return text;
}

void ParseLine(const std::string& line, SwetestResult& result)
{
    if (line.rfind("UT:", 0) == 0) {
        result.julianDayUT = std::strtod(line.c_str() + 3, nullptr);
        return;
    }
    if (line.rfind("TT:", 0) == 0) {
        result.julianDayTT = std::strtod(line.c_str() + 3, nullptr);
        return;
    }
    // The text before the first comma becomes the key. Trim strips only its ends, so inner double
    // spaces as in "house  1" survive.
    const auto comma = line.find(',');
    if (comma == std::string::npos)
        return;
    std::vector<double> columns;
    std::string rest = line.substr(comma + 1);
    while (!rest.empty()) {
        const auto next = rest.find(',');
        const std::string number = Trim(rest.substr(0, next));
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        // strtod must consume the whole field; one empty or non-numeric field discards the entire
        // line.
        if (number.empty() || !end || *end != '\0')
            return;  // a header row, not a value row
        columns.push_back(value);
        rest = next == std::string::npos ? "" : rest.substr(next + 1);
    }
    if (!columns.empty())
        result.values[Trim(line.substr(0, comma))] = columns;
}

}  // namespace

double SwetestResult::Value(const std::string& name, int column) const
{
    const auto it = values.find(name);
    if (it == values.end() || column >= static_cast<int>(it->second.size()))
        throw std::runtime_error("swetest printed no value \"" + name + "\" " +
                                 std::to_string(column) + ": " + commandLine);
    return it->second[column];
}

bool SwetestAvailable() { return std::system("command -v swetest >/dev/null 2>&1") == 0; }

std::optional<SwetestResult> RunSwetest(const SwetestQuery& q)
{
    SwetestResult result;
    result.commandLine = "swetest -b" + q.date + " -ut" + q.ut + " -p0123456789DAmq -house" +
                         Degrees(q.longitude) + "," + Degrees(q.latitude) + "," +
                         std::string(1, q.houseSystem) + (q.speeds ? " -fPlbRs" : " -fPlbR") +
                         " -g, -ep " + q.ephemeris +
                         " -edir/usr/share/libswe/ephe";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(result.commandLine.c_str(), "r"), pclose);
    if (!pipe)
        return std::nullopt;
    std::string line;
    char buffer[512];
    // fgets returns at most 511 characters, so a longer line arrives in pieces and is parsed only
    // once its newline is in.
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        line += buffer;
        if (line.empty() || line.back() != '\n')
            continue;
        ParseLine(line, result);
        line.clear();
    }
    // Success is judged by what was parsed: a nonzero UT Julian day and at least one value row.
    if (result.julianDayUT == 0 || result.values.empty())
        return std::nullopt;
    return result;
}

const char* SwetestBodyName(int body)
{
    static const char* const kNames[] = {"Sun",     "Moon",   "Mercury", "Venus",  "Mars",
                                         "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto",
                                         "Chiron",  "mean Apogee", "mean Node"};
    return body >= 0 && body <= 12 ? kNames[body] : "";
}

double AngleGap(double a, double b)
{
    // fmod keeps the sign, so d lies between -360 and 360 and one correction is enough: 359.5 and
    // 0.5 give 359, then -1, then 1.
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return std::fabs(d);
}

}  // namespace kztest
