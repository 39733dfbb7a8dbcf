/*
 * Turns mouse clicks on a grid of square cells into search criteria and paints the criteria back
 * as glyphs. The mouse handlers divide the pointer position by the cell side to get column and
 * row, write to the StatisticCriteria object shared with the owner, then call Changed, which
 * repaints and tells the owner. The grid keeps no copy of the criteria: painting, clicks and tips
 * read mode and values from that object afresh. Cell side and window size are fitted to the mode
 * only in Reset, so Reset must follow a change of mode.
 */
#include "StatisticGrid.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/tooltip.h>

#include "CKosmos.h"
#include "ColorTables.h"
#include "CPlanet.h"
#include "CommandIds.h"
#include "FormatText.h"
#include "PaneDrawing.h"
#include "StatisticCriteria.h"
#include "StringTable.h"

namespace {

constexpr unsigned kBodyNames = 193;    // "Sonne" ..
constexpr unsigned kHouseNames = 139;   // "1. Haus" .. at 140
constexpr unsigned kSignNames = 151;    // "Widder" .. at 152
constexpr unsigned kAspectNames = 606;  // "Konjunktion" ..
// Names and glyphs are both indexed by the aspect number 0..10, in the order of the menu below:
// aspect 2 has its name at 608 and its glyph at 619.
constexpr unsigned kAspectGlyphs = 617;
// Menu of the aspect cells: "Konjunktionen" .. "Biquintil", commands 32835 ...
constexpr const char* kAspectMenu[] = {"Konjunktionen", "Oppositionen", "Quadrate", "Trigone",
                                       "Sextile", "Halbsextile", "Quincunx", "Halb-Quadrate",
                                       "Anderthalbquadrate", "Quintile", "Biquintil"};
// Entry k belongs to menu text k, and k itself is the aspect number stored. The commands are not
// consecutive, so the handler looks k up instead of subtracting a base; both arrays must keep the
// same order and length.
constexpr int kAspectCommands[] = {32835, 32905, 32837, 32838, 32839, 32840, 32906, 32907, 32908, 32844, 32845};
// A light cell in every theme: a dark theme's tip colour would hide the glyphs.
const wxColour kCellColour(255, 255, 225);
const wxColour kSelectedRowColour(255, 236, 170);

}  // namespace

CStatistikGrid::CStatistikGrid(wxWindow* parent, StatisticCriteria& criteria)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      m_criteria(criteria),
      m_nCell(parent->FromDIP(18))
{
    // wxAutoBufferedPaintDC requires this style; it also keeps the system from erasing the
    // background before OnPaint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CStatistikGrid::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CStatistikGrid::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CStatistikGrid::OnRightDown, this);
    Bind(wxEVT_MOTION, &CStatistikGrid::OnMotion, this);
    for (int command : kAspectCommands)
        Bind(wxEVT_MENU, &CStatistikGrid::OnAspectMenu, this, ToWxId(command));
    Reset();
}

int CStatistikGrid::BodyRows() const
{
    switch (m_criteria.GetMode()) {
    case StatisticCriteria::kHouse: return StatisticCriteria::kHouseBodies;
    default: return StatisticCriteria::kBodies;
    }
}

// House and sign grids end with their header row.
int CStatistikGrid::Rows() const { return BodyRows() + (m_criteria.GetMode() == StatisticCriteria::kAspect ? 0 : 1); }

void CStatistikGrid::Reset()
{
    m_nSelectedRow = -1;
    // The triangle of pairs is 16 cells and a glyph wide: smaller cells keep it as wide
    // as the twelve houses or signs.
    const bool aspects = m_criteria.GetMode() == StatisticCriteria::kAspect;
    m_nCell = GetParent()->FromDIP(aspects ? 15 : 18);
    // House and sign grids have the body's glyph in column 0, cells in 1..12 and one spare column:
    // 14 * 18 = 252 against 17 * 15 = 255 for the aspects, before scaling. The 2 extra pixels
    // leave room for the bottom border, which lies at y = m_nCell * Rows().
    const wxSize size(m_nCell * (aspects ? 17 : 14), m_nCell * Rows() + 2);
    SetMinSize(size);
    SetSize(size);
    UnsetToolTip();
    Refresh();
}

