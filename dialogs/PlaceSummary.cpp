/*
 * Formats a found place as country, longitude and latitude, the hemisphere words coming from the
 * string table.
 */
#include "PlaceSummary.h"

#include <cstdlib>

#include "CPersonForm.h"
#include "FormatText.h"
#include "StringTable.h"

namespace {
constexpr unsigned IDS_EAST = 7141, IDS_WEST = 7142, IDS_NORTH = 7143, IDS_SOUTH = 7144;

// Degrees and whole minutes as the coordinate edits show them, with the hemisphere.
std::string Angle(long arcSeconds, unsigned positive, unsigned negative)
{
    // The sign only selects the word; seconds are cut, not rounded: 58050 gives 16 degrees and 450
    // / 60 = 7 minutes, "16°07'".
    const long a = std::labs(arcSeconds);
    return FormatText("%ld°%02ld' %s", a / 3600, a % 3600 / 60,
                      LoadKzString(arcSeconds >= 0 ? positive : negative));
}
}  // namespace

std::string PlaceSummary(const PersonPlace& place)
{
    if (!place.IsFound())
        return {};
    return place.country + ", " + Angle(place.longitude, IDS_EAST, IDS_WEST) + ", " +
           Angle(place.latitude, IDS_NORTH, IDS_SOUTH);
}
