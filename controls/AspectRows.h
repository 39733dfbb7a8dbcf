#pragma once
// Which entries of a chart's aspect list the aspect list box shows, and the texts of a
// row. A one-chart kind shows each pair once (body A not after body B); the two-chart
// kinds from Synastrie on show every entry. Row n shows the n-th shown entry, so the
// rows and the entries they stand for always agree.
#include <string>
#include <vector>

#include "KzTypes.h"

class CAspect;

std::vector<int> ShownAspectEntries(const CAspect& aspects, int count, UINT kind);

struct AspectRowText {
    int firstBody = 0;   // the glyph in the first column (body B in transit kinds)
    int aspect = 0;
    int secondBody = 0;
    std::string separation;  // the angle between the bodies, as degrees are written
    std::string orb;         // "( -01°02'05'' )"
};

AspectRowText MakeAspectRow(const CAspect& aspects, int entry, UINT kind);
