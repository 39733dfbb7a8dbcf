#pragma once
// The sample of an aspect's line on the aspects page: its pattern, width and colour,
// drawn as the chart draws aspect lines.
#include <wx/window.h>

#include "KzColor.h"

class CAspectStyleStatic : public wxWindow {
public:
    CAspectStyleStatic(wxWindow* parent, wxWindowID id);

    void SetLine(int style, int width, COLORREF colour, COLORREF background);

private:
    void OnPaint(wxPaintEvent& event);

    int m_nStyle = 1;
    int m_nWidth = 1;
    COLORREF m_crLine = 0;
    COLORREF m_crBackground = 0xFFFFFF;
};
