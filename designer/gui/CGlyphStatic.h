#pragma once
// The large glyph preview at the top of a designer page: one glyph of the symbol font,
// centred, in its colour on the chart's background colour.
#include <string>

#include <wx/window.h>

#include "KzColor.h"

class CGlyphStatic : public wxWindow {
public:
    CGlyphStatic(wxWindow* parent, wxWindowID id, const wxSize& size);

    void SetGlyph(const std::string& codes, COLORREF text, COLORREF background);
    const std::string& GetGlyph() const { return m_strGlyph; }
    COLORREF GetTextColour() const { return m_crText; }

private:
    void OnPaint(wxPaintEvent& event);

    std::string m_strGlyph;
    COLORREF m_crText = 0;
    COLORREF m_crBackground = 0xFFFFFF;
};
