// "Ändern" on a stored person, driven with the keyboard under Xvfb: a name or first name
// emptied is stored empty, both emptied cannot be confirmed, and a group name typed in
// small letters files the person in the group of that name. The row is read back with SQL.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "CDaoDatabase.h"
#include "CDialogNew.h"
#include "CPersonForm.h"
#include "DialogsTestSupport.h"
#include "WindowWait.h"
#include "WxTestLoop.h"

namespace {

using kzdialogs::PressKey;
using kzdialogs::TypeKeys;

struct Change {
    const char* name;
    std::vector<int> emptied;  // the edits emptied
    const char* group;         // typed into the group edit; nullptr: left as it is
    bool stored;               // Return ends the dialog with the row written
    const char* row;           // "Name|Vorname|Parent" afterwards
};

// Failures name the case.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class PersonChangeKeys : public kzdialogs::DialogsTest, public testing::WithParamInterface<Change> {
protected:
    // Erika Muster, born in Köln, in the group Familie (-2).
    long StoredPerson()
    {
        CPersonForm form = kzpersons::ErikaMuster(m_placesPath, "Familie");
        EXPECT_EQ(form.Save(*Persons()), "");
        return form.personID;
    }

    std::string Row(long id)
    {
        auto db = Persons();
        CDaoRecordset rs(db.get());
        rs.SetParameters({COleVariant(id)});
        rs.Open(dbOpenSnapshot, "SELECT Name, Vorname, Parent FROM Data WHERE ID = ?");
        if (rs.IsEOF())
            return "none";
        return rs.GetFieldValue(0).AsText() + "|" + rs.GetFieldValue(1).AsText() + "|" + rs.GetFieldValue(2).AsText();
    }
};

TEST_P(PersonChangeKeys, StoresWhatTheDialogShows)
{
    const Change& c = GetParam();
    const long id = StoredPerson();
    const long rows = CountRows("1 = 1");
    CDialogNew dialog(nullptr);
    dialog.SetPersonID(id);
    // Return in the edit presses the default button, OK. GTK does that itself, and only
    // for a key the dialog's own loop takes: dispatched from inside the answer, the key
    // reaches the edit but presses nothing. So the key is the answer's last step. A dialog
    // still up once it has taken the key and settled stayed open (then cancelled); the
    // watchdog looks again after 2, 4, 8 ... s.
    kztest::EventSeen returnTaken([](wxEvent& e) {
        return e.GetEventType() == wxEVT_KEY_DOWN && static_cast<wxKeyEvent&>(e).GetKeyCode() == WXK_RETURN;
    });
    bool stayedOpen = false;
    bool typed = false;
    kztest::WindowWatchdog change(
        "the dialog \"Ändern\"", [&dialog] { return dialog.IsModal() && dialog.IsShownOnScreen(); },
        [&] {
            if (typed) {
                if (returnTaken.Seen()) {
                    stayedOpen = true;
                    dialog.EndModal(IDCANCEL);
                }
                return;
            }
            typed = true;
            EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("Ändern"));
            for (int edit : c.emptied) {
                PressKey(dialog.FindWindow(edit), 'A', wxMOD_CONTROL);
                PressKey(dialog.FindWindow(edit), WXK_BACK);
                EXPECT_EQ(static_cast<wxTextCtrl*>(dialog.FindWindow(edit))->GetValue(), "");
            }
            if (c.group) {
                PressKey(dialog.FindWindow(CDialogNew::IDC_GROUP), 'A', wxMOD_CONTROL);
                TypeKeys(dialog.FindWindow(CDialogNew::IDC_GROUP), c.group);
            }
            EXPECT_EQ(dialog.FindWindow(wxID_OK)->IsEnabled(), c.stored);
            wxUIActionSimulator().Char(WXK_RETURN);
        });
    const int answer = dialog.ShowModal();
    EXPECT_EQ(answer, c.stored ? IDOK : IDCANCEL);
    EXPECT_TRUE(change.WaitGone());
    EXPECT_EQ(stayedOpen, !c.stored);
    EXPECT_EQ(Row(id), c.row);
    EXPECT_EQ(CountRows("1 = 1"), rows) << "no row added, no group made";
}

INSTANTIATE_TEST_SUITE_P(
    PersonDialogs, PersonChangeKeys,
    testing::Values(Change{"NameEmptied", {CDialogNew::IDC_LASTNAME}, nullptr, true, "|Erika|-2"},
                    Change{"FirstNameEmptied", {CDialogNew::IDC_FIRSTNAME}, nullptr, true, "Muster||-2"},
                    Change{"BothEmptied", {CDialogNew::IDC_LASTNAME, CDialogNew::IDC_FIRSTNAME}, nullptr, false,
                           "Muster|Erika|-2"},
                    Change{"GroupInSmallLetters", {}, "familie", true, "Muster|Erika|-2"},
                    Change{"TopGroupInSmallLetters", {}, "root", true, "Muster|Erika|-1"}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
