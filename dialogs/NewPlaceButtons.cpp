#include "NewPlaceButtons.h"

NewPlaceButtons NewPlaceButtons::For(const State& s)
{
    NewPlaceButtons b;
    const bool country = s.country != -1 && s.continent != -1;
    b.editing = country;
    b.search = country && !s.radiusEmpty;
    b.save = country && s.timeTable != -1 && !s.nameEmpty && s.coordinatesComplete;
    b.remove = country && s.placeNumber != -1;
    // A selection enables taking its zone; a list without rows has none to give.
    b.takeZone = s.listHasRows && (s.listSelection || s.takeZoneWasEnabled);
    return b;
}
