#include "CChartDesignerRadixPlanet.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "CDesignerList.h"
#include "CGlyphStatic.h"
#include "CPlanet.h"
#include "CWxDrawSurface.h"
#include "ColorTables.h"
#include "DesignerIds.h"
#include "PlanetPageRules.h"
#include "StandardMenu.h"
#include "StringTable.h"
#include "WxColourRef.h"

namespace {

constexpr int kItemCount = 17;
constexpr int kMarkWidth = 15;

std::string BodyGlyph(int item)
{
    return item < 16 ? std::string(1, kBodyGlyphs[item]) : std::string();
}

wxString BodyName(int item)
{
    return wxString::FromUTF8(LoadKzString(item < 16 ? IDS_FIRST_BODY_NAME + item : IDS_ALL_BODIES));
}

}  // namespace

CChartDesignerRadixPlanet::CChartDesignerRadixPlanet(wxWindow* parent, PlanetPageRules& rules)
    : wxPanel(parent, wxID_ANY), m_rules(rules)
{
    m_pPreview = new CGlyphStatic(this, ID_PREVIEW, wxSize(-1, 86));
    m_pRadiusLabel = new wxStaticText(this, ID_RADIUS_LABEL, "Radius:");
    m_pSizeLabel = new wxStaticText(this, ID_SIZE_LABEL, wxString::FromUTF8("Größe:"));
    m_pRadius = new wxSlider(this, ID_RADIUS, 57, 32, 102);
    m_pSize = new wxSlider(this, ID_SIZE, 8, 1, 24);
    m_pList = new CDesignerList(this, ID_LIST, 20);
    m_pList->SetItemCount(kItemCount);
    // Stand where the hover buttons of the shared controls go.
    m_pColours = new wxButton(this, ID_COLOURS, "Farben");
    m_pStandard = new wxButton(this, ID_STANDARD, "Standard");

    auto* labels = new wxBoxSizer(wxHORIZONTAL);
    labels->Add(m_pRadiusLabel, 1, wxLEFT, 6);
    labels->Add(m_pSizeLabel, 1, wxLEFT, 6);
    auto* sliders = new wxBoxSizer(wxHORIZONTAL);
    sliders->Add(m_pRadius, 1, wxEXPAND);
    sliders->Add(m_pSize, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_pColours, 0, wxLEFT, 10);
    buttons->Add(m_pStandard, 0, wxLEFT, 2);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(m_pPreview, 0, wxEXPAND);
    page->Add(labels, 0, wxEXPAND | wxTOP, 4);
    page->Add(sliders, 0, wxEXPAND);
    page->Add(m_pList, 1, wxEXPAND);
    page->Add(buttons, 0, wxTOP | wxBOTTOM, 5);
    SetSizer(page);

    m_pList->SetDrawItem([this](wxDC& dc, const wxRect& r, int i) { DrawItem(dc, r, i); });
    m_pList->SetOnClick([this](int i, int x, int y) { OnListClick(i, x, y); });
    m_pRadius->Bind(wxEVT_SLIDER, &CChartDesignerRadixPlanet::OnSlider, this);
    m_pSize->Bind(wxEVT_SLIDER, &CChartDesignerRadixPlanet::OnSlider, this);
    m_pColours->Bind(wxEVT_BUTTON, &CChartDesignerRadixPlanet::OnColours, this);
    m_pStandard->Bind(wxEVT_BUTTON, &CChartDesignerRadixPlanet::OnStandard, this);
    RefreshControls();
}

void CChartDesignerRadixPlanet::OnChartChanged(bool refreshAll, bool secondChart)
{
    if (m_rules.ChartChanged(refreshAll, secondChart))
        RefreshControls();
    m_pList->Refresh();
}

void CChartDesignerRadixPlanet::RefreshControls()
{
    if (!m_rules.RefreshControls()) {
        m_pPreview->SetGlyph("", 0, g_crBackground);
        return;
    }
    const int s = m_rules.Selected();
    m_pPreview->SetGlyph(BodyGlyph(s), g_crPlanetColors[s], g_crBackground);
    const SliderSetting radius = m_rules.RadiusSlider();
    m_pRadius->SetRange(radius.range.nMin, radius.range.nMax);
    m_pRadius->SetValue(radius.nPos);
    const SliderSetting size = m_rules.SizeSlider();
    m_pSize->SetRange(size.range.nMin, size.range.nMax);
    m_pSize->SetValue(size.nPos);
    m_pList->SetSelection(s);
    UpdateLabels();
    m_pList->Refresh();
}

void CChartDesignerRadixPlanet::UpdateLabels()
{
    m_pRadiusLabel->SetLabel(wxString::FromUTF8(m_rules.RadiusLabel()));
    m_pSizeLabel->SetLabel(wxString::FromUTF8(m_rules.SizeLabel()));
}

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
        CDesignerList::DrawMark(m_pList, dc, x + 1, rect.y + 4, m_rules.IsShown(item, column));
        CDesignerList::DrawGlyph(dc, BodyGlyph(item), x + 20, rect.y + 1, g_crPlanetColors[item]);
        CDesignerList::DrawName(dc, BodyName(item), x + (item < 16 ? 42 : 20), rect.y + 2);
    }
}

void CChartDesignerRadixPlanet::OnListClick(int item, int x, int)
{
    const int half = m_pList->GetClientSize().x / 2;
    const int column = m_rules.HasSecondColumn() && x > half ? 1 : 0;
    const int inColumn = column == 1 ? x - half : x;
    bool done = m_rules.Select(item, column);
    if (done && inColumn > 0 && inColumn < kMarkWidth)
        m_rules.ToggleShown(item, column);
    if (done)
        RefreshControls();
}

void CChartDesignerRadixPlanet::OnSlider(wxCommandEvent& event)
{
    const bool done = event.GetId() == ID_RADIUS ? m_rules.MoveRadius(m_pRadius->GetValue())
                                                 : m_rules.MoveSize(m_pSize->GetValue());
    if (done)
        UpdateLabels();
}

void CChartDesignerRadixPlanet::OnColours(wxCommandEvent&)
{
    if (m_rules.Chart()) {
        wxColourData data;
        data.SetColour(CWxDrawSurface::ToWx(g_crPlanetColors[m_rules.Selected()]));
        wxColourDialog dialog(this, &data);
        if (dialog.ShowModal() == wxID_OK && m_rules.PickColour(ToColorRef(dialog.GetColourData().GetColour())))
            RefreshControls();
    }
    m_pList->SetFocus();
}

void CChartDesignerRadixPlanet::OnStandard(wxCommandEvent&)
{
    ShowStandardMenu(this, m_pStandard, StandardMenuKind::GlyphPage);
    m_pList->SetFocus();
}
