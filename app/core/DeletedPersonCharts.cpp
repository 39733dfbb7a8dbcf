#include "DeletedPersonCharts.h"

std::vector<size_t> ChartsOfDeletedPerson(const std::vector<OpenChartPersons>& charts, long deletedID)
{
    std::vector<size_t> close;
    if (deletedID == 0)
        return close;  // 0 is "no person"; no chart shows it
    for (size_t i = 0; i < charts.size(); ++i) {
        const OpenChartPersons& c = charts[i];
        // The asking chart is inside its own command; it learns its partner from the
        // chooser's answer.
        if (!c.asking && (c.person == deletedID || c.partner == deletedID))
            close.push_back(i);
    }
    return close;
}
