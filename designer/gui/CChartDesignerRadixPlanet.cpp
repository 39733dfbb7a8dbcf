/*
 * Connects the planets page's list, sliders and buttons to PlanetPageRules and shows the resulting
 * state. Events go to the rules first; when they report success, the page reads its controls or
 * labels back from them. List drawing and list clicks divide the width into the same columns, so a
 * change to one layout needs the matching change in the other.
 */
#include "CChartDesignerRadixPlanet.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "CTrackLookButton.h"
#include "CDesignerList.h"
#include "CGlyphStatic.h"
#include "GlyphPageControls.h"
#include "CPlanet.h"
#include "CWxDrawSurface.h"
#include "ColorTables.h"
#include "DesignerIds.h"
#include "PlanetPageRules.h"
#include "StandardMenu.h"
#include "StringTable.h"
#include "WxColourRef.h"

namespace {

// The 16 bodies and, as item 16, the all-bodies entry.
constexpr int kItemCount = 17;
constexpr int kMarkWidth = 15;

// Item 16 has no glyph, and the test keeps it from indexing the glyph table.
std::string BodyGlyph(int item)
{
    return item < 16 ? std::string(1, kBodyGlyphs[item]) : std::string();
}

wxString BodyName(int item)
{
    return wxString::FromUTF8(LoadKzString(item < 16 ? IDS_FIRST_BODY_NAME + item : IDS_ALL_BODIES));
}

}  // namespace

// The rules are held by reference and must outlive the page. The list's callbacks are set before
// the first RefreshControls, which already asks the list to redraw.
CChartDesignerRadixPlanet::CChartDesignerRadixPlanet(wxWindow* parent, PlanetPageRules& rules)
    : wxPanel(parent, wxID_ANY), m_rules(rules), m_c(this, {ID_PREVIEW, ID_RADIUS, ID_SIZE}, kItemCount)
{
    m_c.pList->SetDrawItem([this](wxDC& dc, const wxRect& r, int i) { DrawItem(dc, r, i); });
    m_c.pList->SetOnClick([this](int i, int x, int y) { OnListClick(i, x, y); });
    m_c.pRadius->Bind(wxEVT_SLIDER, &CChartDesignerRadixPlanet::OnSlider, this);
    m_c.pSize->Bind(wxEVT_SLIDER, &CChartDesignerRadixPlanet::OnSlider, this);
    m_c.pColours->Bind(wxEVT_BUTTON, &CChartDesignerRadixPlanet::OnColours, this);
    m_c.pStandard->Bind(wxEVT_BUTTON, &CChartDesignerRadixPlanet::OnStandard, this);
    RefreshControls();
}

// The rules must learn which chart is edited before the controls are loaded, since the slider
// values depend on it.
void CChartDesignerRadixPlanet::OnChartChanged(bool refreshAll, bool secondChart)
{
    m_rules.ChartChanged(refreshAll, secondChart);
    RefreshControls();
}

void CChartDesignerRadixPlanet::RefreshControls()
{
    if (!m_rules.RefreshControls()) {
        // No chart: nothing to show.
        m_c.pPreview->SetGlyph("", 0, g_crBackground);
        UpdateLabels();
        m_c.pList->Refresh();
        return;
    }
    const int s = m_rules.Selected();
    m_c.pPreview->SetGlyph(BodyGlyph(s), g_crPlanetColors[s], g_crBackground);
    m_c.SetSliders(m_rules.RadiusSlider(), m_rules.SizeSlider());
    m_c.pList->SetSelection(s);
    UpdateLabels();
    m_c.pList->Refresh();
}

void CChartDesignerRadixPlanet::UpdateLabels()
{
    m_c.SetLabels(m_rules.RadiusLabel(), m_rules.SizeLabel());
}

// With two columns in a width of 200, the second starts at 100, its mark at 101, its glyph at 120
// and its name at 142. The all-bodies name moves to 120, into the free glyph place.
void CChartDesignerRadixPlanet::DrawItem(wxDC& dc, const wxRect& rect, int item)
{
    if (!m_rules.Chart())
        return;
    const bool two = m_rules.HasSecondColumn();
    const int columnWidth = two ? rect.width / 2 : rect.width;
    for (int column = 0; column < (two ? 2 : 1); ++column) {
        if (!m_rules.HasEntry(item, column))
            continue;
        const int x = rect.x + column * columnWidth;
        m_c.pList->DrawMark(dc, x + 1, rect.y + 4, m_rules.IsShown(item, column));
        CDesignerList::DrawGlyph(dc, BodyGlyph(item), x + 20, rect.y + 1, g_crPlanetColors[item]);
        CDesignerList::DrawName(dc, BodyName(item), x + (item < 16 ? 42 : 20), rect.y + 2);
    }
}

// In a list 200 wide with two columns, x = 108 is column 1 at 8 within it, which lies on the mark
// and toggles it. Select comes first, so a click on the mark also selects the body and sets the
// slider base.
void CChartDesignerRadixPlanet::OnListClick(int item, int x, int)
{
    const int half = m_c.pList->GetClientSize().x / 2;
    const int column = m_rules.HasSecondColumn() && x > half ? 1 : 0;
    const int inColumn = column == 1 ? x - half : x;
    bool done = m_rules.Select(item, column);
    if (done && inColumn > 0 && inColumn < kMarkWidth)
        m_rules.ToggleShown(item, column);
    if (done)
        RefreshControls();
}

// Only the labels are renewed: the moved slider already stands at its position, and the rules have
// recorded it as the last one.
void CChartDesignerRadixPlanet::OnSlider(wxCommandEvent& event)
{
    const bool done = event.GetId() == ID_RADIUS ? m_rules.MoveRadius(m_c.pRadius->GetValue())
                                                 : m_rules.MoveSize(m_c.pSize->GetValue());
    if (done)
        UpdateLabels();
}

// The dialog opens on the selected body's colour, and cancelling changes nothing. Focus returns to
// the list in either case.
void CChartDesignerRadixPlanet::OnColours(wxCommandEvent&)
{
    if (m_rules.Chart()) {
        wxColourData data;
        data.SetColour(CWxDrawSurface::ToWx(g_crPlanetColors[m_rules.Selected()]));
        wxColourDialog dialog(this, &data);
        if (dialog.ShowModal() == wxID_OK && m_rules.PickColour(ToColorRef(dialog.GetColourData().GetColour())))
            RefreshControls();
    }
    m_c.pList->SetFocus();
}

void CChartDesignerRadixPlanet::OnStandard(wxCommandEvent&)
{
    ShowStandardMenu(this, m_c.pStandard, StandardMenuKind::GlyphPage);
    m_c.pList->SetFocus();
}
