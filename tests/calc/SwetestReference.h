#pragma once
// Reference values from the swetest program, which drives the same ephemeris library
// through its own code: Julian days, delta T, house cusps and body longitudes.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kztest {

struct SwetestQuery {
    std::string date;      // "d.m.y" followed by "jul" or "greg"
    std::string ut;        // "hh:mm:ss", universal time
    double longitude = 0;  // degrees, east positive
    double latitude = 0;   // degrees, north positive
    char houseSystem = 'P';
    std::string ephemeris = "-eswe";  // or "-emos" for the built-in ephemeris
    bool speeds = false;   // also the daily motion: column 3 of the body rows
};

struct SwetestResult {
    std::string commandLine;
    double julianDayUT = 0;
    double julianDayTT = 0;
    // By swetest's row names: "Sun" ... "Pluto", "Chiron", "mean Apogee", "mean Node"
    // (longitude, latitude, distance), "Delta T" (seconds), "house  1" ... "house 12",
    // "Ascendant", "MC", "ARMC" (degrees).
    std::map<std::string, std::vector<double>> values;

    // Column 0 longitude, 1 latitude, 2 distance of a row.
    double Value(const std::string& name, int column = 0) const;
};

bool SwetestAvailable();
// Runs swetest -b<date> -ut<time> -p0123456789DAmq -house<lon>,<lat>,<letter> -fPlbR -g,
// (-fPlbRs with speeds)
// -ep <ephemeris> -edir/usr/share/libswe/ephe; nothing when it cannot be run.
std::optional<SwetestResult> RunSwetest(const SwetestQuery& query);

// swetest's row name of chart body 0 to 12.
const char* SwetestBodyName(int body);

// 0.001 arc seconds in degrees.
constexpr double kMilliArcSecond = 0.001 / 3600.0;

// The difference of two angles in degrees, taken across 0/360.
double AngleGap(double a, double b);

}  // namespace kztest
