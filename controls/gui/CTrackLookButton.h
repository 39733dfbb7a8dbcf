#pragma once
// A push button that looks flat until the mouse is over it or it has the focus: then a
// raised frame and the hot bitmap; it sinks while pressed. It carries up to three
// bitmaps (normal, hot, disabled; images of the program's bitmap ids through KzArt) and
// its label, in one of four layouts (HoverButtonState.h). A click sends wxEVT_BUTTON
// with the button's id to the parent; the label is also the tooltip.
#include <wx/bmpbndl.h>
#include <wx/control.h>

#include "HoverButtonState.h"

class CTrackLookButton : public wxControl {
public:
    CTrackLookButton(wxWindow* parent, wxWindowID id, const wxString& label,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Bitmap ids of the normal, hot and disabled look; 0 leaves hot or disabled out.
    // False when an id has no image.
    bool LoadBitmaps(int normal, int hot = 0, int disabled = 0);
    void SetStyle(int layout);
    int GetStyle() const { return m_nLayout; }
    const HoverButtonState& State() const { return m_state; }

    bool Enable(bool enable = true) override;
    bool AcceptsFocus() const override { return true; }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void Changed();
    wxBitmapBundle BundleFor(int id) const;

    HoverButtonState m_state;
    wxBitmapBundle m_bitmaps[3];
    int m_nLayout = 0;
};
