#pragma once
// "Häusergrenze": the house-boundary threshold in whole degrees 0 to 10. OK stores it;
// "Abbrechen" and Escape end with -1 and change nothing.
#include <wx/dialog.h>

class wxSlider;
class wxStaticText;

class CHGrenzeDlg : public wxDialog {
public:
    explicit CHGrenzeDlg(wxWindow* parent);
    enum { ID_LABEL = 1022, ID_SLIDER = 1021, ID_CANCEL = 1271 };
    wxSlider* Slider() { return m_slider; }

private:
    void OnScroll(wxCommandEvent&);
    void OnOK(wxCommandEvent&);
    void OnCancel(wxCommandEvent&);

    wxSlider* m_slider = nullptr;
    wxStaticText* m_label = nullptr;
};
