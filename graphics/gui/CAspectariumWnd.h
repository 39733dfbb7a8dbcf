#pragma once
// The aspectarium as a window: the data pane's "Aspektarium" page shows one. It paints
// the grid of its document's chart kind through one off-screen bitmap, so nothing
// flickers; the grid keeps its cell size whatever the window's size.
#include <optional>

#include <wx/window.h>

#include "CAspectarium.h"

class CAspectariumWnd : public wxWindow {
public:
    CAspectariumWnd(wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    CAspectarium& Grid() { return m_grid; }
    void SetDocument(CChartDocument* pDoc) { m_grid.SetDocument(pDoc); }

    // Redraw at once with the cell of the selected pair highlighted (the data pane
    // passes its pair); the next ordinary paint shows the grid without it.
    void DrawSingleChart(int bodyA, int bodyB);
    void DrawTwoChartGrid(int columnBody, int rowBody);
    void DrawTransitGrid(int rowBody, int columnBody);

    // The desktop's window, cell and highlight colours.
    static AspectariumColors SystemColors();

private:
    enum class Layout { Single, TwoCharts, Transit };
    struct Highlight {
        Layout grid;
        int first;
        int second;
    };

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event) {}
    void PaintOnce(const Highlight& highlight);

    CAspectarium m_grid;
    std::optional<Highlight> m_highlight;
};
