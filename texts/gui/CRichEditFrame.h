#pragma once
// The frame of the text window: a row of the editing commands over the text.
#include <map>

#include <wx/docmdi.h>

class wxButton;
class wxPanel;

class CRichEditFrame : public wxDocMDIChildFrame {
public:
    CRichEditFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent);

    wxPanel* Bar() const { return m_pBar; }
    // The button of that command of the text window.
    wxButton* Button(int command) const;

private:
    wxPanel* m_pBar;
    std::map<int, wxButton*> m_buttons;
};
