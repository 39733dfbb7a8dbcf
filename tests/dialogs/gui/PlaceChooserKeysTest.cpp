// The place chooser as the person dialog opens it: "Hamburg" typed as the birth place and
// Tab pressed; the keyboard then picks from the list. Enter takes the row that shows
// selected, Down moves the selection from the first row, and every column shows its
// texts whole.
#include <functional>

#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CDialogNew.h"
#include "CPlaceList.h"
#include "DialogsTestSupport.h"
#include "WxTestLoop.h"

namespace {

using kzdialogs::RunModal;
using kzdialogs::TypeKeys;

// What the chooser showed when it opened.
struct Shown {
    long selected = -1;
    bool listHasFocus = false;
    std::vector<std::string> countries;
    bool textsWhole = true;
};

// Acts on the chooser once it shows. The last key pressed goes through the chooser's own
// loop, so that the chooser can end itself; one that does not fails the test at the wait
// bound and is cancelled.
class ChooserHand : public kztest::WindowWatchdog {
public:
    explicit ChooserHand(std::function<void(CPlaceList&)> act)
        : kztest::WindowWatchdog(
              "the place chooser", [] { return Shown() != nullptr; }, [act = std::move(act)] { act(*Shown()); },
              kztest::kWaitBoundMs, true)
    {
    }

private:
    static CPlaceList* Shown()
    {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<CPlaceList*>(w); d && d->IsModal() && d->IsShown())
                return d;
        return nullptr;
    }
};

class PlaceChooserKeys : public kzdialogs::DialogsTest {
protected:
    // The keys are pressed where the pointer is, as on a desktop without a window manager.
    static void PressInList(CPlaceList& chooser, int key, bool wait = true)
    {
        kztest::PointerTo(chooser.List()->GetScreenRect().GetPosition() + wxPoint(40, 60));
        wxUIActionSimulator().Char(key);
        if (wait)
            kztest::Settle();
    }

    static Shown Look(CPlaceList& chooser)
    {
        Shown shown;
        wxListCtrl* list = chooser.List();
        shown.selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
            shown.listHasFocus |= w == list;
        for (long row = 0; row < list->GetItemCount(); ++row) {
            shown.countries.push_back(list->GetItemText(row, 1).utf8_string());
            for (int column = 0; column < list->GetColumnCount(); ++column)
                shown.textsWhole &= list->GetTextExtent(list->GetItemText(row, column)).x <
                                    list->GetColumnWidth(column);
        }
        return shown;
    }

    // The person dialog with "Hamburg" typed as the birth place and Tab pressed; the keys
    // are pressed in the chooser once it shows. The birth place the dialog took.
    PersonPlace ChooseHamburg(const std::vector<int>& keys, Shown& shown, const char* shots = nullptr)
    {
        CDialogNew dialog(nullptr);
        RunModal<CDialogNew>(dialog, [&](CDialogNew& d) {
            static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_LASTNAME))->SetValue("Muster");
            TypeKeys(d.FindWindow(CDialogNew::IDC_DATE), "15081975");
            TypeKeys(d.FindWindow(CDialogNew::IDC_TIME), "1430");
            bool done = false;
            ChooserHand hand([&](CPlaceList& c) {
                shown = Look(c);
                if (shots)
                    kzdialogs::ScreenshotsAtTwoSizes(&c, shots);
                for (size_t i = 0; i + 1 < keys.size(); ++i)
                    PressInList(c, keys[i]);
                if (!keys.empty())
                    PressInList(c, keys.back(), false);
                done = true;
            });
            TypeKeys(d.FindWindow(CDialogNew::IDC_BIRTHPLACE), "Hamburg");
            kzdialogs::PressKey(d.FindWindow(CDialogNew::IDC_BIRTHPLACE), WXK_TAB);
            EXPECT_TRUE(kztest::PumpUntil([&] { return done; }, kztest::kWaitBoundMs)) << "the chooser did not show";
            EXPECT_TRUE(hand.WaitGone());
            kztest::Settle();
        });
        return dialog.Form().birth;
    }
};

TEST_F(PlaceChooserKeys, EnterTakesTheSelectedRowAndDownMovesFromIt)
{
    struct Case {
        std::vector<int> keys;
        long row;  // the row whose place the dialog takes
    };
    const Case cases[] = {{{WXK_RETURN}, 0}, {{WXK_DOWN, WXK_RETURN}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.size());
        Shown shown;
        const PersonPlace birth = ChooseHamburg(c.keys, shown, c.row == 0 ? "place-chooser-hamburg" : nullptr);
        ASSERT_GE(shown.countries.size(), 2u);
        EXPECT_EQ(shown.selected, 0) << "the first row shows selected when the list opens";
        EXPECT_TRUE(shown.listHasFocus);
        EXPECT_TRUE(shown.textsWhole);
        EXPECT_EQ(shown.countries[0], "Deutschland");
        EXPECT_EQ(birth.name, "Hamburg");
        EXPECT_EQ(birth.country, shown.countries.at(static_cast<size_t>(c.row)));
        EXPECT_GT(birth.placeNumber, 0);
    }
}

}  // namespace
