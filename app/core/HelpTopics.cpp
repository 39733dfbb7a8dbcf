/*
 * One table ties each place to its page; the lookup and the list of places both read it, so a new
 * place needs a row here to be found and listed. Help contexts are translated separately, by
 * number.
 */
#include "HelpTopics.h"

namespace {

constexpr int kHelpContextBase = 0x20000;

constexpr struct {
    HelpPlace place;
    const char* page;
} kPages[] = {
    {HelpPlace::MainWindow, "H_hauptfenster_ger.htm"},
    {HelpPlace::ChartWheel, "H_horoskop_ger.htm"},
    {HelpPlace::FactorTree, "H_datenseiten_ger.htm#baum"},
    {HelpPlace::ChartData, "H_datenseiten_ger.htm#chartdaten"},
    {HelpPlace::Aspectarium, "H_datenseiten_ger.htm#aspektarium"},
    {HelpPlace::Weightings, "H_datenseiten_ger.htm#gewichtungen"},
    {HelpPlace::Designer, "H_designer_ger.htm"},
    {HelpPlace::Statistics, "H_statistiker_ger.htm"},
    {HelpPlace::CalendarBar, "H_leisten_ger.htm#timer"},
    {HelpPlace::PlanetBar, "H_leisten_ger.htm#planeten"},
    {HelpPlace::ChartBar, "H_leisten_ger.htm#horoskopleiste"},
    {HelpPlace::Orbs, "H_orben_ger.htm"},
    {HelpPlace::Tutorial, "T_astro_ger.htm"},
};

}  // namespace

std::string HelpPageOf(HelpPlace place)
{
    for (const auto& entry : kPages)
        if (entry.place == place)
            return entry.page;
    // A place without a row gets the first entry's page, so the main window must stay first in the
    // table.
    return kPages[0].page;
}

HelpPlace HelpPlaceOfContext(int contextId)
{
    // Context 132147 is 0x20000 (131072) plus 1075 and so gives the factor tree.
    switch (contextId - kHelpContextBase) {
    case 1075: return HelpPlace::FactorTree;
    case 171: return HelpPlace::ChartData;
    case 137: return HelpPlace::Aspectarium;
    case 138: return HelpPlace::Weightings;
    default: return HelpPlace::ChartWheel;
    }
}

std::vector<HelpPlace> AllHelpPlaces()
{
    std::vector<HelpPlace> places;
    for (const auto& entry : kPages)
        places.push_back(entry.place);
    return places;
}
