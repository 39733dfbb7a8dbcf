#pragma once
// The one house lookup of the program: which house of a wheel of 13 cusps (entry 12 the
// cusp of house 1 again) holds a longitude. Used in arc seconds by the chart texts and in
// degrees by the calculator, so both always name the same house.

// True when the cusps run backwards round the circle, as Regiomontanus and Campanus give
// them far south of the equator: each house then reaches from its cusp down to the next.
bool CuspsRunBackwards(const double* cusps, double circle);

// House 1 to 12, -1 when none. Both ends of a house belong to it and the houses are tried
// from 1 on, so a body exactly on a cusp counts in the house that ends there, except on
// the cusp of house 1.
int HouseAmongCusps(double longitude, const double* cusps, double circle);

// The arc from the cusp that begins the house to the longitude, in the wheel's direction.
double ArcIntoHouse(double longitude, const double* cusps, int house, double circle);
