#pragma once
// A button filled with one colour: raised frame, sunken with a check mark in the inverse
// colour while selected (SetSelected).
#include <wx/control.h>

class CColorButton : public wxControl {
public:
    CColorButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxSize(24, 24));

    void SetColor(const wxColour& colour) { m_colorFill = colour; Refresh(); }
    const wxColour& GetColor() const { return m_colorFill; }
    void SetSelected(bool selected) { m_bSelected = selected; Refresh(); }

private:
    void OnPaint(wxPaintEvent& event);

    wxColour m_colorFill = *wxWHITE;
    bool m_bSelected = false;
};
