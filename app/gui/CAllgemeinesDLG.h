#pragma once
// "Allgemeines": the start-up mode and the text-view kind; applied and saved on OK.
#include <memory>

#include <wx/dialog.h>

class CAllgemeinesModel;
class wxRadioButton;

class CAllgemeinesDLG : public wxDialog {
public:
    explicit CAllgemeinesDLG(wxWindow* parent);
    ~CAllgemeinesDLG() override;

    enum { ID_NO_WINDOW = 1117, ID_OPEN_DIALOG = 1118, ID_LAST_NAME = 1119,
           ID_HTML = 1146, ID_STANDARD = 1147 };

private:
    void OnOK(wxCommandEvent&);

    std::unique_ptr<CAllgemeinesModel> m_model;
    wxRadioButton* m_startup[3] = {};
    wxRadioButton* m_html = nullptr;
    wxRadioButton* m_standard = nullptr;
};
