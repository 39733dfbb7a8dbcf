// Windows that keep their default font and colours instead of asking the theme at each
// paint: what they keep is what the toolkit tells a window of their kind, on the screen,
// after the desktop's font changed and after the theme changed, and back again.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "CLongChoice.h"
#include "KeptLook.h"
#include "KzToolBar.h"
#include "WxTestLoop.h"

namespace {

// A window that keeps its look, and the look the toolkit tells a window of its kind.
struct Kept {
    const char* name;
    wxWindow* window;
    std::function<wxVisualAttributes()> told;
};

void ExpectSame(const Kept& kept, const std::string& when)
{
    const wxVisualAttributes have = kept.window->GetDefaultAttributes(), told = kept.told();
    EXPECT_TRUE(have.font == told.font) << kept.name << ", " << when << ": " << have.font.GetNativeFontInfoDesc()
                                               << " against " << told.font.GetNativeFontInfoDesc();
    EXPECT_EQ(have.colFg, told.colFg) << kept.name << ", " << when;
    EXPECT_EQ(have.colBg, told.colBg) << kept.name << ", " << when;
    // What a paint takes from the window: its font and colours.
    EXPECT_TRUE(kept.window->GetFont() == told.font) << kept.name << ", " << when;
    EXPECT_EQ(kept.window->GetForegroundColour(), told.colFg) << kept.name << ", " << when;
}

TEST(KeptLook, FollowsTheDesktopsFontAndTheme)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Ansicht");
    auto* room = new wxPanel(frame);
    auto* bar = new KzToolBar(room, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_DEFAULT_STYLE);
    bar->AddTool(wxID_NEW, "Neu", wxNullBitmap);
    bar->Realize();
    auto* choice = new CLongChoice(room, wxID_ANY);
    auto* status = new WithKeptLook<wxStatusBar>(frame, wxID_ANY);
    frame->SetStatusBar(status);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(bar, 0, wxEXPAND);
    sizer->Add(choice, 0, wxEXPAND);
    room->SetSizer(sizer);
    kztest::ShowDrawn(*frame, *room, wxSize(400, 200));
    const std::vector<Kept> windows = {
        {"toolbar", bar, [bar] { return bar->wxAuiToolBar::GetDefaultAttributes(); }},
        {"long list", choice, [choice] { return choice->wxComboCtrl::GetDefaultAttributes(); }},
        {"status bar", status, [status] { return status->wxStatusBar::GetDefaultAttributes(); }},
    };
    for (const Kept& kept : windows)
        ExpectSame(kept, "as shown");
    const wxVisualAttributes first = choice->GetDefaultAttributes();

    const std::string fontBefore = kztest::SetDesktopSetting("gtk-font-name", "DejaVu Sans 15");
    ASSERT_FALSE(fontBefore.empty()) << "the toolkit's settings were not reached";
    EXPECT_FALSE(choice->GetDefaultAttributes().font == first.font) << "the font did not change";
    for (const Kept& kept : windows)
        ExpectSame(kept, "in another desktop font");

    const std::string themeBefore = kztest::SetDesktopSetting("gtk-theme-name", "HighContrastInverse");
    EXPECT_NE(choice->GetDefaultAttributes().colBg.GetAsString(wxC2S_HTML_SYNTAX), first.colBg.GetAsString(wxC2S_HTML_SYNTAX))
        << "the theme did not change the colours";
    for (const Kept& kept : windows)
        ExpectSame(kept, "in another theme");

    kztest::SetDesktopSetting("gtk-theme-name", themeBefore);
    kztest::SetDesktopSetting("gtk-font-name", fontBefore);
    for (const Kept& kept : windows)
        ExpectSame(kept, "back in the desktop's font and theme");
    EXPECT_TRUE(choice->GetDefaultAttributes().font == first.font);
    frame->Destroy();
    kztest::Settle();
}

}  // namespace
