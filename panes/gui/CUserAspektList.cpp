/*
 * Shows the document's aspect list as rows of glyphs and an orb, without keeping a copy.
 * RefreshRows sets the row count, while each row reads its entry from the document when drawn, so
 * a changed list needs RefreshRows for the count and the repaint.
 */
#include "CUserAspektList.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/settings.h>

#include "CAspect.h"
#include "CPlanet.h"
#include "ChartDocument.h"
#include "ChartFactorCode.h"
#include "ChartNames.h"
#include "ColorTables.h"
#include "PaneDrawing.h"

CUserAspektList::CUserAspektList(wxWindow* parent, CChartDocument* doc)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN), m_pDoc(doc)
{
    RefreshRows();
}

void CUserAspektList::RefreshRows()
{
    // The count is held between 0 and the size of the list's arrays.
    SetItemCount(std::clamp(m_pDoc->m_nAspectCount, 0, kAspectListSize));
    Refresh();
}

void CUserAspektList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const CAspect& list = *m_pDoc->m_pAspect;
    // The document's count may have dropped since the last RefreshRows, so it is checked again
    // here.
    if (static_cast<int>(n) >= std::min(m_pDoc->m_nAspectCount, kAspectListSize))
        return;
    const int a = list.m_nBodyA[n], b = list.m_nBodyB[n], k = list.m_nAspect[n];
    // An entry with a body outside 0 to 15 or an aspect outside 0 to 10 leaves its row blank, as
    // these values index the glyph and colour tables.
    if (a < 0 || a > 15 || b < 0 || b > 15 || k < 0 || k > 10)
        return;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawPaneGlyphs(dc, std::string(1, kBodyGlyphs[a]), rect.x + 4, rect.y, g_crPlanetColors[a]);
    DrawPaneGlyphs(dc, GetAspectGlyph(k), rect.x + 26, rect.y, g_crAspectColors[k]);
    DrawPaneGlyphs(dc, std::string(1, kBodyGlyphs[b]), rect.x + 48, rect.y, g_crPlanetColors[b]);
    dc.SetFont(PaneTextFont());
    dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT) : *wxBLACK);
    dc.DrawText(wxString::FromUTF8(FormatOrbText(list.m_nDeviation[n])), rect.x + 74, rect.y + 2);
}
