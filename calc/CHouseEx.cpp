#include "CHouseEx.h"

#include <swephexp.h>

void CHouseEx::SweHouses(double julianDayUT, double latitude, double longitude, char letter)
{
    const int result = swe_houses(julianDayUT, latitude, longitude, letter, m_dCusps, m_dAngles);
    m_cHouseSystemUsed = result < 0 ? kPorphyry : letter;
}
