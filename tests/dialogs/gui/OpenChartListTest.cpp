// The list of "Horoskop öffnen" inside a group larger than its window, as the user works
// in it under Xvfb: a person entered with "Neu" is shown selected; after "Löschen" the list
// stays in its group at the row that took the deleted one's place; typing a name's
// beginning selects the first person so named and scrolls to it, in a group of twenty
// thousand too.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "CAdvancedListCtrl.h"
#include "CDialogNew.h"
#include "COpenDialog.h"
#include "ControlsTestSupport.h"
#include "DialogsTestSupport.h"
#include "ListTypeSearch.h"
#include "MessageCapture.h"
#include "WxTestLoop.h"

namespace {

using kzdialogs::Click;
using kzdialogs::NextModal;
using kzdialogs::RunModal;
using kzdialogs::TypeKeys;

constexpr long kFamilie = -2;

class OpenChartList : public kzdialogs::DialogsTest {
protected:
    // Persons Person00000, Person00001, ... in the group Familie, written at once.
    void AddPersons(int count)
    {
        auto db = Persons();
        db->Execute("BEGIN");
        char name[16];
        for (int i = 0; i < count; ++i) {
            std::snprintf(name, sizeof name, "Person%05d", i);
            db->Execute("INSERT INTO Data (Folder, Parent, Name, Vorname, MW, WohnOrtNummer) "
                        "VALUES (False, ?, ?, 'Eva', False, 2886242)",
                        {COleVariant(kFamilie), COleVariant(std::string(name))});
        }
        db->Execute("COMMIT");
    }

    static std::string Selected(COpenDialog& d)
    {
        const long row = d.List()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        return row < 0 ? std::string() : d.List()->GetItemText(row).utf8_string();
    }

    static bool InView(COpenDialog& d, const std::string& text)
    {
        const long row = d.List()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        const long top = d.List()->GetTopItem();
        return row >= top && row < top + d.List()->GetCountPerPage() &&
               d.List()->GetItemText(row).utf8_string() == text;
    }

    // Into Familie, by a double click on its row.
    static void IntoFamilie(COpenDialog& d)
    {
        d.Raise();
        kztest::Settle();
        long row = -1;
        for (long i = 0; i < d.List()->GetItemCount() && row < 0; ++i)
            if (d.List()->GetItemText(i) == "Familie")
                row = i;
        ASSERT_GE(row, 0);
        wxRect rect;
        d.List()->GetItemRect(row, rect);
        kztest::PointerTo(d.List()->ClientToScreen(rect.GetPosition() + wxPoint(40, rect.height / 2)));
        wxUIActionSimulator().MouseDblClick();
        kztest::PumpUntil([&] { return d.GetTitle() == "Gruppe: Familie"; }, 3000);
        ASSERT_EQ(d.GetTitle(), "Gruppe: Familie");
    }

