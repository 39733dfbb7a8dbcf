/*
 * Builds the modal print-option dialog from wx controls and keeps them in step with an options
 * model. The saved word for the dialog kind is loaded into the model first, then the controls are
 * built from its state. A click on a box or a colour button changes the model, and the boxes,
 * colour buttons and OK button are then set again from it; the sliders only write their value into
 * it. OK saves the confirmed word under the kind's value name, and the function that ran the
 * dialog then hands that word to the next printout.
 */
#include "CPrintDialogTemplate.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "ChartKind.h"

// An empty prefix falls back to "Drucken - ", so a kind name of "Radix" gives the caption "Drucken
// - Radix".
CPrintDialogTemplate::CPrintDialogTemplate(wxWindow* parent, UINT chartKind, const PrintDialogKind& kind,
                                           const wxString& captionPrefix, const wxString& kindName)
    : wxDialog(parent, wxID_ANY, (captionPrefix.empty() ? wxString::FromUTF8("Drucken - ") : captionPrefix) + kindName),
      m_model(chartKind, kind),
      m_kind(kind)
{
    // Must come before the controls are built: AddBox asks the model which boxes are shown, and
    // the sliders take their starting values from it.
    m_model.Open(LoadPrintDialogOptions(kind.valueName));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(BuildSections(chartKind), 1, wxEXPAND | wxALL, 8);
    columns->Add(BuildPrintSide(), 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(columns);

    // Checkbox events travel up from the static boxes to the dialog, so one handler serves all the
    // boxes.
    Bind(wxEVT_CHECKBOX, &CPrintDialogTemplate::OnBox, this);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) {
        m_model.SetColour(event.GetId() == kIdColour);
        ShowModel();
    });
    m_pSize->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { m_model.SetSize(m_pSize->GetValue()); });
    // The transit layout has no scale slider, so the pointer stays null there.
    if (m_pScale)
        m_pScale->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { m_model.SetChartScale(m_pScale->GetValue()); });
    // Takes the place of the dialog's own OK handling, so the dialog closes only when OnOk ends
    // it. Cancel is left to wxDialog.
    Bind(wxEVT_BUTTON, &CPrintDialogTemplate::OnOk, this, wxID_OK);
    ShowModel();
    CentreOnParent();
}

// Puts the box into m_boxes, through which ShowModel and OnBox reach it. A box the model does not
// show is still created and registered, but hidden, and the sizer gives it no room.
wxCheckBox* CPrintDialogTemplate::AddBox(wxWindow* parent, wxSizer* sizer, Box box, int id,
                                         const wxString& label)
{
    auto* check = new wxCheckBox(parent, id, label);
    sizer->Add(check, 0, wxALL, 3);
    m_boxes[box] = check;
    if (!m_model.IsShown(box))
        check->Hide();
    return check;
}

wxSizer* CPrintDialogTemplate::BuildSections(UINT chartKind)
{
    // The layout and the chart kind change only the wording here; ids and Box values stay the
    // same, so the handlers need no special cases.
    const bool transit = m_kind.transitLayout;
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* box = frame->GetStaticBox();
    AddBox(box, frame, Box::All, kIdAll, "&Alles");
    AddBox(box, frame, Box::ShortForm, kIdShortForm, "Kurzdeutung");
    AddBox(box, frame, Box::Cover, kIdCover, "Deckblat&t");
    auto* chartRow = new wxBoxSizer(wxHORIZONTAL);
    frame->Add(chartRow);
    AddBox(box, chartRow, Box::Chart, kIdChart, "&Horoskopgrafik");
    chartRow->AddSpacer(12);
    AddBox(box, chartRow, Box::ChartData, kIdChartData, "Chartdaten");
    AddBox(box, frame, Box::DataSheet, kIdDataSheet, transit ? "&Transitliste" : "&Datenblatt");
    AddBox(box, frame, Box::Prologue, kIdPrologue, "Prolo&g");
    AddBox(box, frame, Box::Meaning, kIdMeaning,
           wxString::FromUTF8(transit ? "Bedeutung der transitierenden &Planeten" : "Bedeutung der &Planeten"));
    AddBox(box, frame, Box::Signs, kIdSigns,
           wxString::FromUTF8(chartKind == kChartSolar ? "ASC/MC in den &Zeichen"
                                                       : "Planeten ASC/MC in den &Zeichen"));
    AddBox(box, frame, Box::Houses, kIdHouses,
           wxString::FromUTF8(transit ? "Transitierende Planeten in Radix &Häusern" : "Planeten in den &Häusern"));
    AddBox(box, frame, Box::Aspects, kIdAspects, transit ? "Transit Aspekte zu Radixplaneten" : "Planetena&spekte");
    AddBox(box, frame, Box::Epilogue, kIdEpilogue, "&Epilog");
    AddBox(box, frame, Box::Contents, kIdContents, "&Inhaltsverzeichnis");
    return frame;
}

