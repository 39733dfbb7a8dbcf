#pragma once
// The planet toolbar's drop-down menus and the commands that choose its button set,
// without the window.
#include <vector>

// The button sets of the planet toolbar.
enum class PlanetBarSet { None = -1, Aspects = 0, Bodies = 1, HouseSystems = 2 };

struct PlanetBarPopupItem {
    int command;
    const char* label;
};

// The menu under a drop-down arrow: the ring switch (6625, 6626) offers the two rings of a
// two-chart kind, every other arrow the three button sets.
std::vector<PlanetBarPopupItem> PlanetBarPopup(int button);

// The set a command of those menus (or the set buttons 6447, 6448) shows; None for any
// other command.
PlanetBarSet PlanetBarSetOfCommand(int command);

// Whether the body set shows the second chart's bodies when the outer ring is asked for:
// only a kind with two wheels has one, and the forecast's outer ring follows the forecast
// settings instead. The chart window records the answer, so that the body commands
// switch the bodies the bar shows.
bool BodySetOuterRing(unsigned chartKind, bool outerAsked);
