/*
 * Paints the stored elements as bars with depth. Each paint lays the whole graph out anew from the
 * elements and the client size, then draws frame, level lines and bars in that order, so the bars
 * cover the lines behind them. Changing the elements does not itself request a repaint.
 */
#include "CChartControl.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "BarGraphGeometry.h"
#include "PaneDrawing.h"

namespace {
// Each of red, green and blue halved: the bar's shaded side.
wxColour Shaded(COLORREF c) { return wxColour(KzRed(c) / 2, KzGreen(c) / 2, KzBlue(c) / 2); }
wxPoint P(const KzPoint& p) { return {p.x, p.y}; }
}  // namespace

CChartControl::CChartControl(wxWindow* parent) : wxWindow(parent, wxID_ANY)
{
    // Leaves the whole background to OnPaint, which must therefore clear it before any early
    // return.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CChartControl::OnPaint, this);
}

void CChartControl::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    const KzRect area{10, 10, client.x - 10, client.y - 10};
    if (area.IsEmpty())
        return;
    const BarGraphGeometry g = LayoutBarGraph(m_arElements, area, m_nDepth);
    dc.SetPen(*wxBLACK_PEN);
    // Starting at 1 joins each point to its predecessor and draws nothing for an empty frame.
    for (size_t i = 1; i < g.frame.size(); ++i)
        dc.DrawLine(P(g.frame[i - 1]), P(g.frame[i]));
    for (const auto& [from, to] : g.levels)
        dc.DrawLine(P(from), P(to));
    dc.SetFont(PaneTextFont(false, 8));
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Bar j takes its colour from element j, so the layout must keep the elements' order and yield
    // no more bars than elements.
    for (size_t j = 0; j < g.bars.size(); ++j) {
        const BarGeometry& bar = g.bars[j];
        const COLORREF colour = m_arElements[j].m_crColor;
        const KzRect& a = bar.back;
        const KzRect& f = bar.front;
        // Side face, top face, front face, then the black outline.
        dc.SetPen(wxPen(Shaded(colour)));
        // The slanted faces are filled by parallel lines from back to front, one per pixel of
        // height here and one per pixel of width for the top.
        for (int k = 0; k < f.Height(); ++k)
            dc.DrawLine(a.right, a.top + k, f.right, f.top + k);
        dc.SetPen(wxPen(ToWx(colour)));
        for (int k = 0; k < a.Width(); ++k)
            dc.DrawLine(a.left + k, a.top, f.left + k, f.top);
        dc.SetBrush(wxBrush(ToWx(colour)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(f.left, f.top, f.Width(), f.Height());
        // The outline comes after the fills, which would otherwise paint over it.
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(a.right, a.bottom, a.right, a.top);
        // DrawLine leaves out its end point, so the line runs to f.top - 1 to include the corner
        // pixel.
        dc.DrawLine(f.left, f.bottom, f.left, f.top - 1);
        dc.DrawLine(f.right, f.bottom, f.right, f.top - 1);
        dc.DrawLine(a.left, a.top, f.left, f.top);
        dc.DrawLine(a.right, a.top, f.right, f.top);
        dc.DrawLine(a.right, a.bottom, f.right, f.bottom);
        dc.DrawLine(a.left, a.top, a.right, a.top);
        dc.DrawLine(f.left, f.top, f.right, f.top);
        dc.DrawText(wxString::FromUTF8(bar.captionText), bar.caption.x, bar.caption.y);
    }
}
