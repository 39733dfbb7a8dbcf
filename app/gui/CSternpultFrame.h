#pragma once
// The tutorial window's frame, a tab among the main window's children.
#include <wx/docmdi.h>

class CSternpultFrame : public wxDocMDIChildFrame {
public:
    CSternpultFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent);
    ~CSternpultFrame() override;
};

// The open tutorial window's frame, null when none is open.
extern CSternpultFrame* g_pTutorialFrame;
