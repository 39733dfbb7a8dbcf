#pragma once
// The transit finder's search form on the chart toolbar: the moving body (810), the
// natal point (811) and the aspect or house (812) combos and the date edit. Each entry
// keeps the number it stands for beside its text.
#include <vector>

#include "FinderLists.h"

class CEditDate;
class wxChoice;

class CRadixFinderLists : public FinderLists {
public:
    CRadixFinderLists(wxChoice* moving, wxChoice* natal, wxChoice* aspectOrHouse, CEditDate* date);

    void ResetList(FinderList list) override;
    void AddEntry(FinderList list, const std::string& text, int data) override;
    int GetEntryCount(FinderList list) const override;
    void SelectEntry(FinderList list, int position) override;
    int GetSelectedEntry(FinderList list) const override;
    int GetEntryData(FinderList list, int position) const override;
    void SetDate(const COleDateTime& moment) override;

private:
    wxChoice* m_combos[3];
    std::vector<int> m_data[3];
    CEditDate* m_pDate;
};
