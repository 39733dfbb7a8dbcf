#pragma once
// A small image button: flat (no border until the toolkit shows its hover look) or, with
// ClearFlatLook, a classic raised button. The bars' close buttons are their manager's.
#include <wx/bmpbuttn.h>

class CFlatButton : public wxBitmapButton {
public:
    CFlatButton(wxWindow* parent, wxWindowID id, const wxBitmapBundle& icon);
    void SetIcon(const wxBitmapBundle& icon);
    void ClearFlatLook();
    bool IsFlat() const { return m_bFlat; }

private:
    bool m_bFlat = true;
};
