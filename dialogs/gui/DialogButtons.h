#pragma once
// The row of a default button and a cancel button at the foot of the small dialogs, and
// the dialog's layout around its content: the content above, the row below.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

struct DialogButtons {
    wxButton* ok;
    wxButton* cancel;
};

// Lays out the dialog and answers its two buttons; Escape presses the cancel button.
DialogButtons LayOutWithButtons(wxDialog* dialog, wxSizer* content, int okId, int cancelId,
                                const wxString& ok, const wxString& cancel, int align = wxALIGN_CENTER);