wxPoint CStatistikGrid::CellCentre(int column, int row) const
{
    // With a cell of 18 pixels, column 3 and row 2 give (63, 45). Nothing is checked against the
    // grid's bounds.
    return wxPoint(column * m_nCell + m_nCell / 2, row * m_nCell + m_nCell / 2);
}

void CStatistikGrid::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (int row = 0; row < Rows(); ++row) {
        if (m_criteria.GetMode() == StatisticCriteria::kAspect)
            DrawAspectRow(dc, row);
        else if (row < BodyRows())
            DrawBodyRow(dc, row);
        else
            DrawHeaderRow(dc, row);
    }
}

void CStatistikGrid::DrawBodyRow(wxDC& dc, int row)
{
    const int c = m_nCell, y = row * c;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(wxBrush(row == m_nSelectedRow ? kSelectedRowColour : kCellColour));
    // Each rectangle is one pixel larger than the cell pitch, so neighbours share a border line
    // instead of showing a double one.
    for (int col = 1; col <= 12; ++col)
        dc.DrawRectangle(col * c, y, c + 1, c + 1);
    const std::string glyph(1, kBodyGlyphs[row]);
    DrawPaneGlyphs(dc, glyph, 2, y + 1, g_crPlanetColors[row], c - 2);
    // Houses are stored as 1..12 with 0 for none, signs as 0..11 with -1 for none. Adding 1 to the
    // sign brings both to the column number, and "none" becomes 0, which the test below leaves
    // undrawn.
    const int chosen = m_criteria.GetMode() == StatisticCriteria::kHouse ? m_criteria.GetHouse(row)
                                                                         : m_criteria.GetSign(row) + 1;
    if (chosen >= 1 && chosen <= 12)
        DrawPaneGlyphs(dc, glyph, chosen * c + 2, y + 1, g_crPlanetColors[row], c - 2);
}

void CStatistikGrid::DrawHeaderRow(wxDC& dc, int row)
{
    const int c = m_nCell, y = row * c;
    dc.SetFont(PaneTextFont(false, 7));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    for (int n = 1; n <= 12; ++n) {
        if (m_criteria.GetMode() == StatisticCriteria::kHouse)
            dc.DrawText(wxString::Format("%d", n), n * c + 2, y + 2);
        else
            DrawPaneGlyphs(dc, std::string(1, CKosmos::GetSignGlyphChar(n - 1)), n * c + 2, y + 1,
                           g_crSignColors[n - 1], c - 2);
    }
}

void CStatistikGrid::DrawAspectRow(wxDC& dc, int row)
{
    const int c = m_nCell, y = row * c;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(wxBrush(kCellColour));
    // Row r has cells for columns 0..r-1 and then its own glyph on the diagonal, so each pair
    // appears once, with the lower body number as the column. Row 0 is a glyph alone. A column's
    // body is read from the glyph at its top.
    for (int col = 0; col < row; ++col) {
        dc.DrawRectangle(col * c, y, c + 1, c + 1);
        const int aspect = m_criteria.GetAspect(col, row);
        if (aspect >= 0)
            DrawPaneGlyphs(dc, LoadKzString(kAspectGlyphs + aspect), col * c + 2, y + 1, g_crAspectColors[aspect],
                           c - 2);
    }
    DrawPaneGlyphs(dc, std::string(1, kBodyGlyphs[row]), row * c + 2, y + 1, g_crPlanetColors[row], c - 2);
}

void CStatistikGrid::OnLeftDown(wxMouseEvent& event)
{
    const int col = event.GetX() / m_nCell, row = event.GetY() / m_nCell;
    if (m_criteria.GetMode() == StatisticCriteria::kAspect) {
        // Leaves only the cells left of the diagonal; the glyphs themselves take no click.
        if (row >= StatisticCriteria::kBodies || col >= row)
            return;
        // Must be set before the menu opens: the command event carries only the command, and
        // OnAspectMenu takes the pair from here.
        m_menuCell = wxPoint(col, row);
        wxMenu menu;
        for (int k = 0; k < 11; ++k)
            menu.Append(ToWxId(kAspectCommands[k]), wxString::FromUTF8(kAspectMenu[k]));
        PopupMenu(&menu, event.GetPosition());
        return;
    }
    if (col < 1 || col > 12 || row >= BodyRows())
        return;
    if (m_criteria.GetMode() == StatisticCriteria::kHouse)
        m_criteria.SetHouse(row, col);
    else
        m_criteria.SetSign(row, col - 1);
    // Set before the callbacks run, because the owner's m_onRowChosen handler reads SelectedRow()
    // to mark the body in the chart.
    m_nSelectedRow = row;
    Changed();
    if (m_onRowChosen)
        m_onRowChosen(row);
}

