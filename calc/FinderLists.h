#pragma once
// The transit finder's search form on the chart toolbar: three drop-down lists (the
// moving body, the natal point, and the aspect or the house) and the date control. Each
// entry carries a number of its own (a body, aspect or house index), so a list that
// leaves out some aspects still says which aspect an entry stands for. The chart
// toolbar implements it.
#include <string>

#include "COleDateTime.h"

enum class FinderList { Moving = 0, Natal = 1, AspectOrHouse = 2 };

class FinderLists {
public:
    virtual ~FinderLists() = default;
    virtual void ResetList(FinderList list) = 0;
    virtual void AddEntry(FinderList list, const std::string& text, int data) = 0;
    virtual int GetEntryCount(FinderList list) const = 0;
    // Entry by position; -1 selects nothing.
    virtual void SelectEntry(FinderList list, int position) = 0;
    // Position of the selected entry, -1 when none is selected.
    virtual int GetSelectedEntry(FinderList list) const = 0;
    virtual int GetEntryData(FinderList list, int position) const = 0;
    // The toolbar's date control shows this moment.
    virtual void SetDate(const COleDateTime& moment) = 0;
};
