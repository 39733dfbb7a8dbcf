#pragma once
// Where the reset commands of the "Standard" menus go: to the page whose tab is active,
// only while the designer bar is visible. "Alles" first puts the active chart's whole
// layout back to its defaults (only while the chart is at its natural scale), then the
// active page resets its own part.
#include "DesignerIds.h"

class AspectPageRules;
class DesignerChartLink;
class LayoutPageRules;
class PlanetPageRules;
class ZodiacPageRules;

class DesignerResetRouter {
public:
    DesignerResetRouter(PlanetPageRules& planets, AspectPageRules& aspects,
                        ZodiacPageRules& zodiac, LayoutPageRules& layout)
        : m_planets(planets), m_aspects(aspects), m_zodiac(zodiac), m_layout(layout)
    {
    }

    // Whether "Alles" can be chosen now.
    bool CanResetAll() const;
    // Returns whether the command changed anything.
    bool Apply(int command, DesignerPage active, bool barVisible);

private:
    bool ResetAll(DesignerPage active);

    PlanetPageRules& m_planets;
    AspectPageRules& m_aspects;
    ZodiacPageRules& m_zodiac;
    LayoutPageRules& m_layout;
};
