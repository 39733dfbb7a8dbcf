#pragma once
// The tutorial window's frame, a tab among the main window's children.
#include "KzMdi.h"

class CSternpultFrame : public KzMdiChildFrame {
public:
    CSternpultFrame(wxDocument* doc, wxView* view, wxAuiMDIParentFrame* parent);
    ~CSternpultFrame() override;
};

// The open tutorial window's frame, null when none is open.
extern CSternpultFrame* g_pTutorialFrame;
