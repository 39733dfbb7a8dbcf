/*
 * Publishes the newest tutorial frame in g_pTutorialFrame until it is destroyed.
 */
#include "CSternpultFrame.h"

CSternpultFrame* g_pTutorialFrame = nullptr;

CSternpultFrame::CSternpultFrame(wxDocument* doc, wxView* view, wxAuiMDIParentFrame* parent)
    : KzMdiChildFrame(doc, view, parent, wxID_ANY, doc->GetUserReadableName())
{
    g_pTutorialFrame = this;
}

CSternpultFrame::~CSternpultFrame()
{
    // A newer frame's pointer must survive this one's end.
    if (g_pTutorialFrame == this)
        g_pTutorialFrame = nullptr;
}
