// Hooks on a window's events: the newest sees an event first and passes it on by
// skipping it; a hook taken off leaves the others working; destroying the window takes
// every hook off.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "CSubclassWnd.h"
#include "WxTestLoop.h"

namespace {

class RecordingHook : public CSubclassWnd {
public:
    RecordingHook(std::vector<std::string>& log, std::string name, bool keep = false)
    {
        Bind(wxEVT_MENU, [&log, name, keep](wxCommandEvent& e) {
            log.push_back(name);
            if (!keep)
                e.Skip();
        });
    }
};

TEST(Subclass, NewestFirstPassingOnAndRemoval)
{
    std::vector<std::string> log;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Haken");
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { log.push_back("window"); });
    RecordingHook first(log, "first"), second(log, "second");
    first.HookWindow(frame);
    second.HookWindow(frame);
    wxCommandEvent menu(wxEVT_MENU, 1);
    frame->GetEventHandler()->ProcessEvent(menu);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "window"}));

    log.clear();
    first.HookWindow(nullptr);  // the older hook leaves; the newer keeps working
    frame->GetEventHandler()->ProcessEvent(menu);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "window"}));

    log.clear();
    second.HookWindow(nullptr);
    EXPECT_EQ(frame->GetEventHandler(), frame);  // the window has its own handling back
    frame->GetEventHandler()->ProcessEvent(menu);
    EXPECT_EQ(log, (std::vector<std::string>{"window"}));

    // A hook that keeps the event stops it.
    RecordingHook keeper(log, "keeper", true);
    keeper.HookWindow(frame);
    log.clear();
    frame->GetEventHandler()->ProcessEvent(menu);
    EXPECT_EQ(log, (std::vector<std::string>{"keeper"}));
    keeper.HookWindow(nullptr);
    delete frame;
}

TEST(Subclass, DestroyingTheWindowUnhooksEveryHook)
{
    std::vector<std::string> log;
    bool windowSawDestroy = false;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Haken");
    frame->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) {
        windowSawDestroy = true;
        e.Skip();
    });
    RecordingHook first(log, "first"), second(log, "second");
    first.HookWindow(frame);
    second.HookWindow(frame);
    delete frame;
    EXPECT_FALSE(first.IsHooked());
    EXPECT_FALSE(second.IsHooked());
    EXPECT_TRUE(windowSawDestroy);
}

}  // namespace
