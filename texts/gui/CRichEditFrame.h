#pragma once
// The frame of the text window: a row of the editing commands over the text.
#include <map>

#include "KzMdi.h"

class wxButton;
class wxPanel;

class CRichEditFrame : public KzMdiChildFrame {
public:
    CRichEditFrame(wxDocument* doc, wxView* view, wxAuiMDIParentFrame* parent);

    wxPanel* Bar() const { return m_pBar; }
    // The button of that command of the text window.
    wxButton* Button(int command) const;

private:
    wxPanel* m_pBar;
    std::map<int, wxButton*> m_buttons;
};
