#include "HouseLookup.h"

#include <cmath>

namespace {

double Wrap(double value, double circle)
{
    // Most values lie within a circle either side of the circle: one exact subtraction
    // or addition gives what the remainder would, at a fraction of its cost.
    if (value >= 0.0 && value < circle)
        return value;
    if (value >= circle && value < 2.0 * circle)
        return value - circle;
    if (value < 0.0 && value > -circle)
        return value + circle;
    value = std::fmod(value, circle);
    return value < 0.0 ? value + circle : value;
}

// The arc from one value to another in the wheel's direction, 0 up to a circle.
double Forward(double from, double to, double circle, bool backwards)
{
    return Wrap(backwards ? from - to : to - from, circle);
}

}  // namespace

bool CuspsRunBackwards(const double* cusps, double circle)
{
    // Forward arcs of a sound wheel add up to one circle, those of a reversed one to
    // nearly eleven.
    double sum = 0.0;
    for (int k = 0; k < 12; ++k)
        sum += Wrap(cusps[k + 1] - cusps[k], circle);
    return sum > 1.5 * circle;
}

int HouseAmongCusps(double longitude, const double* cusps, double circle)
{
    if (!std::isfinite(longitude))
        return -1;
    const bool backwards = CuspsRunBackwards(cusps, circle);
    for (int house = 1; house <= 12; ++house) {
        const double width = Forward(cusps[house - 1], cusps[house], circle, backwards);
        if (Forward(cusps[house - 1], longitude, circle, backwards) <= width)
            return house;
    }
    return -1;
}

double ArcIntoHouse(double longitude, const double* cusps, int house, double circle)
{
    if (house < 1 || house > 12)
        return 0.0;
    return Forward(cusps[house - 1], longitude, circle, CuspsRunBackwards(cusps, circle));
}
