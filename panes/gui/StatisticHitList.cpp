/*
 * Shows search hits in a virtual list control: m_hits holds the data, and the control asks
 * OnGetItemText and OnGetItemImage for a row when it needs it. SetHits replaces the data and the
 * row count together; IdAt and RowOf translate between rows and person IDs for the owner.
 */
#include "StatisticHitList.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/imaglist.h>

#include "CPlanet.h"
#include "PaneDrawing.h"
#include "StatisticStringIds.h"
#include "StringTable.h"

namespace {

wxString Text(unsigned id) { return wxString::FromUTF8(LoadKzString(id)); }

wxBitmap BodyIcon(int body, COLORREF colour, wxSize size)
{
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    DrawPaneGlyphs(dc, std::string(1, kBodyGlyphs[body]), 0, 0, colour, size.y);
    // The bitmap must be released from the DC before it is converted.
    dc.SelectObject(wxNullBitmap);
    wxImage image = bitmap.ConvertToImage();
    // Pure white pixels become transparent, so the icon shows the row's own background; a glyph
    // colour of pure white would vanish.
    image.SetMaskColour(255, 255, 255);
    return wxBitmap(image);
}

// The glyph of Mars for a man, of Venus for a woman.
wxImageList* MakeHitImages(wxWindow* window)
{
    const wxSize size = window->FromDIP(wxSize(15, 15));
    auto* images = new wxImageList(size.x, size.y, true, 2);
    // The order counts: OnGetItemImage returns 0 for this picture and 1 for the next.
    images->Add(BodyIcon(4, KzRgb(0, 0, 170), size));
    images->Add(BodyIcon(3, KzRgb(180, 0, 60), size));
    return images;
}

}  // namespace

CStatistikHitList::CStatistikHitList(wxWindow* parent)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, parent->FromDIP(wxSize(260, 160)),
                 wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VIRTUAL)
{
    // AssignImageList hands ownership to the control, which deletes the images; SetImageList would
    // not.
    AssignImageList(MakeHitImages(this), wxIMAGE_LIST_SMALL);
    InsertColumn(0, Text(IDS_STAT_COLUMN_NAME), wxLIST_FORMAT_LEFT, FromDIP(150));
    InsertColumn(1, Text(IDS_STAT_COLUMN_GROUP), wxLIST_FORMAT_LEFT, FromDIP(100));
    // The name's column three fifths of the list's width, the group's the rest less the
    // scroll bar.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const int w = GetClientSize().x;
        SetColumnWidth(0, w * 3 / 5);
        // A client width of 260 gives 156 and 100 pixels at normal scale. The lower limit keeps
        // the group column from vanishing or going negative in a narrow bar.
        SetColumnWidth(1, std::max(w - w * 3 / 5 - FromDIP(4), FromDIP(40)));
        event.Skip();
    });
}

void CStatistikHitList::SetHits(std::vector<StatisticHit> hits)
{
    // The rows of the hits before go with their selection.
    DeleteAllItems();
    // The hits must be in place before SetItemCount, since the control may then ask for any row up
    // to that count.
    m_hits = std::move(hits);
    SetItemCount(static_cast<long>(m_hits.size()));
    if (!m_hits.empty())
        SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    Refresh();
}

long CStatistikHitList::IdAt(long row) const
{
    // Row -1, which GetNextItem returns without a selection, gives 0, and the owner acts only on
    // IDs above 0.
    return row >= 0 && row < static_cast<long>(m_hits.size()) ? m_hits[static_cast<size_t>(row)].id : 0;
}

long CStatistikHitList::RowOf(long id) const
{
    // A linear search; if an ID occurs twice, the first row wins.
    const auto hit = std::find_if(m_hits.begin(), m_hits.end(), [id](const StatisticHit& h) { return h.id == id; });
    return hit == m_hits.end() ? -1 : static_cast<long>(hit - m_hits.begin());
}

wxString CStatistikHitList::OnGetItemText(long item, long column) const
{
    if (item < 0 || item >= static_cast<long>(m_hits.size()))
        return wxString();
    const StatisticHit& hit = m_hits[static_cast<size_t>(item)];
    return wxString::FromUTF8(column == 0 ? hit.name : hit.group);
}

int CStatistikHitList::OnGetItemImage(long item) const
{
    if (item < 0 || item >= static_cast<long>(m_hits.size()))
        return -1;
    return m_hits[static_cast<size_t>(item)].male ? 0 : 1;
}
