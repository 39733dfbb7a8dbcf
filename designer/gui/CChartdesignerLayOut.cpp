/*
 * Edits the geometry and colours of the active chart's wheel through LayoutPageRules. The
 * constructor builds three groups of controls, binds them and ends in RefreshControls, which loads
 * them all from the rules. Event handlers pass new values to the rules, then reload the controls
 * that depend on the change or restore a box whose change was refused. The transparent state is
 * read from the global g_bTransparentRings, not kept in the page.
 */
#include "CChartdesignerLayOut.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "CColourStrip.h"
#include "CWxDrawSurface.h"
#include "ColorTables.h"
#include "LayoutPageRules.h"
#include "PageButtons.h"
#include "CTrackLookButton.h"
#include "StandardMenu.h"
#include "WxColourRef.h"

namespace {

// Runs parallel to kTargetIds: entry t captions the radio button with id kTargetIds[t], and t is
// also the target number given to the rules. The texts are UTF-8 and need FromUTF8 because of the
// umlaut.
const char* const kTargetCaptions[6] = {"Zodiak",  "Grad",         "Häuser",
                                         "Aspekte", "Center Kreis", "Hintergrund"};

// Controls placed in the group take its GetStaticBox() as parent, not the page.
wxStaticBoxSizer* Group(wxWindow* parent, const char* title)
{
    return new wxStaticBoxSizer(wxVERTICAL, parent, wxString::FromUTF8(title));
}

// Sets the range before the position, so that the position is judged against the new bounds. The
// maximum is kept at least one above the minimum: a setting of 5 to 5 becomes 5 to 6, which avoids
// an empty range.
void SetSlider(wxSlider* slider, const SliderSetting& setting)
{
    slider->SetRange(setting.range.nMin, std::max(setting.range.nMin + 1, setting.range.nMax));
    slider->SetValue(setting.nPos);
}

}  // namespace