wxSizer* CPrintDialogTemplate::BuildPrintSide()
{
    auto* side = new wxBoxSizer(wxVERTICAL);
    auto* look = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* lookBox = look->GetStaticBox();
    // wxRB_GROUP starts the group and the next radio button joins it, so this one has to be
    // created first.
    m_pBlackWhite = new wxRadioButton(lookBox, kIdBlackWhite, "S/&W", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pColour = new wxRadioButton(lookBox, kIdColour, "&Farbdruck");
    look->Add(m_pBlackWhite, 0, wxALL, 3);
    look->Add(m_pColour, 0, wxALL, 3);
    AddBox(lookBox, look, Box::Frame, kIdFrame, "&Rahmen");
    side->Add(look, 0, wxEXPAND);

    // Size in percent of the page and the line width of the printed chart.
    auto* sliders = new wxStaticBoxSizer(wxHORIZONTAL, this);
    wxWindow* sliderBox = sliders->GetStaticBox();
    const bool transit = m_kind.transitLayout;
    const long orientation = transit ? wxSL_HORIZONTAL : wxSL_VERTICAL | wxSL_AUTOTICKS;
    // Sets a slider between the labels of its two ends: side by side in the transit layout,
    // stacked otherwise.
    auto column = [&](wxSlider* slider, const char* top, const char* bottom) {
        auto* sizer = new wxBoxSizer(transit ? wxHORIZONTAL : wxVERTICAL);
        sizer->Add(new wxStaticText(sliderBox, wxID_ANY, top), 0, wxALIGN_CENTER);
        sizer->Add(slider, 1, wxEXPAND);
        sizer->Add(new wxStaticText(sliderBox, wxID_ANY, bottom), 0, wxALIGN_CENTER);
        sliders->Add(sizer, 1, wxALL | wxEXPAND, 3);
    };
    // The range comes from constants, but the end labels below are fixed text; a change to one
    // needs the other changed too.
    m_pSize = new wxSlider(sliderBox, kIdSize, m_model.Size(), PrintOption::kMinSize, PrintOption::kMaxSize,
                           wxDefaultPosition, transit ? wxSize(110, -1) : wxSize(-1, 100), orientation);
    m_pSize->SetPageSize(20);
    m_pSize->SetTickFreq(10);
    column(m_pSize, "20%", "100%");
    if (!transit) {
        m_pScale = new wxSlider(sliderBox, kIdScale, m_model.ChartScale(), 1, 3, wxDefaultPosition,
                                wxSize(-1, 100), orientation);
        column(m_pScale, "1", "3");
    }
    side->Add(sliders, 1, wxEXPAND | wxTOP, 6);

    auto* ok = new wxButton(this, wxID_OK, "&OK");
    ok->SetDefault();
    side->Add(ok, 0, wxEXPAND | wxTOP, 8);
    side->Add(new wxButton(this, wxID_CANCEL, "A&bbrechen"), 0, wxEXPAND | wxTOP, 6);
    return side;
}

void CPrintDialogTemplate::ShowModel()
{
    // Setting a value from code raises no wx event, so this does not lead back into OnBox.
    for (const auto& [box, check] : m_boxes) {
        check->SetValue(m_model.IsChecked(box));
        check->Enable(m_model.IsEnabled(box));
    }
    m_pColour->SetValue(m_model.IsColour());
    m_pBlackWhite->SetValue(!m_model.IsColour());
    FindWindow(wxID_OK)->Enable(m_model.IsOkEnabled());
}

void CPrintDialogTemplate::OnBox(wxCommandEvent& event)
{
    // Finds the Box by the control's id, which must therefore be unique among the boxes. One click
    // may change several boxes in the model, hence the full refresh afterwards.
    for (const auto& [box, check] : m_boxes)
        if (check->GetId() == event.GetId())
            m_model.Click(box, event.IsChecked());
    ShowModel();
}

void CPrintDialogTemplate::OnOk(wxCommandEvent&)
{
    // Returning without EndModal keeps the dialog open.
    if (!m_model.IsOkEnabled())
        return;
    // The size is read from the slider once more before Confirmed() is taken, so the saved word
    // holds the position shown.
    m_model.SetSize(m_pSize->GetValue());
    // A settings file that cannot be written keeps its word; the print runs all the same.
    SavePrintDialogOptions(m_kind.valueName, m_model.Confirmed());
    EndModal(wxID_OK);
}

std::optional<DWORD> RunPrintOptionsDialog(wxWindow* parent, UINT chartKind, const wxString& captionPrefix,
                                           const wxString& kindName)
{
    const std::optional<PrintDialogKind> kind = PrintDialogKindFor(chartKind);
    if (!kind)
        return std::nullopt;
    CPrintDialogTemplate dialog(parent, chartKind, *kind, captionPrefix, kindName);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // Reached only after OK; a cancelled dialog leaves the current print options untouched.
    SetPrintOptions(dialog.GetOptions());
    return dialog.GetOptions();
}
