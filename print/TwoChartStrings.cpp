/*
 * Finds a text for the two-chart and forecast printouts, trying PrintoutString before the German
 * texts kept here. An id unknown to both gives an empty string.
 */
#include "TwoChartStrings.h"

#include "PrintoutStrings.h"

namespace {

struct Entry {
    unsigned id;
    const char* text;
};

// An entry here shows only while PrintoutString has no text for its id. Patterns such as " %s -
// %s" need their placeholders kept in step with the callers' arguments.
const Entry kTexts[] = {
    {6575, "Tageshoroskopdeutung"},
    {6576, "für den"},
    {6577, "Transit Planetenstellungen"},
    {6578, "Aspektarium"},
    {6579, "Transit"},
    {6580, "Radix"},
    {6581, "Dirigierte Planeten"},
    {6582, "Dirigierte Planeten"},
    {6585, "T"},
    {6586, "A"},
    {6587, "R"},
    {6588, "Partnerschaftsdeutung - Synastrie"},
    {6590, "in den Häusern von %s"},
    {6591, "links: %s"},
    {6592, "rechts: %s"},
    {6593, "Innenkreis"},
    {6594, "Außenkreis"},
    {7120, "Synastrie"},
    {7121, "Die Planeten von "},
    {7124, "Transit-Planeten in Zeichen und Häusern"},
    {7155, "Transitdeutung"},
    {7160, "vom"},
    {7161, "bis"},
    {7162, "Transitliste für %s"},
    {7163, " %s - %s"},
    {7164, "Planetenverlauf für %s"},
    {7242, "Transit-Aspekte am %s"},
    {7256, "Transitübersicht für %s"},
};

}  // namespace

std::string TwoChartString(unsigned id)
{
    std::string text = PrintoutString(id);
    // An empty text counts as not found, so the search goes on.
    if (!text.empty())
        return text;
    for (const Entry& e : kTexts)
        if (e.id == id)
            return e.text;
    return {};
}
