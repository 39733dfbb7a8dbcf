#include "CChartdesignerZodiak.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "CDesignerList.h"
#include "CGlyphStatic.h"
#include "CKosmos.h"
#include "CWxDrawSurface.h"
#include "ColorTables.h"
#include "DesignerIds.h"
#include "StandardMenu.h"
#include "StringTable.h"
#include "WxColourRef.h"
#include "ZodiacPageRules.h"

namespace {

std::string SignGlyph(int sign) { return std::string(1, CKosmos::GetSignGlyphChar(sign)); }

}  // namespace

CChartdesignerZodiak::CChartdesignerZodiak(wxWindow* parent, ZodiacPageRules& rules)
    : wxPanel(parent, wxID_ANY), m_rules(rules)
{
    m_pPreview = new CGlyphStatic(this, ID_PREVIEW, wxSize(-1, 86));
    m_pRadiusLabel = new wxStaticText(this, ID_RADIUS_LABEL, "Radius:");
    m_pSizeLabel = new wxStaticText(this, ID_SIZE_LABEL, wxString::FromUTF8("Größe:"));
    m_pRadius = new wxSlider(this, ID_RADIUS, 76, 32, 102);
    m_pSize = new wxSlider(this, ID_SIZE, 10, 8, 60);
    m_pList = new CDesignerList(this, ID_LIST, 20);
    m_pList->SetItemCount(12);
    // Stand where the hover buttons of the shared controls go.
    m_pColours = new wxButton(this, ID_COLOURS, "Farben");
    m_pStandard = new wxButton(this, ID_STANDARD, "Standard");
    m_pPictures = new wxCheckBox(this, ID_PICTURES, "Tierkreis - Bilder");

    auto* labels = new wxBoxSizer(wxHORIZONTAL);
    labels->Add(m_pRadiusLabel, 1, wxLEFT, 6);
    labels->Add(m_pSizeLabel, 1, wxLEFT, 6);
    auto* sliders = new wxBoxSizer(wxHORIZONTAL);
    sliders->Add(m_pRadius, 1, wxEXPAND);
    sliders->Add(m_pSize, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_pColours, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 4);
    buttons->Add(m_pStandard, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 2);
    buttons->Add(m_pPictures, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 8);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(m_pPreview, 0, wxEXPAND);
    page->Add(labels, 0, wxEXPAND | wxTOP, 4);
    page->Add(sliders, 0, wxEXPAND);
    page->Add(m_pList, 1, wxEXPAND);
    page->Add(buttons, 0, wxTOP | wxBOTTOM, 5);
    SetSizer(page);

    m_pList->SetDrawItem([this](wxDC& dc, const wxRect& r, int k) { DrawItem(dc, r, k); });
    m_pList->Bind(wxEVT_LISTBOX, &CChartdesignerZodiak::OnSelect, this);
    m_pPictures->Bind(wxEVT_CHECKBOX, &CChartdesignerZodiak::OnPictures, this);
    m_pRadius->Bind(wxEVT_SLIDER, &CChartdesignerZodiak::OnSlider, this);
    m_pSize->Bind(wxEVT_SLIDER, &CChartdesignerZodiak::OnSlider, this);
    m_pColours->Bind(wxEVT_BUTTON, &CChartdesignerZodiak::OnColours, this);
    m_pStandard->Bind(wxEVT_BUTTON, &CChartdesignerZodiak::OnStandard, this);
    OnChartChanged();
}

void CChartdesignerZodiak::OnChartChanged(bool repaintList)
{
    if (repaintList)
        m_pList->Refresh();
    if (!m_rules.Chart())
        return;
    m_pList->SetSelection(m_rules.Selected());
    const SliderSetting radius = m_rules.RadiusSlider();
    m_pRadius->SetRange(radius.range.nMin, radius.range.nMax);
    m_pRadius->SetValue(radius.nPos);
    const SliderSetting size = m_rules.SizeSlider();
    m_pSize->SetRange(size.range.nMin, size.range.nMax);
    m_pSize->SetValue(size.nPos);
    m_pPictures->SetValue(g_bZodiacPictures != 0);
    RefreshPreview();
    UpdateLabels();
}

void CChartdesignerZodiak::RefreshPreview()
{
    const int sign = m_rules.Selected();
    m_pPreview->SetGlyph(m_rules.Chart() ? SignGlyph(sign) : "", g_crSignColors[sign],
                         g_crBackground);
}

void CChartdesignerZodiak::UpdateLabels()
{
    m_pRadiusLabel->SetLabel(wxString::FromUTF8(m_rules.RadiusLabel()));
    m_pSizeLabel->SetLabel(wxString::FromUTF8(m_rules.SizeLabel()));
}

void CChartdesignerZodiak::DrawItem(wxDC& dc, const wxRect& rect, int sign)
{
    if (!m_rules.Chart())
        return;
    CDesignerList::DrawGlyph(dc, SignGlyph(sign), rect.x + 5, rect.y + 1, g_crSignColors[sign]);
    CDesignerList::DrawName(dc, wxString::FromUTF8(LoadKzString(IDS_FIRST_SIGN_NAME + sign)),
                            rect.x + 30, rect.y + 2);
}

void CChartdesignerZodiak::OnSelect(wxCommandEvent&)
{
    if (m_rules.Select(m_pList->GetSelection()))
        RefreshPreview();
}

void CChartdesignerZodiak::OnPictures(wxCommandEvent&)
{
    if (m_rules.SetPictures(m_pPictures->GetValue())) {
        RefreshPreview();
        m_pList->Refresh();
    } else {
        m_pPictures->SetValue(g_bZodiacPictures != 0);
    }
}

void CChartdesignerZodiak::OnSlider(wxCommandEvent& event)
{
    if (event.GetId() == ID_RADIUS)
        m_rules.MoveRadius(m_pRadius->GetValue());
    else
        m_rules.MoveSize(m_pSize->GetValue());
    UpdateLabels();
}

void CChartdesignerZodiak::OnColours(wxCommandEvent&)
{
    if (!m_rules.Chart())
        return;
    wxColourData data;
    data.SetColour(CWxDrawSurface::ToWx(g_crSignColors[m_rules.Selected()]));
    wxColourDialog dialog(this, &data);
    if (dialog.ShowModal() == wxID_OK &&
        m_rules.PickColour(ToColorRef(dialog.GetColourData().GetColour()))) {
        RefreshPreview();
        m_pList->Refresh();
    }
    m_pPreview->SetFocus();
}

void CChartdesignerZodiak::OnStandard(wxCommandEvent&)
{
    ShowStandardMenu(this, m_pStandard, StandardMenuKind::GlyphPage);
}
