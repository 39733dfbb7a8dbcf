#pragma once
// The text view the window tests of texts/ work on: an editable CRichView filling a shown
// frame of its own, 500 by 300 pixels. Destroy the frame (the view's parent) when done.
#include <wx/frame.h>

#include "CRichView.h"
#include "WxTestLoop.h"

namespace kztest {

inline CRichView* OpenRichViewWindow()
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Text", wxDefaultPosition, wxSize(500, 300));
    auto* view = new CRichView(frame, wxRect(0, 0, 480, 280), wxID_ANY, false);
    PaintSeen drawn(view);
    frame->Show();
    WaitUntil([&] { return drawn.Seen(); }, "the text view drawn");
    Settle();
    return view;
}

}  // namespace kztest
