/*
 * Lets the user set the global HausGrenze with a slider in whole degrees. The constructor converts
 * the stored threshold to a slider position, and moving the slider changes only the label. OnOK()
 * converts the position back, stores and saves it; the caller can tell from the result whether
 * charts need recalculating.
 */
#include "CHGrenzeDlg.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "CHGrenzeModel.h"
#include "COrbisDoc.h"
#include "ShellSettings.h"

CHGrenzeDlg::CHGrenzeDlg(wxWindow* parent) : wxDialog(parent, 522, wxString::FromUTF8("Häusergrenze"))
{
    const int degrees = CHGrenzeModel::SliderFromThreshold(HausGrenze);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY,
                                wxArtProvider::GetBitmapBundle(wxART_INFORMATION, wxART_MESSAGE_BOX)),
             0, wxALL, 8);
    row->Add(new wxStaticText(this, wxID_ANY, "Ein Planet, der weniger als"), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 8);
    m_label = new wxStaticText(this, ID_LABEL, wxString::FromUTF8(CHGrenzeModel::Label(degrees)));
    row->Add(m_label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 8);
    top->Add(row);
    m_slider = new wxSlider(this, ID_SLIDER, degrees, 0, CHGrenzeModel::kMaxDegrees,
                            wxDefaultPosition, wxSize(280, -1), wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_slider->SetTickFreq(1);
    top->Add(m_slider, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    auto* text = new wxStaticText(
        this, wxID_ANY,
        wxString::FromUTF8("von der nächsten Häuserspitze entfernt ist, soll in das nächste "
                           "Haus gedeutet werden."));
    // Wrapping must come before SetSizerAndFit(), or the unbroken sentence would set the dialog's
    // width.
    text->Wrap(300);
    top->Add(text, 0, wxALL, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, ID_CANCEL, "Abbrechen"), 0, wxALL, 4);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(top);
    // The cancel button has an id of its own instead of wxID_CANCEL, so Escape has to be tied to
    // it; it then ends through OnCancel() too.
    SetEscapeId(ID_CANCEL);
    CentreOnParent();
    m_slider->Bind(wxEVT_SLIDER, &CHGrenzeDlg::OnScroll, this);
    Bind(wxEVT_BUTTON, &CHGrenzeDlg::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CHGrenzeDlg::OnCancel, this, ID_CANCEL);
}

void CHGrenzeDlg::OnScroll(wxCommandEvent&)
{
    m_label->SetLabel(wxString::FromUTF8(CHGrenzeModel::Label(m_slider->GetValue())));
}

void CHGrenzeDlg::OnOK(wxCommandEvent&)
{
    // The global is set before SaveSettings() so that the new value is there to be saved.
    HausGrenze = CHGrenzeModel::ThresholdFromSlider(m_slider->GetValue());
    SaveSettings();
    EndModal(wxID_OK);
}

void CHGrenzeDlg::OnCancel(wxCommandEvent&) { EndModal(-1); }
