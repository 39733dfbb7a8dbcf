#pragma once
// The tabs of the chart windows, drawn as the toolkit's own tabs. A tab is measured at
// every paint of the tab row, and the row is painted at every kind switch for the new
// title: a tab's size is kept for its caption until the fonts or the desktop change.
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/aui/tabart.h>

#include "KeptLook.h"

class KzTabArt : public wxAuiGenericTabArt {
public:
    wxAuiTabArt* Clone() override { return new KzTabArt(*this); }

    wxSize GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap, bool active,
                      int closeButtonState, int* xExtent) override;

    void SetNormalFont(const wxFont& font) override;
    void SetSelectedFont(const wxFont& font) override;
    void SetMeasuringFont(const wxFont& font) override;
    void SetFlags(unsigned int flags) override;
    void SetSizingInfo(const wxSize& tabCtrlSize, size_t tabCount, wxWindow* wnd = nullptr) override;

private:
    struct MeasuredTab {
        wxString caption;
        wxSize bitmap;  // wxDefaultSize without one
        bool active = false;
        bool closeButton = false;
        double scale = 1.0;
        wxSize size;
        int extent = 0;
    };
    void Forget() { m_measured.clear(); }

    std::vector<MeasuredTab> m_measured;
    DesktopLookStamp m_measuredLook;  // the desktop's look the tabs were measured in
};
