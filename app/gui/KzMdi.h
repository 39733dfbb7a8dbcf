#pragma once
// The program's MDI windows: the chart windows are pages of an AUI notebook, which can
// split its tab area so that windows stand side by side ("Fenster > Nebeneinander").
#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>

using KzMdiParentFrame = wxDocParentFrameAny<wxAuiMDIParentFrame>;
using KzMdiChildFrame = wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame>;
