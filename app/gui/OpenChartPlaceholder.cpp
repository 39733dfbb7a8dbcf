/*
 * Shows a notice whose one button cancels, and reports any ending other than wxID_OK as
 * wxID_CANCEL.
 */
#include "OpenChartPlaceholder.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "AppStringIds.h"
#include "StringTable.h"

int RunOpenChartDialog(wxWindow* parent, const std::string& caption, long& id, std::string& name)
{
    wxDialog dialog(parent, 392, wxString::FromUTF8(caption));
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(&dialog, wxID_ANY,
                                  wxString::FromUTF8(LoadKzString(IDS_OPEN_PLACEHOLDER)));
    // Wrapped before SetSizerAndFit, which sizes the dialog by the broken lines.
    text->Wrap(360);
    top->Add(text, 0, wxALL, 16);
    top->Add(new wxButton(&dialog, wxID_CANCEL, "Abbrechen"), 0, wxALIGN_RIGHT | wxALL, 8);
    dialog.SetSizerAndFit(top);
    dialog.CentreOnParent();
    // A caller that ignores the result finds 0 and an empty name, not its earlier values.
    id = 0;
    name.clear();
    return dialog.ShowModal() == wxID_OK ? wxID_OK : wxID_CANCEL;
}
