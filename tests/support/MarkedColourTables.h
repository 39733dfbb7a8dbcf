#pragma once
// The colour tables every chart window draws with, each filled with a colour of its own
// that no factory table holds, and the pictorial sign glyphs on: colours a user may have
// set. Kept() says whether the tables still hold them.
#include <algorithm>
#include <iterator>

#include "ColorTables.h"

namespace kztest {

class MarkedColourTables {
public:
    MarkedColourTables()
    {
        std::fill(std::begin(g_crPlanetColors), std::end(g_crPlanetColors), kPlanets);
        std::fill(std::begin(g_crSignColors), std::end(g_crSignColors), kSigns);
        std::fill(std::begin(g_crAspectColors), std::end(g_crAspectColors), kAspects);
        std::fill(std::begin(g_crRingColors), std::end(g_crRingColors), kRings);
        g_bZodiacPictures = 1;
    }
    bool Kept() const
    {
        return All(g_crPlanetColors, kPlanets) && All(g_crSignColors, kSigns) && All(g_crAspectColors, kAspects) &&
               All(g_crRingColors, kRings) && g_bZodiacPictures == 1;
    }

private:
    static constexpr COLORREF kPlanets = 0x010203, kSigns = 0x040506, kAspects = 0x070809, kRings = 0x0A0B0C;
    template <typename Table>
    static bool All(const Table& table, COLORREF colour)
    {
        return std::all_of(std::begin(table), std::end(table), [colour](COLORREF c) { return c == colour; });
    }
};

}  // namespace kztest