void CStatistikGrid::OnRightDown(wxMouseEvent& event)
{
    const int col = event.GetX() / m_nCell, row = event.GetY() / m_nCell;
    if (m_criteria.GetMode() == StatisticCriteria::kAspect) {
        // The cell's aspect is marked in the chart; an empty cell marks nothing.
        if (row < StatisticCriteria::kBodies && col < row && m_criteria.GetAspect(col, row) >= 0 && m_onAspectChosen)
            m_onAspectChosen(col, row, m_criteria.GetAspect(col, row));
        return;
    }
    // The column only has to lie within 1..12: a right click in any cell of the row clears the
    // body's criterion, not just one on the chosen cell.
    if (col < 1 || col > 12 || row >= BodyRows())
        return;
    if (m_criteria.GetMode() == StatisticCriteria::kHouse)
        m_criteria.SetHouse(row, 0);
    else
        m_criteria.SetSign(row, -1);
    m_nSelectedRow = -1;
    // The tip names the criterion just removed, and OnMotion would not replace it until the
    // pointer moves.
    UnsetToolTip();
    Changed();
}

void CStatistikGrid::OnAspectMenu(wxCommandEvent& event)
{
    // Stores the pair as (column, row), so the first body is always the lower number, as GetAspect
    // is asked elsewhere in the grid. Closing the menu without a choice sends no command and
    // leaves the cell as it was.
    for (int k = 0; k < 11; ++k)
        if (event.GetId() == ToWxId(kAspectCommands[k]))
            m_criteria.SetAspect(m_menuCell.x, m_menuCell.y, k);
    Changed();
}

// Over a chosen cell the pointer is a hand and the tip names the criterion.
void CStatistikGrid::OnMotion(wxMouseEvent& event)
{
    const int col = event.GetX() / m_nCell, row = event.GetY() / m_nCell;
    std::string tip;
    // The tip stays empty outside the body rows and over cells without a criterion; an empty tip
    // below also means the normal pointer. Body 0 in house 1 gives "Sonne 1. Haus", string 193
    // followed by string 140.
    if (row < BodyRows()) {
        const std::string body = LoadKzString(kBodyNames + row);
        switch (m_criteria.GetMode()) {
        case StatisticCriteria::kHouse:
            if (col >= 1 && col <= 12 && m_criteria.GetHouse(row) == col)
                tip = body + " " + LoadKzString(kHouseNames + col);
            break;
        case StatisticCriteria::kSign:
            if (col >= 1 && col <= 12 && m_criteria.GetSign(row) == col - 1)
                tip = body + " " + LoadKzString(kSignNames + col);
            break;
        default:
            if (col < row && m_criteria.GetAspect(col, row) >= 0)
                tip = FormatText("%s   %s - %s", LoadKzString(kAspectNames + m_criteria.GetAspect(col, row)),
                                 LoadKzString(kBodyNames + col), body);
            break;
        }
    }
    SetCursor(tip.empty() ? wxNullCursor : wxCursor(wxCURSOR_HAND));
    if (tip.empty())
        UnsetToolTip();
    else if (!GetToolTip() || GetToolTip()->GetTip() != wxString::FromUTF8(tip))
        SetToolTip(wxString::FromUTF8(tip));
    event.Skip();
}

void CStatistikGrid::Changed()
{
    // Refresh only queues the repaint, so m_onChanged runs before the new state is on screen.
    // Reset does not come through here: the owner is not told of it.
    Refresh();
    if (m_onChanged)
        m_onChanged();
}
