#pragma once
// A static with the title "Farben" over a 4 × 4 grid of colour swatches (ColorGrid.h);
// a click selects the swatch under the mouse, which gets a black frame.
#include <wx/window.h>

class CColorButtons : public wxWindow {
public:
    CColorButtons(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);

    int HitTest(int x, int y) const;
    void SelectAt(int x, int y);
    int GetSelected() const { return m_nSelected; }

private:
    void OnPaint(wxPaintEvent& event);

    int m_nSelected = -1;
};
