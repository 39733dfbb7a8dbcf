#include "CHouseEx.h"

#include <swephexp.h>

void CHouseEx::SweHouses(double julianDayUT, double latitude, double longitude, char letter)
{
    swe_houses(julianDayUT, latitude, longitude, letter, m_dCusps, m_dAngles);
}