CChartdesignerLayOut::CChartdesignerLayOut(wxWindow* parent, LayoutPageRules& rules)
    : wxPanel(parent, wxID_ANY), m_rules(rules)
{
    auto* scale = Group(this, " Skala");
    auto* checks = new wxFlexGridSizer(2, 2, 12);
    for (const LayoutCheck& check : kLayoutChecks) {
        auto* box = new wxCheckBox(scale->GetStaticBox(), check.nId,
                                   wxString::FromUTF8(check.pszCaption));
        box->Bind(wxEVT_CHECKBOX, &CChartdesignerLayOut::OnCheck, this);
        // The map is keyed by the id that the rules also use, which lets RefreshControls ask for
        // the state of each box without knowing the boxes by name.
        m_checks[check.nId] = box;
        checks->Add(box);
    }
    scale->Add(checks, 0, wxALL, 4);
    // Builds one row of caption, slider and value label. Slider and label come in by reference, so
    // the call fills the page's member pointers. The range 0 to 10 and the text "Radius 000" are
    // placeholders until RefreshControls loads real values.
    auto addSlider = [&](wxStaticBoxSizer* group, int id, int labelId, const char* caption,
                         wxSlider*& slider, wxStaticText*& label) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, wxString::FromUTF8(caption)),
                 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        slider = new wxSlider(group->GetStaticBox(), id, 0, 0, 10);
        slider->Bind(wxEVT_SLIDER, &CChartdesignerLayOut::OnSlider, this);
        row->Add(slider, 1, wxEXPAND);
        label = new wxStaticText(group->GetStaticBox(), labelId, "Radius 000");
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        group->Add(row, 0, wxEXPAND);
    };
    addSlider(scale, ID_CENTRE, ID_CENTRE_LABEL, "Mittelkreis", m_pCentre, m_pCentreLabel);
    addSlider(scale, ID_ASPECT_CIRCLE, ID_ASPECT_LABEL, "Aspektkreis", m_pAspectCircle,
              m_pAspectLabel);
    auto* houses = Group(this, " Häuser");
    addSlider(houses, ID_HOUSE_NUMBERS, ID_HOUSE_LABEL, "Zahlen", m_pHouseNumbers, m_pHouseLabel);

    auto* colours = Group(this, " Farben");
    wxWindow* box = colours->GetStaticBox();
    colours->Add(new wxStaticText(box, wxID_ANY, "Vordergrund:"), 0, wxLEFT, 4);
    // The slider's positions 0 to 15 match the swatch indices of the strip below it, so the two
    // can exchange values directly.
    m_pScaleColour = new wxSlider(box, ID_SCALE_COLOUR, 12, 0, 15);
    m_pScaleColour->Bind(wxEVT_SLIDER, &CChartdesignerLayOut::OnSlider, this);
    colours->Add(m_pScaleColour, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    m_pStrip = new CColourStrip(box, ID_STRIP);
    colours->Add(m_pStrip, 0, wxLEFT | wxRIGHT, 8);
    auto* back = new wxBoxSizer(wxHORIZONTAL);
    back->Add(new wxStaticText(box, wxID_ANY, "Hintergrund:"), 0, wxALIGN_CENTER_VERTICAL);
    m_pTransparent = new wxCheckBox(box, ID_TRANSPARENT, "Transparent");
    m_pTransparent->Bind(wxEVT_CHECKBOX, &CChartdesignerLayOut::OnTransparent, this);
    back->Add(m_pTransparent, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 8);
    colours->Add(back, 0, wxALL, 4);
    auto* targets = new wxGridSizer(2, 2, 8);
    for (int t = 0; t < 6; ++t) {
        // Only the first button carries wxRB_GROUP, which joins the six into one group where
        // checking one clears the others.
        m_pTargets[t] = new wxRadioButton(box, kTargetIds[t], wxString::FromUTF8(kTargetCaptions[t]),
                                          wxDefaultPosition, wxDefaultSize, t == 0 ? wxRB_GROUP : 0);
        m_pTargets[t]->Bind(wxEVT_RADIOBUTTON, &CChartdesignerLayOut::OnTarget, this);
        targets->Add(m_pTargets[t]);
    }
    colours->Add(targets, 0, wxALL, 4);
    m_pColours = MakeColoursButton(box, ID_COLOURS);
    m_pStandard = MakeStandardButton(box, ID_STANDARD);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_pColours, 0, wxRIGHT, 2);
    buttons->Add(m_pStandard);
    colours->Add(buttons, 0, wxALL, 4);
    m_pColours->Bind(wxEVT_BUTTON, &CChartdesignerLayOut::OnColours, this);
    m_pStandard->Bind(wxEVT_BUTTON, &CChartdesignerLayOut::OnStandard, this);
    m_pStrip->SetOnPick([this](int swatch) {
        // A pick the rules accept moves the slider to the same index, so swatch 7 sets position 7.
        // A refused pick leaves slider and focus alone.
        if (m_rules.PickSwatch(swatch)) {
            m_pScaleColour->SetValue(swatch);
            m_pScaleColour->SetFocus();
        }
    });

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(scale, 0, wxEXPAND | wxALL, 2);
    page->Add(houses, 0, wxEXPAND | wxALL, 2);
    page->Add(colours, 1, wxEXPAND | wxALL, 2);
    SetSizer(page);
    // Needs every member pointer set, so it runs after all groups are built.
    RefreshControls();
}

// Reloads the house number slider alone, range and position. RefreshControls is the full reload.
void CChartdesignerLayOut::OnChartChanged()
{
    if (!m_rules.Chart())
        return;
    SetSlider(m_pHouseNumbers, m_rules.HouseNumberSlider());
}

void CChartdesignerLayOut::RefreshControls()
{
    // The rules refresh their own state first, and the controls are then read from it. If they
    // return false, no control is touched.
    if (!m_rules.RefreshControls())
        return;
    for (auto& [id, box] : m_checks) {
        box->SetValue(m_rules.IsChecked(id));
        box->Enable(m_rules.IsCheckEnabled(id));
    }
    SetSlider(m_pHouseNumbers, m_rules.HouseNumberSlider());
    SetSlider(m_pAspectCircle, m_rules.AspectCircleSlider());
    SetSlider(m_pCentre, m_rules.CentreCircleSlider());
    // A negative index means there is no position to show, and the slider stays where it was.
    if (m_rules.ScaleColourIndex() >= 0)
        m_pScaleColour->SetValue(m_rules.ScaleColourIndex());
    m_pHouseLabel->SetLabel(wxString::FromUTF8(m_rules.HouseNumberLabel()));
    m_pAspectLabel->SetLabel(wxString::FromUTF8(m_rules.AspectCircleLabel()));
    m_pCentreLabel->SetLabel(wxString::FromUTF8(m_rules.CentreCircleLabel()));
    m_pTransparent->SetValue(g_bTransparentRings != 0);
    RefreshRadios();
}

