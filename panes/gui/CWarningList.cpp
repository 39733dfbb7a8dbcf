/*
 * Lists the bodies with check marks that are read from the shared ForecastSettings at drawing
 * time. The list holds no check state of its own: a toggle changes the settings and repaints the
 * row, and after a change of range a Refresh by the owner is enough. The settings object is not
 * owned and must outlive the list.
 */
#include "CWarningList.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "CPlanet.h"
#include "ChartNames.h"
#include "ColorTables.h"
#include "ForecastSettings.h"
#include "PaneDrawing.h"

CWarningList::CWarningList(wxWindow* parent, wxWindowID id, ForecastSettings* settings)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, wxLB_SINGLE | wxBORDER_SUNKEN),
      m_pSettings(settings)
{
    SetItemCount(ForecastSettings::kBodies);
    SetSelection(1);
    Bind(wxEVT_LISTBOX_DCLICK, &CWarningList::OnDoubleClick, this);
}

void CWarningList::ToggleRow(int row)
{
    // The row number serves directly as the body number.
    m_pSettings->ToggleBody(row);
    RefreshRow(static_cast<size_t>(row));
}

void CWarningList::OnDoubleClick(wxCommandEvent& event)
{
    if (event.GetSelection() >= 0)
        ToggleRow(event.GetSelection());
}

// The name in the system's font may be taller than the glyph at large font sizes.
wxCoord CWarningList::OnMeasureItem(size_t) const
{
    wxClientDC dc(const_cast<CWarningList*>(this));
    dc.SetFont(PaneTextFont());
    // At normal scaling a character height of 18 gives a row of 22, while one of 14 stays at 20.
    return std::max(FromDIP(20), dc.GetCharHeight() + 4);
}

void CWarningList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const int body = static_cast<int>(n);
    const int box = FromDIP(14);
    const bool checked = m_pSettings->IsSelected(m_pSettings->Mode(), body);
    // The renderer wants a non-const window, hence the cast. The box is centred in the row: 14
    // pixels in a row of 20 leave 3 above.
    wxRendererNative::Get().DrawCheckBox(const_cast<CWarningList*>(this), dc,
                                         wxRect(rect.x + 2, rect.y + (rect.height - box) / 2, box, box),
                                         checked ? wxCONTROL_CHECKED : wxCONTROL_NONE);
    DrawPaneGlyphs(dc, std::string(1, kBodyGlyphs[body]), rect.x + FromDIP(20), rect.y + 1,
                   g_crPlanetColors[body], FromDIP(16));
    dc.SetFont(PaneTextFont());
    dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT) : *wxBLACK);
    dc.DrawText(wxString::FromUTF8(GetBodyName(body)), rect.x + FromDIP(42), rect.y + 2);
}
