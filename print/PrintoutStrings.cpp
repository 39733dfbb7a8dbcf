/*
 * Finds a printout text by its id, asking the program's string table first and the German texts
 * below second. An id found in neither gives an empty string, which TwoChartString takes as the
 * sign to search its own table.
 */
#include "PrintoutStrings.h"

#include <iterator>

#include "StringTable.h"

namespace {

struct Entry {
    unsigned id;
    const char* text;
};

// The months must stay consecutive from 222 to 233, since MonthAbbreviation adds the month to 221.
// Texts with % signs are format patterns: their placeholders must keep the number, type and order
// of the arguments callers pass.
const Entry kTexts[] = {
    {222, "Jan"}, {223, "Feb"}, {224, "Mär"}, {225, "Apr"}, {226, "Mai"}, {227, "Jun"},
    {228, "Jul"}, {229, "Aug"}, {230, "Sep"}, {231, "Okt"}, {232, "Nov"}, {233, "Dez"},
    {6505, "Solar"},
    {6517, "Lunar"},
    {6561, "Gewichtungen"},
    {6562, "Quadrant 1"}, {6563, "Quadrant 2"}, {6564, "Quadrant 3"}, {6565, "Quadrant 4"},
    {6566, "Qualitäten"}, {6567, "Elemente"}, {6568, "Energien"}, {6569, "Quadranten"},
    {6570, "Solarhoroskop Deutung"},
    {6571, "%d"},
    {6573, "%s für %d"},
    {6574, "%s für %s %d"},
    {6597, "Partnerschaftsdeutung - Komposit"},
    {6598, "Komposit"},
    {6600, "Komposit"},
    {7156, "für"},
    {7157, "geboren am"},
    {7158, "in"},
    {7159, "um"},
    {7165, "Partnerschaftsdeutung - Kombin"},
    {7166, "und"},
    {7168, "Zeit: %02d:%02d %s"},
    {7169, "Kombin"},
    {7170, "Horoskopdaten"},
    {7171, "von"},
    {7172, "Kardinal:"}, {7173, "Fix:"}, {7174, "Beweglich:"}, {7175, "Feuer:"}, {7176, "Erde:"},
    {7177, "Luft:"}, {7178, "Wasser:"}, {7179, "Männlich:"}, {7180, "Weiblich:"},
    {7184, "Sternzeit"},
    {7185, "Die Planeten in Zeichen und Häusern"},
    {7186, "Haus"},
    {7187, "Die Häuser"},
    {7189, "Geburts-Horoskop"},
    {32806, "Geburtshoroskop Kurzdeutung"},
    {32807, "Geburts-Horoskopdeutung"},
};

}  // namespace

std::string PrintoutString(unsigned id)
{
    // Whether the id exists decides, not its text, so an entry below is reached only when the
    // string table lacks the id.
    if (HasKzString(id))
        return LoadKzString(id);
    for (const Entry& e : kTexts)
        if (e.id == id)
            return e.text;
    return {};
}
