/*
 * Lets the user pick a zodiac sign and change its colour, the ring's radius and size, and the
 * pictures setting. The common controls sit in m_c, and this page adds the pictures box and the
 * wiring. Handlers pass input to ZodiacPageRules and then refresh just the preview, list or labels
 * affected. Colours and the pictures flag are read from globals, so a repaint is enough to show a
 * change.
 */
#include "CChartdesignerZodiak.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "CTrackLookButton.h"
#include "CDesignerList.h"
#include "CGlyphStatic.h"
#include "GlyphPageControls.h"
#include "CKosmos.h"
#include "CWxDrawSurface.h"
#include "ColorTables.h"
#include "DesignerIds.h"
#include "StandardMenu.h"
#include "StringTable.h"
#include "WxColourRef.h"
#include "ZodiacPageRules.h"

namespace {

// The glyph helpers take a string, so the single character is wrapped in one of length 1.
std::string SignGlyph(int sign) { return std::string(1, CKosmos::GetSignGlyphChar(sign)); }

}  // namespace

CChartdesignerZodiak::CChartdesignerZodiak(wxWindow* parent, ZodiacPageRules& rules)
    : wxPanel(parent, wxID_ANY), m_rules(rules), m_c(this, {ID_PREVIEW, ID_RADIUS, ID_SIZE}, 12)
{
    m_pPictures = new wxCheckBox(this, ID_PICTURES, "Tierkreis - Bilder");
    m_c.pButtons->Add(m_pPictures, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 8);
    // The box joins a button row that m_c has already built, so the sizers must be run again to
    // give it a place.
    Layout();

    m_c.pList->SetDrawItem([this](wxDC& dc, const wxRect& r, int k) { DrawItem(dc, r, k); });
    m_c.pList->Bind(wxEVT_LISTBOX, &CChartdesignerZodiak::OnSelect, this);
    m_pPictures->Bind(wxEVT_CHECKBOX, &CChartdesignerZodiak::OnPictures, this);
    m_c.pRadius->Bind(wxEVT_SLIDER, &CChartdesignerZodiak::OnSlider, this);
    m_c.pSize->Bind(wxEVT_SLIDER, &CChartdesignerZodiak::OnSlider, this);
    m_c.pColours->Bind(wxEVT_BUTTON, &CChartdesignerZodiak::OnColours, this);
    m_c.pStandard->Bind(wxEVT_BUTTON, &CChartdesignerZodiak::OnStandard, this);
    OnChartChanged();
}

// CDesignerBar passes false when the user merely switches tabs, which spares the list a repaint,
// and true when the chart changed. Selection, sliders and labels are reloaded either way.
void CChartdesignerZodiak::OnChartChanged(bool repaintList)
{
    if (repaintList)
        m_c.pList->Refresh();
    // Without a chart the preview goes blank and the labels are still updated, but the selection,
    // sliders and pictures box keep their state.
    if (!m_rules.Chart()) {
        RefreshPreview();
        UpdateLabels();
        return;
    }
    m_c.pList->SetSelection(m_rules.Selected());
    m_c.SetSliders(m_rules.RadiusSlider(), m_rules.SizeSlider());
    m_pPictures->SetValue(g_bZodiacPictures != 0);
    RefreshPreview();
    UpdateLabels();
}

void CChartdesignerZodiak::RefreshPreview()
{
    // The colour is looked up even without a chart, so Selected() must be a valid sign index at
    // all times.
    const int sign = m_rules.Selected();
    m_c.pPreview->SetGlyph(m_rules.Chart() ? SignGlyph(sign) : "", g_crSignColors[sign],
                         g_crBackground);
}

void CChartdesignerZodiak::UpdateLabels()
{
    m_c.SetLabels(m_rules.RadiusLabel(), m_rules.SizeLabel());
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
    // A new selection changes neither radius nor size label here, only the large glyph.
    if (m_rules.Select(m_c.pList->GetSelection()))
        RefreshPreview();
}

void CChartdesignerZodiak::OnPictures(wxCommandEvent&)
{
    if (m_rules.SetPictures(m_pPictures->GetValue())) {
        RefreshPreview();
        m_c.pList->Refresh();
    } else {
        // The click has already flipped the box, so a refusal puts it back to the stored flag.
        m_pPictures->SetValue(g_bZodiacPictures != 0);
    }
}

void CChartdesignerZodiak::OnSlider(wxCommandEvent& event)
{
    if (event.GetId() == ID_RADIUS)
        m_rules.MoveRadius(m_c.pRadius->GetValue());
    else
        m_rules.MoveSize(m_c.pSize->GetValue());
    // The labels come from the rules rather than the slider positions, so they show the value the
    // rules hold after the move.
    UpdateLabels();
}

void CChartdesignerZodiak::OnColours(wxCommandEvent&)
{
    if (!m_rules.Chart())
        return;
    wxColourData data;
    data.SetColour(CWxDrawSurface::ToWx(g_crSignColors[m_rules.Selected()]));
    wxColourDialog dialog(this, &data);
    // The order of the two conditions matters: PickColour runs only after OK, so cancelling leaves
    // the sign's colour as it was.
    if (dialog.ShowModal() == wxID_OK &&
        m_rules.PickColour(ToColorRef(dialog.GetColourData().GetColour()))) {
        RefreshPreview();
        m_c.pList->Refresh();
    }
    // Reached after OK and after cancelling alike.
    m_c.pPreview->SetFocus();
}

void CChartdesignerZodiak::OnStandard(wxCommandEvent&)
{
    ShowStandardMenu(this, m_c.pStandard, StandardMenuKind::GlyphPage);
}
