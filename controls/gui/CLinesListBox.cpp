/*
 * Lists line styles as drawn samples: row n shows m_styles[n] in the shared colour and width, so
 * changing either repaints all rows.
 */
#include "CLinesListBox.h"

#include <wx/dc.h>

#include "LinePattern.h"

CLinesListBox::CLinesListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxVListBox(parent, id, pos, size)
{
    SetBackgroundColour(*wxWHITE);
}

void CLinesListBox::AddStyle(int style)
{
    // Adding a style moves the selection back to the first row; the check further down covers the
    // very first style.
    if (!m_styles.empty())
        SetSelection(0);
    m_styles.push_back(style);
    SetItemCount(m_styles.size());
    if (GetSelection() == wxNOT_FOUND)
        SetSelection(0);
}

int CLinesListBox::GetSelectedStyle() const
{
    const int row = GetSelection();
    // -1 stands for no selection.
    return row == wxNOT_FOUND ? -1 : m_styles[row];
}

void CLinesListBox::SetLineColor(const wxColour& colour)
{
    m_lineColor = colour;
    Refresh();
}

void CLinesListBox::SetLineWidth(int width)
{
    m_nLineWidth = width;
    Refresh();
}

void CLinesListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    dc.SetBrush(*wxWHITE_BRUSH);
    // Selection shows as a dark blue outline on white, so the line's own colour stays true.
    dc.SetPen(IsSelected(n) ? wxPen(wxColour(0, 0, 0xC0)) : *wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
}

void CLinesListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const int y = rect.y + rect.height / 2;
    dc.SetPen(wxPen(m_lineColor, m_nLineWidth));
    // A row from x 0 to 99 is drawn from 2 to 98, clear of the outline.
    for (const auto& [from, to] : LinePieces(m_styles[n], m_nLineWidth, rect.x + 2, rect.GetRight() - 1))
        dc.DrawLine(from, y, to, y);
}
