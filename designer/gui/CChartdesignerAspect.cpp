/*
 * Shows and edits the aspects of the active chart, going through AspectPageRules for each change.
 * The constructor builds the controls, wires their events and loads them once. After that a click,
 * swatch pick, slider move or reset first asks the rules, and the page redraws only when they
 * report success. OnChartChanged is the full reload, while RefreshPreviews redraws just the large
 * glyph and the line sample. The rules are held by reference and must outlive the page.
 */
#include "CChartdesignerAspect.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/slider.h>

#include "AspectPageRules.h"
#include "CAspectStyleStatic.h"
#include "CColourStrip.h"
#include "CDesignerList.h"
#include "CGlyphStatic.h"
#include "CTrackLookButton.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "DesignerIds.h"
#include "PageButtons.h"
#include "StringTable.h"
#include "WxColourRef.h"

namespace {

constexpr int kAspectCount = 11;
constexpr int kMarkColumn = 15;  // a click left of this toggles the aspect

}  // namespace

CChartdesignerAspect::CChartdesignerAspect(wxWindow* parent, AspectPageRules& rules)
    : wxPanel(parent, wxID_ANY), m_rules(rules)
{
    m_pPreview = new CGlyphStatic(this, ID_PREVIEW, wxSize(-1, 86));
    m_pStyle = new wxSlider(this, ID_STYLE, 0, 0, 3, wxDefaultPosition, wxSize(-1, 48),
                            wxSL_VERTICAL);
    m_pLine = new CAspectStyleStatic(this, ID_LINE);
    m_pWidth = new wxSlider(this, ID_WIDTH, 0, 0, 3, wxDefaultPosition, wxSize(-1, 48),
                            wxSL_VERTICAL);
    m_pList = new CDesignerList(this, ID_LIST, 20);
    m_pList->SetItemCount(kAspectCount);
    m_pStandard = MakeStandardButton(this, ID_STANDARD);
    m_pStrip = new CColourStrip(this, ID_STRIP);

    auto* lineRow = new wxBoxSizer(wxHORIZONTAL);
    lineRow->Add(m_pStyle, 0, wxEXPAND);
    lineRow->Add(m_pLine, 1, wxEXPAND);
    lineRow->Add(m_pWidth, 0, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_pStandard, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 10);
    buttons->Add(m_pStrip, 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 4);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(m_pPreview, 0, wxEXPAND);
    page->Add(lineRow, 0, wxEXPAND);
    page->Add(m_pList, 1, wxEXPAND);
    page->Add(buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    SetSizer(page);

    // The list stores these callbacks with a captured this, so drawing and clicks end up in the
    // page's own methods.
    m_pList->SetDrawItem([this](wxDC& dc, const wxRect& r, int k) { DrawItem(dc, r, k); });
    m_pList->SetOnClick([this](int k, int x, int y) { OnListClick(k, x, y); });
    m_pStrip->SetOnPick([this](int swatch) {
        if (m_rules.PickSwatch(swatch))
            OnChartChanged();
    });
    m_pStyle->Bind(wxEVT_SLIDER, &CChartdesignerAspect::OnSlider, this);
    m_pWidth->Bind(wxEVT_SLIDER, &CChartdesignerAspect::OnSlider, this);
    m_pStandard->Bind(wxEVT_BUTTON, &CChartdesignerAspect::OnStandard, this);
    // The first load comes last because it touches the preview, sliders, line sample and list
    // created above.
    OnChartChanged();
}

void CChartdesignerAspect::OnChartChanged()
{
    // Without a chart the glyph is blanked and the list repainted. Its 11 rows remain, but
    // DrawItem leaves them empty. The sliders and the line sample keep what they last showed.
    if (!m_rules.Chart()) {
        m_pPreview->SetGlyph("", 0, g_crBackground);
        m_pList->Refresh();
        return;
    }
    m_pStyle->SetValue(m_rules.StyleSlider().nPos);
    m_pWidth->SetValue(m_rules.WidthSlider().nPos);
    m_pList->SetSelection(m_rules.Selected());
    RefreshPreviews();
    m_pList->Refresh();
}

void CChartdesignerAspect::RefreshPreviews()
{
    CChartDocument* chart = m_rules.Chart();
    if (!chart)
        return;
    // The selected aspect indexes the glyph strings, the colours and the chart's style and width
    // arrays alike, so aspect 3 takes string IDS_FIRST_ASPECT_GLYPH + 3 and g_crAspectColors[3].
    const int d = m_rules.Selected();
    m_pPreview->SetGlyph(LoadKzString(IDS_FIRST_ASPECT_GLYPH + d), g_crAspectColors[d],
                         g_crBackground);
    // The sample's ground is the chart background when the rings are transparent, and the system
    // window colour otherwise.
    const COLORREF back = g_bTransparentRings
                              ? g_crBackground
                              : SystemWindowColour();
    m_pLine->SetLine(chart->m_pLayOut->m_nAspectStyle[d], chart->m_pLayOut->m_nAspectWidth[d],
                     g_crAspectColors[d], back);
}

void CChartdesignerAspect::DrawItem(wxDC& dc, const wxRect& rect, int aspect)
{
    if (!m_rules.Chart())
        return;
    m_pList->DrawMark(dc, rect.x + 1, rect.y + 4, m_rules.IsShown(aspect));
    CDesignerList::DrawGlyph(dc, LoadKzString(IDS_FIRST_ASPECT_GLYPH + aspect), rect.x + 20,
                             rect.y + 1, g_crAspectColors[aspect]);
    CDesignerList::DrawName(dc, wxString::FromUTF8(LoadKzString(IDS_FIRST_ASPECT_NAME + aspect)),
                            rect.x + 42, rect.y + 2);
}

void CChartdesignerAspect::OnListClick(int aspect, int x, int)
{
    // The mark is drawn from x 1 and is 12 wide, so a click at x 8 counts as a toggle, while one
    // at x 20, where the glyph starts, passes false.
    if (m_rules.Click(aspect, x > 0 && x < kMarkColumn))
        OnChartChanged();
}

void CChartdesignerAspect::OnSlider(wxCommandEvent& event)
{
    // Both sliders share this handler, and an id other than ID_STYLE is taken as the width. Only
    // the previews follow, since the list rows show neither style nor width.
    const bool done = event.GetId() == ID_STYLE ? m_rules.MoveStyle(m_pStyle->GetValue())
                                                : m_rules.MoveWidth(m_pWidth->GetValue());
    if (done)
        RefreshPreviews();
}

void CChartdesignerAspect::OnStandard(wxCommandEvent&)
{
    if (m_rules.Reset())
        OnChartChanged();
    // The list gets the focus back whether or not the reset acted.
    m_pList->SetFocus();
}