    // Presses a button of the dialog with the mouse.
    static void ClickButton(COpenDialog& d, int id)
    {
        kztest::ClickAt(d.FindWindow(id)->GetScreenRect().GetPosition() + wxPoint(8, 8));
    }
};

TEST_F(OpenChartList, ANewPersonIsShownSelected)
{
    AddPersons(300);
    COpenDialog dialog(nullptr);
    RunModal<COpenDialog>(dialog, [&](COpenDialog& d) {
        IntoFamilie(d);
        // Entered in "Neu": a name far down the list, born in Köln, in the group shown.
        NextModal<CDialogNew> entry([](CDialogNew& n) {
            EXPECT_EQ(static_cast<wxTextCtrl*>(n.FindWindow(CDialogNew::IDC_GROUP))->GetValue(), "Familie");
            static_cast<wxTextCtrl*>(n.FindWindow(CDialogNew::IDC_LASTNAME))->SetValue("Person00250a");
            static_cast<wxTextCtrl*>(n.FindWindow(CDialogNew::IDC_FIRSTNAME))->SetValue("Neu");
            TypeKeys(n.FindWindow(CDialogNew::IDC_DATE), "15081975");
            TypeKeys(n.FindWindow(CDialogNew::IDC_TIME), "1430");
            static_cast<wxTextCtrl*>(n.FindWindow(CDialogNew::IDC_BIRTHPLACE))->SetValue(wxString::FromUTF8("Köln"));
            n.LookupBirthPlace();
            Click(&n, wxID_OK);
        });
        ClickButton(d, COpenDialog::IDC_NEW);
        kztest::PumpUntil([&] { return Selected(d) == "Person00250a, Neu"; }, 5000);
        EXPECT_EQ(d.GetTitle(), "Gruppe: Familie");
        EXPECT_TRUE(InView(d, "Person00250a, Neu")) << "selected: " << Selected(d);
        kzdialogs::ScreenshotsAtTwoSizes(&d, "dialog-open-chart-new-selected");
    });
    EXPECT_EQ(CountRows("Name = 'Person00250a' AND Parent = -2"), 1);
}

struct Deletion {
    const char* name;
    const char* deleted;   // the row selected and deleted
    const char* selected;  // the row selected afterwards
};

void PrintTo(const Deletion& c, std::ostream* os) { *os << c.name; }

class OpenChartListDeletes : public OpenChartList, public testing::WithParamInterface<Deletion> {};

TEST_P(OpenChartListDeletes, TheListStaysAtTheNeighbouringRow)
{
    const Deletion& c = GetParam();
    AddPersons(300);
    COpenDialog dialog(nullptr);
    RunModal<COpenDialog>(dialog, [&](COpenDialog& d) {
        IntoFamilie(d);
        long row = -1;
        for (long i = 0; i < d.List()->GetItemCount() && row < 0; ++i)
            if (d.List()->GetItemText(i).utf8_string() == c.deleted)
                row = i;
        ASSERT_GE(row, 0);
        d.SelectRow(row);
        kztest::MessageCapture yes(IDYES);
        kzdialogs::PressKey(d.List(), WXK_DELETE);
        kztest::PumpUntil([&] { return Selected(d) == c.selected; }, 5000);
        ASSERT_EQ(yes.Count(), 1u) << "the question before deleting";
        EXPECT_EQ(d.GetTitle(), "Gruppe: Familie") << "still in the group";
        EXPECT_TRUE(InView(d, c.selected)) << "selected: " << Selected(d);
        EXPECT_EQ(d.List()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED),
                  std::min<long>(row, d.List()->GetItemCount() - 1));
    });
    EXPECT_EQ(CountRows("Vorname = 'Eva' AND Name = ?", {COleVariant(std::string(c.deleted).substr(0, 11))}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    OpenChartList, OpenChartListDeletes,
    testing::Values(Deletion{"InTheMiddle", "Person00150, Eva", "Person00151, Eva"},
                    Deletion{"TheLast", "Person00299, Eva", "Person00298, Eva"}),
    [](const testing::TestParamInfo<Deletion>& info) { return std::string(info.param.name); });

// Typed in quick succession, the letters make one beginning; after a pause a new one
// begins, searched from the selected row on and then from the top.
TEST_F(OpenChartList, TypingSelectsTheFirstPersonSoNamedInAGroupOfTwentyThousand)
{
    AddPersons(20000);
    AddPerson("Zander", "Max", kFamilie);
    AddPerson("zander", "Anna", kFamilie, false);
    COpenDialog dialog(nullptr);
    RunModal<COpenDialog>(dialog, [&](COpenDialog& d) {
        IntoFamilie(d);
        ASSERT_EQ(d.List()->GetItemCount(), 20003);
        const struct {
            const char* typed;
            const char* selected;
        } searches[] = {{"zan", "zander, Anna"}, {"person1", "Person10000, Eva"}, {"person0", "Person00000, Eva"}};
        for (const auto& search : searches) {
            // The time itself is what the list reads here: a pause longer than its own
            // starts a new beginning. It counts from the last key the list handled, which
            // TypeKeys waits for.
            kztest::Pump(static_cast<int>(ListTypeSearch::kPause.count()) + 200);
            TypeKeys(d.List(), search.typed);
            EXPECT_EQ(Selected(d), search.selected) << search.typed;
            EXPECT_TRUE(InView(d, search.selected)) << search.typed << ": " << Selected(d);
        }
        kzdialogs::Screenshot(&d, "dialog-open-chart-typed");
    });
}

}  // namespace
