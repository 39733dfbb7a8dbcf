// The entries of a long drop-down list that a bar measures for its width: asked again and
// again while a bar lays itself out, the answer still follows every change of the entries,
// so that a longer name put into the list is never clipped by a width measured before.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "CLongChoice.h"
#include "ControlsTestSupport.h"
#include "WxTestLoop.h"

namespace {

struct Change {
    const char* what;
    std::function<void(CLongChoice&)> change;
    std::vector<unsigned int> longestTwo;
};

void Entries(CLongChoice& choice, std::vector<wxString> names)
{
    auto shared = std::make_shared<std::vector<wxString>>(std::move(names));
    choice.SetEntries(
        static_cast<unsigned int>(shared->size()), [shared](unsigned int i) { return (*shared)[i]; },
        [shared](unsigned int i) { return (*shared)[i].length(); });
}

TEST(LongChoice, TheLongestEntriesFollowEveryChangeOfTheEntries)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Personen");
    auto* choice = new CLongChoice(frame, wxID_ANY);
    const Change changes[] = {
        {"entries made by a function", [](CLongChoice& c) { Entries(c, {"Al", "Bertha", "Cy", "Dorothea", "Ed"}); },
         {1, 3}},
        {"other entries of the same count",
         [](CLongChoice& c) { Entries(c, {"Annemarie-Luise", "B", "Christiane", "D", "E"}); }, {0, 2}},
        {"an appended entry", [](CLongChoice& c) { c.Append("Maximilian von Hohenberg-Ried"); }, {0, 5}},
        {"an entry renamed", [](CLongChoice& c) { c.SetString(1, wxString::FromUTF8("Bartholomäus Friedrich Langenfeld")); }, {1, 5}},
        {"an entry deleted", [](CLongChoice& c) { c.Delete(5); }, {0, 1}},
        {"an entry inserted before", [](CLongChoice& c) { c.Insert("Xaverius Zacharias Quadflieg", 0); }, {0, 2}},
        {"cleared", [](CLongChoice& c) { c.Clear(); }, {}},
        {"texts appended to an empty list",
         [](CLongChoice& c) {
             wxArrayString texts;
             texts.Add("Jo");
             texts.Add("Ida");
             c.Append(texts);
         },
         {0, 1}},
    };
    for (const Change& step : changes) {
        step.change(*choice);
        // A bar asks several times in one layout, and for fewer entries as well.
        EXPECT_EQ(choice->LongestEntries(2), step.longestTwo) << step.what;
        EXPECT_EQ(choice->LongestEntries(2), step.longestTwo) << step.what << ", asked again";
        const std::vector<unsigned int> one = choice->LongestEntries(1);
        ASSERT_EQ(one.size(), std::min<std::size_t>(1, step.longestTwo.size())) << step.what;
        if (!one.empty()) {
            EXPECT_EQ(choice->GetString(one[0]).length(),
                      std::max(choice->GetString(step.longestTwo[0]).length(),
                               choice->GetString(step.longestTwo[1]).length()))
                << step.what;
        }
        EXPECT_EQ(choice->LongestEntries(2), step.longestTwo) << step.what << ", after one";
    }
    delete frame;
    kztest::Settle();
}

// The list keeps pictures of its drop button: on the screen it looks as the toolkit's own
// read-only list of its size beside it, drawn by the theme at every paint, in each state
// the button takes and after the theme changed.
TEST(LongChoice, ItsDropButtonLooksAsTheToolkitsOwnListsInEveryState)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Listen");
    auto* room = new wxPanel(frame);
    auto* focus = new wxTextCtrl(room, wxID_ANY);  // the lists show no focus
    auto* choice = new CLongChoice(room, wxID_ANY);
    auto* own = new wxComboCtrl(room, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCB_READONLY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(focus, 0, wxALL, 4);
    for (wxWindow* list : {static_cast<wxWindow*>(choice), static_cast<wxWindow*>(own)}) {
        list->SetMinSize(wxSize(180, -1));
        sizer->Add(list, 0, wxALL, 4);
    }
    room->SetSizer(sizer);
    kztest::ShowDrawn(*frame, *room, wxSize(260, 160));
    focus->SetFocus();
    kztest::Settle();
    ASSERT_EQ(choice->GetSize(), own->GetSize());
    // Over the button, at the right end of each list.
    const auto hover = [](wxWindow* list) {
        const wxRect at = list->GetScreenRect();
        kztest::PointerTo(wxPoint(at.GetRight() - 6, at.y + at.height / 2));
        kztest::Settle();
    };
    const auto away = [focus] {
        kztest::PointerTo(focus->GetScreenRect().GetTopLeft() + wxPoint(4, 4));
        kztest::Settle();
    };
    const auto expectAlike = [&](const std::string& state, const std::function<void(wxWindow*)>& before) {
        SCOPED_TRACE(state);
        before(choice);
        // Drawn twice: once into the picture, then from it.
        choice->Refresh();
        kztest::Settle();
        const wxImage kept = kztest::ScreenImageOf(choice, "liste-" + state + "-behalten.png");
        before(own);
        const wxImage drawn = kztest::ScreenImageOf(own, "liste-" + state + "-eigen.png");
        kztest::ExpectSameLook(kept, drawn);
    };
    const auto asIs = [away](wxWindow*) { away(); };
    expectAlike("normal", asIs);
    choice->Disable();
    own->Disable();
    expectAlike("gesperrt", asIs);
    choice->Enable();
    own->Enable();
    const std::string before = kztest::SetDesktopSetting("gtk-theme-name", "HighContrastInverse");
    ASSERT_FALSE(before.empty()) << "the toolkit's settings were not reached";
    expectAlike("anderes-thema", asIs);
    kztest::SetDesktopSetting("gtk-theme-name", before);
    expectAlike("thema-zurueck", asIs);
    // Last: a list the pointer leaves while it is disabled keeps the look under it.
    expectAlike("unter-der-maus", hover);
    frame->Destroy();
    kztest::Settle();
}

}  // namespace