// Transparent rings leave only the background to colour. The button checked is the
// target "Farben" colours.
void CChartdesignerLayOut::RefreshRadios()
{
    const bool transparent = g_bTransparentRings != 0;
    // Stops before index 5, "Hintergrund", which therefore stays enabled in both states.
    for (int t = 0; t < 5; ++t)
        m_pTargets[t]->Enable(!transparent);
    // Target() must lie between 0 and 5. SetValue raises no radio event, so OnTarget is not run by
    // this.
    m_pTargets[m_rules.Target()]->SetValue(true);
}

void CChartdesignerLayOut::OnCheck(wxCommandEvent& event)
{
    // The houses-inside box is the one whose change reloads the whole page, including which boxes
    // are enabled. The others need nothing more once the rules have taken the value.
    if (m_rules.SetCheck(event.GetId(), event.IsChecked()) && event.GetId() == kCheckHousesInside)
        RefreshControls();
}

void CChartdesignerLayOut::OnSlider(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_HOUSE_NUMBERS:
        m_rules.MoveHouseNumbers(m_pHouseNumbers->GetValue());
        break;
    case ID_ASPECT_CIRCLE:
        // The sliders for the house numbers and the centre circle take their range and position
        // from the rules again once the aspect circle has moved.
        if (m_rules.MoveAspectCircle(m_pAspectCircle->GetValue())) {
            SetSlider(m_pHouseNumbers, m_rules.HouseNumberSlider());
            SetSlider(m_pCentre, m_rules.CentreCircleSlider());
        }
        break;
    case ID_CENTRE:
        m_rules.MoveCentreCircle(m_pCentre->GetValue());
        break;
    case ID_SCALE_COLOUR:
        m_rules.MoveScaleColour(m_pScaleColour->GetValue());
        break;
    }
    // All three labels are rewritten whichever slider moved, because a move of the aspect circle
    // can bring new values for the other two.
    m_pHouseLabel->SetLabel(wxString::FromUTF8(m_rules.HouseNumberLabel()));
    m_pAspectLabel->SetLabel(wxString::FromUTF8(m_rules.AspectCircleLabel()));
    m_pCentreLabel->SetLabel(wxString::FromUTF8(m_rules.CentreCircleLabel()));
}

void CChartdesignerLayOut::OnTarget(wxCommandEvent& event)
{
    // Turns the control id into a target number: id 1100 is found at t = 2, "Häuser". The
    // background goes its own way and takes the current state of the transparent box along.
    for (int t = 0; t < 6; ++t)
        if (event.GetId() == kTargetIds[t]) {
            if (t == kTargetBackground)
                m_rules.ChooseBackground(m_pTransparent->GetValue());
            else
                m_rules.SetTarget(t);
        }
}

void CChartdesignerLayOut::OnTransparent(wxCommandEvent&)
{
    // On success the radio buttons are enabled or disabled to match. On refusal the box has
    // already flipped on screen, so it is set back to the global state.
    if (m_rules.SetTransparent(m_pTransparent->GetValue()))
        RefreshRadios();
    else
        m_pTransparent->SetValue(g_bTransparentRings != 0);
}

void CChartdesignerLayOut::OnColours(wxCommandEvent&)
{
    if (!m_rules.Chart())
        return;
    wxColourData data;
    // The dialog opens on the colour of the current target. Cancelling it changes nothing.
    data.SetColour(CWxDrawSurface::ToWx(m_rules.TargetColour()));
    wxColourDialog dialog(this, &data);
    if (dialog.ShowModal() == wxID_OK)
        m_rules.ApplyColour(ToColorRef(dialog.GetColourData().GetColour()));
}

void CChartdesignerLayOut::OnStandard(wxCommandEvent&)
{
    // Only opens the menu. A reset chosen there reaches this page when CDesignerBar::ApplyCommand
    // succeeds and calls RefreshControls through ChartChanged.
    ShowStandardMenu(this, m_pStandard, StandardMenuKind::LayoutPage);
}
