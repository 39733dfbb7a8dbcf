#pragma once
// A toolbar with the flat look switched on or off; the toolkit draws grips, separators
// and the pressed state of checked buttons itself.
#include <wx/toolbar.h>

class CFlatToolBar : public wxToolBar {
public:
    CFlatToolBar(wxWindow* parent, wxWindowID id, long style = wxTB_HORIZONTAL | wxTB_FLAT);
    void SetFlatLook(bool flat);
};
