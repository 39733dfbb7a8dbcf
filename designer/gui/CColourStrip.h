#pragma once
// The strip of the designer's 16 palette colours; a click on a swatch picks it.
#include <functional>

#include <wx/window.h>

class CColourStrip : public wxWindow {
public:
    CColourStrip(wxWindow* parent, wxWindowID id);

    // Called with the swatch index 0 to 15 when the mouse button is let go over one.
    void SetOnPick(std::function<void(int)> onPick) { m_onPick = std::move(onPick); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    std::function<void(int)> m_onPick;
};
