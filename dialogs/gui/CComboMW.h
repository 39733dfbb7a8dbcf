#pragma once
// The sex combo of the new/edit chart dialog: item 0 "Männlich" (MW -1), item 1
// "Weiblich" (MW 0).
#include <wx/bmpcbox.h>

class CComboMW : public wxBitmapComboBox {
public:
    enum { IDC = 1015 };
    CComboMW(wxWindow* parent, wxWindowID id = IDC);

    void Fill(int selection);
    // The persons table's value of the selection: -1 man, 0 woman.
    long GetSex() const { return GetSelection() == 1 ? 0 : -1; }
    void SetSex(long mw) { SetSelection(mw == 0 ? 1 : 0); }
};
