/*
 * Builds five orb tables at compile time and hands out pointers to them by table number. Each
 * table is one flat array with a row of aspects per body; the first is spread from rows shared by
 * groups of bodies, the others hold a single orb throughout. A table number out of range yields
 * null for the data and an empty string for the name.
 */
#include "OrbTableDefaults.h"

#include <array>

namespace {

using Table = std::array<double, kOrbTableSize>;

// Columns: Konjunktion, Opposition, Quadrat, Trigon, Sextil, Halb-Sextil, Quincunx,
// Halb-Quadrat, 3/2-Quadrat, Quintil, Biquintil.
constexpr double kLuminaries[] = {8, 8, 8, 8, 6, 3, 5, 3, 3, 2, 2};
constexpr double kPersonal[] = {8, 8, 8, 8, 6, 3, 4, 2, 2, 1, 1};   // Merkur, Venus, Jupiter
constexpr double kMarsSaturn[] = {8, 8, 8, 8, 6, 3, 3, 1, 1, 1, 1};
constexpr double kOuter[] = {8, 8, 8, 8, 6, 3, 2, 1, 1, 1, 1};      // Uranus, Neptun, Pluto
constexpr double kPoints[] = {6, 6, 6, 6, 4, 3, 2, 1, 1, 1, 1};     // Chiron .. Aszendent
constexpr double kMidheaven[] = {4, 4, 4, 4, 3, 2, 2, 1, 1, 1, 1};

// Indexed by body number, so the order matters: entry 4 is Mars with kMarsSaturn, entry 5 Jupiter
// with kPersonal.
constexpr const double* kRadixRows[kOrbBodies] = {
    kLuminaries, kLuminaries, kPersonal, kPersonal, kMarsSaturn, kPersonal, kMarsSaturn, kOuter,
    kOuter,      kOuter,      kPoints,   kPoints,   kPoints,     kPoints,   kPoints,     kMidheaven};

constexpr Table Radix()
{
    Table t{};
    // Mars with Quincunx lands at 4 * 11 + 6 = 50 and gets 3.
    for (int body = 0; body < kOrbBodies; ++body)
        for (int aspect = 0; aspect < kOrbAspects; ++aspect)
            t[body * kOrbAspects + aspect] = kRadixRows[body][aspect];
    return t;
}

constexpr Table Uniform(double orb)
{
    Table t{};
    for (double& v : t)
        v = orb;
    return t;
}

constexpr Table kTables[kOrbTableCount] = {Radix(), Uniform(4.0), Uniform(4.0), Uniform(1.0),
                                           Uniform(4.0)};
constexpr const char* kNames[kOrbTableCount] = {"RADIX", "KOMBINKOMPOSIT", "SYNASTRIE",
                                                "TRANSIT", "SOLARLUNAR"};

}  // namespace

const double* DefaultOrbTable(int table)
{
    return (table >= 0 && table < kOrbTableCount) ? kTables[table].data() : nullptr;
}

const char* OrbTableResourceName(int table)
{
    return (table >= 0 && table < kOrbTableCount) ? kNames[table] : "";
}
