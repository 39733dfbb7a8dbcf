/*
 * Gives the planet toolbar's arrows their menu entries and maps the chosen commands back to a
 * button set. The ring commands 6625 and 6626 appear in a menu but choose no set.
 */
#include "PlanetBarPopups.h"

#include "ChartKind.h"

namespace {

constexpr int kPlanetsInner = 6625;
constexpr int kPlanetsOuter = 6626;
constexpr int kViewAspects = 6447;
constexpr int kViewBodies = 6448;
// "Aspekte" of the popup has a number of its own: 32786 is the tenth lunar return.
constexpr int kPopupAspects = 32790;
constexpr int kPopupBodies = 32900;
constexpr int kPopupHouses = 32898;

}  // namespace

std::vector<PlanetBarPopupItem> PlanetBarPopup(int button)
{
    if (button == kPlanetsInner || button == kPlanetsOuter)
        return {{kPlanetsInner, "Planeten innen"}, {kPlanetsOuter, "Planeten außen"}};
    return {{kPopupAspects, "Aspekte"}, {kPopupBodies, "Planeten"}, {kPopupHouses, "Häuser"}};
}

PlanetBarSet PlanetBarSetOfCommand(int command)
{
    // Aspects and bodies each have two numbers, one for the button and one for the popup: 6447 and
    // 32790 both give Aspects.
    switch (command) {
    case kViewAspects:
    case kPopupAspects: return PlanetBarSet::Aspects;
    case kViewBodies:
    case kPopupBodies: return PlanetBarSet::Bodies;
    case kPopupHouses: return PlanetBarSet::HouseSystems;
    default: return PlanetBarSet::None;
    }
}

bool BodySetOuterRing(unsigned chartKind, bool outerAsked)
{
    // The range test depends on the order of the kind constants; a kind inserted between these two
    // would count as having an outer ring.
    return outerAsked && chartKind >= kChartSynastrie && chartKind <= kChartSekDirektion &&
           chartKind != kChartPrognose;
}
