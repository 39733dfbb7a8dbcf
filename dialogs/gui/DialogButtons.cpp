/*
 * Creates both buttons as children of the dialog and stacks the content above them. Only the
 * content has a stretch factor, so it takes the extra height when the dialog grows.
 */
#include "DialogButtons.h"

DialogButtons LayOutWithButtons(wxDialog* dialog, wxSizer* content, int okId, int cancelId,
                                const wxString& ok, const wxString& cancel, int align)
{
    DialogButtons b{new wxButton(dialog, okId, ok), new wxButton(dialog, cancelId, cancel)};
    b.ok->SetDefault();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(b.ok, 0, wxRIGHT, 8);
    row->Add(b.cancel);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(content, 1, wxEXPAND | wxALL, 10);
    top->Add(row, 0, align | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    dialog->SetSizerAndFit(top);
    dialog->SetEscapeId(cancelId);
    return b;
}
