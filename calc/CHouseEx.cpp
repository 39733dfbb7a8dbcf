#include "CHouseEx.h"

#include <algorithm>
#include <iterator>

#include <swephexp.h>

namespace {

// The last house calculation of this thread. A chart takes its houses and then its
// bodies, whose longitudes are counted from the same Ascendant, at one moment and place:
// the second asks the library nothing new. The library's answer depends on these inputs
// alone, so a repeat gives the very same values.
struct LastHouses {
    bool valid = false;
    double julianDayUT = 0.0;
    double latitude = 0.0;
    double longitude = 0.0;
    char letter = 0;
    int result = 0;
    double cusps[37] = {};
    double angles[CHouseEx::kAngleCount] = {};

    bool Holds(double jd, double lat, double lon, char sys) const
    {
        return valid && jd == julianDayUT && lat == latitude && lon == longitude && sys == letter;
    }
};

thread_local LastHouses t_last;

}  // namespace

void CHouseEx::ForgetLastHouses() { t_last.valid = false; }

void CHouseEx::SweHouses(double julianDayUT, double latitude, double longitude, char letter)
{
    if (!t_last.Holds(julianDayUT, latitude, longitude, letter)) {
        t_last.result = swe_houses(julianDayUT, latitude, longitude, letter, t_last.cusps, t_last.angles);
        t_last.julianDayUT = julianDayUT;
        t_last.latitude = latitude;
        t_last.longitude = longitude;
        t_last.letter = letter;
        t_last.valid = true;
    }
    std::copy(std::begin(t_last.cusps), std::end(t_last.cusps), m_dCusps);
    std::copy(std::begin(t_last.angles), std::end(t_last.angles), m_dAngles);
    m_cHouseSystemUsed = t_last.result < 0 ? kPorphyry : letter;
}
