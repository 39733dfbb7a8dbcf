/*
 * Keeps worked-out zone hours by person ID in one map that lives in memory only.
 */
#include "UnsavedResidenceZones.h"

#include <map>

namespace {
std::map<long, double>& Zones()
{
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static std::map<long, double> zones;
    return zones;
}
}  // namespace

namespace UnsavedResidenceZones {

void Remember(long personID, double hours) { Zones()[personID] = hours; }

void Forget(long personID) { Zones().erase(personID); }

std::optional<double> Find(long personID)
{
    const auto it = Zones().find(personID);
    if (it == Zones().end())
        return std::nullopt;
    return it->second;
}

bool Any() { return !Zones().empty(); }

void Clear() { Zones().clear(); }

}  // namespace UnsavedResidenceZones
