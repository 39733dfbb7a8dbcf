#pragma once
// The hits of the "Statistiker" bar: one row per hit, "Name, Vorname" with the glyph of
// Mars for a man or of Venus for a woman, and the name of the person's group. The list
// holds the hits and draws only the rows in view from them, so that a search's tens of
// thousands of hits are listed at once.
#include <vector>

#include <wx/listctrl.h>

#include "StatisticSearch.h"

class CStatistikHitList : public wxListCtrl {
public:
    explicit CStatistikHitList(wxWindow* parent);

    // The rows become these hits, the first selected; none selected without hits.
    void SetHits(std::vector<StatisticHit> hits);
    const std::vector<StatisticHit>& Hits() const { return m_hits; }
    // The person ID of the row; 0 outside the rows.
    long IdAt(long row) const;
    // The row of the person; -1 when the person is no hit.
    long RowOf(long id) const;

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;

private:
    std::vector<StatisticHit> m_hits;
};
