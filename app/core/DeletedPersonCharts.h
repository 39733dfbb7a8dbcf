#pragma once
// Which chart windows close after a person was deleted in the open-chart dialog: every
// chart that shows the person, as its person or as its partner, except the chart whose
// partner chooser the deletion happened in.
#include <cstddef>
#include <vector>

struct OpenChartPersons {
    long person = 0;   // ID of the chart's person
    long partner = 0;  // ID of its partner; 0 without one
    bool asking = false;  // its partner chooser is open
};

// The positions in charts of those to close.
std::vector<size_t> ChartsOfDeletedPerson(const std::vector<OpenChartPersons>& charts, long deletedID);
