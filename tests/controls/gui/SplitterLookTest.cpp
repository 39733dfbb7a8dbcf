// The splitter puts a picture of its bar where the bar stands: on the screen it looks as
// the toolkit's own splitter beside it, which the theme draws at every paint, where the
// bar was moved to and after the theme changed.
#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "CAdvancedSplitterWnd.h"
#include "ControlsTestSupport.h"
#include "WxTestLoop.h"

namespace {

void Split(wxSplitterWindow* splitter)
{
    splitter->SplitVertically(new wxPanel(splitter), new wxPanel(splitter), 120);
}

TEST(SplitterLook, ItsBarLooksAsTheToolkitsOwnSplittersBar)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Teiler");
    auto* room = new wxPanel(frame);
    auto* kept = new CAdvancedSplitterWnd(room);
    // The same style: only the bar's drawing differs.
    auto* own = new wxSplitterWindow(room, wxID_ANY, wxDefaultPosition, wxDefaultSize, kept->GetWindowStyleFlag());
    Split(kept);
    Split(own);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(kept, 1, wxEXPAND | wxALL, 4);
    sizer->Add(own, 1, wxEXPAND | wxALL, 4);
    room->SetSizer(sizer);
    kztest::ShowDrawn(*frame, *room, wxSize(320, 260));
    ASSERT_EQ(kept->GetSize(), own->GetSize());
    const auto expectAlike = [&](const std::string& state) {
        SCOPED_TRACE(state);
        // Drawn twice: once into the picture, then from it.
        kept->Refresh();
        own->Refresh();
        kztest::Settle();
        const wxImage fromPicture = kztest::ScreenImageOf(kept, "teiler-" + state + "-behalten.png");
        const wxImage drawn = kztest::ScreenImageOf(own, "teiler-" + state + "-eigen.png");
        kztest::ExpectSameLook(fromPicture, drawn);
    };
    expectAlike("stehend");
    kept->SetSashPosition(200);
    own->SetSashPosition(200);
    expectAlike("verschoben");
    const std::string before = kztest::SetDesktopSetting("gtk-theme-name", "HighContrastInverse");
    ASSERT_FALSE(before.empty()) << "the toolkit's settings were not reached";
    expectAlike("anderes-thema");
    kztest::SetDesktopSetting("gtk-theme-name", before);
    expectAlike("thema-zurueck");
    frame->Destroy();
    kztest::Settle();
}

}  // namespace
