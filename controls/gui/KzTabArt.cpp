/*
 * Remembers the sizes of notebook tabs so that painting the same tab again needs no new measuring.
 * GetTabSize looks for a kept entry with the same caption, image size, state and scale, and asks
 * the generic tab art only when there is none. Fonts, flags and the fixed width also shape a tab
 * but are not part of an entry, so their setters empty the whole list instead.
 */
#include "KzTabArt.h"

#include <algorithm>

#include <wx/dc.h>

wxSize KzTabArt::GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap,
                            bool active, int closeButtonState, int* xExtent)
{
    // The stamp is taken anew before anything is measured, so all entries in the list belong to
    // one look of the desktop.
    if (!m_measuredLook.Holds()) {
        Forget();
        m_measuredLook.Take();
    }
    MeasuredTab wanted;
    wanted.caption = caption;
    wanted.bitmap = bitmap.IsOk() && wnd ? bitmap.GetPreferredLogicalSizeFor(wnd) : wxDefaultSize;
    wanted.active = active;
    wanted.closeButton = closeButtonState != wxAUI_BUTTON_STATE_HIDDEN;
    wanted.scale = wnd ? wnd->GetDPIScaleFactor() : 1.0;
    const auto kept = std::find_if(m_measured.begin(), m_measured.end(), [&wanted](const MeasuredTab& t) {
        return t.caption == wanted.caption && t.bitmap == wanted.bitmap && t.active == wanted.active &&
               t.closeButton == wanted.closeButton && t.scale == wanted.scale;
    });
    if (kept != m_measured.end()) {
        // Measuring leaves the measuring font on the device: the tab's text is drawn in it.
        dc.SetFont(m_measuringFont);
        *xExtent = kept->extent;
        return kept->size;
    }
    wanted.size = wxAuiGenericTabArt::GetTabSize(dc, wnd, caption, bitmap, active, closeButtonState, &wanted.extent);
    *xExtent = wanted.extent;
    // A tab row holds a few windows' tabs, each in two states.
    if (m_measured.size() >= 32)
        m_measured.erase(m_measured.begin());
    // New entries go to the end and a hit moves nothing, so the one dropped at 32 is the oldest
    // measured.
    m_measured.push_back(wanted);
    return wanted.size;
}

void KzTabArt::SetNormalFont(const wxFont& font)
{
    Forget();
    wxAuiGenericTabArt::SetNormalFont(font);
}

void KzTabArt::SetSelectedFont(const wxFont& font)
{
    Forget();
    wxAuiGenericTabArt::SetSelectedFont(font);
}

void KzTabArt::SetMeasuringFont(const wxFont& font)
{
    Forget();
    wxAuiGenericTabArt::SetMeasuringFont(font);
}

void KzTabArt::SetFlags(unsigned int flags)
{
    Forget();
    wxAuiGenericTabArt::SetFlags(flags);
}

// A fixed tab width follows the row's width and its number of tabs.
void KzTabArt::SetSizingInfo(const wxSize& tabCtrlSize, size_t tabCount, wxWindow* wnd)
{
    // Read before the base call, which may work out a new width; an unchanged width keeps the
    // list.
    const int before = m_fixedTabWidth;
    wxAuiGenericTabArt::SetSizingInfo(tabCtrlSize, tabCount, wnd);
    if (m_fixedTabWidth != before)
        Forget();
}
