// A user's way through the person dialogs under Xvfb, against a persons database made
// here and a copy of the real places database: a person entered with its birth place,
// residence and group; found in the open-chart dialog, moved between groups, its group
// renamed; persons deleted; large row IDs opened, moved and deleted; dates and times that
// do not exist refused at OK; a write-protected, vanished or locked persons database named
// in a message with the file left as it was. The rows are checked after every step.
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "CDaoGebDataInfo.h"
#include "CDialogNew.h"
#include "CEditDate.h"
#include "CEditTime.h"
#include "CFolderDialog.h"
#include "CGenMDB.h"
#include "COpenDialog.h"
#include "NewGroupRequest.h"
#include "CAdvancedListCtrl.h"
#include "ChartDialogs.h"
#include "ControlsTestSupport.h"
#include "DatabaseFaultsTestSupport.h"
#include "DialogsTestSupport.h"
#include "StringTable.h"
#include "WxTestLoop.h"

namespace {

using kzdialogs::Click;
using kzdialogs::NextModal;
using kzdialogs::RunModal;
using kzdialogs::TypeKeys;

class PersonDialogs : public kzdialogs::DialogsTest {
protected:
    // The person's row as "Name|Vorname|Parent|Geburtsort|GebOrtNumber|ZeitZone|Wohnort|WohnOrtNummer".
    std::string PersonRow(long id)
    {
        auto db = Persons();
        CDaoGebDataInfo rs(db.get());
        rs.SetFilter("ID = ?", {COleVariant(id)});
        rs.Open();
        if (rs.IsEOF())
            return "none";
        return rs.m_Name + "|" + rs.m_Vorname + "|" + std::to_string(rs.m_Parent) + "|" + rs.m_Geburtsort +
               "|" + std::to_string(rs.m_GebOrtNumber) + "|" + rs.m_ZeitZone + "|" + rs.m_Wohnort + "|" +
               std::to_string(rs.m_WohnOrtNummer);
    }

    // A new person Muster with a birth place looked up and a group: OK is enabled.
    static void FillValidPerson(CDialogNew& d)
    {
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_LASTNAME))->SetValue("Muster");
        TypeKeys(d.FindWindow(CDialogNew::IDC_DATE), "15081975");
        TypeKeys(d.FindWindow(CDialogNew::IDC_TIME), "1430");
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_BIRTHPLACE))->SetValue(wxString::FromUTF8("Köln"));
        d.LookupBirthPlace();
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_GROUP))->SetValue("Freunde");
        ASSERT_TRUE(d.FindWindow(wxID_OK)->IsEnabled());
    }

    // OK pressed with the mouse.
    static void ClickOK(CDialogNew& d)
    {
        d.Raise();
        kztest::Settle();
        kztest::ClickAt(d.FindWindow(wxID_OK)->GetScreenRect().GetPosition() + wxPoint(8, 8));
    }

    long RowOf(COpenDialog& d, const std::string& column0)
    {
        for (long i = 0; i < d.Model().Count(); ++i)
            if (d.Model().Item(i).Column(0) == column0)
                return i;
        return -1;
    }
};

// zdump's offset in hours at a local clock time of a zone.
double ZdumpHours(const std::string& zone, int y, int m, int d, int hh, int mm)
{
    kzplaces::ZdumpZone z(kzplaces::ZdumpZone::Run({zone}));
    int gmtoff = 0;
    std::string abbr;
    z.At(kzplaces::CivilSeconds(y, m, d, hh, mm, 0), gmtoff, abbr);
    return gmtoff / 3600.0;
}

TEST_F(PersonDialogs, EnterFindMoveRenameDelete)
{
    const long rowsBefore = CountRows("1=1");

    // 1. "Neu": name, date and time typed, birth place Köln and residence Wien looked up
    //    (each a single match, so the chooser never shows), group Freunde.
    long personID = -1;
    {
        CDialogNew dialog(nullptr);
        const int answer = RunModal<CDialogNew>(dialog, [&](CDialogNew& d) {
            static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_LASTNAME))->SetValue("Muster");
            static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_FIRSTNAME))->SetValue("Erika");
            TypeKeys(d.FindWindow(CDialogNew::IDC_DATE), "15081975");
            TypeKeys(d.FindWindow(CDialogNew::IDC_TIME), "1430");
            EXPECT_EQ(static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_DATE))->GetValue(), "15.08.1975");
            EXPECT_EQ(static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_TIME))->GetValue(), "14:30");
            EXPECT_FALSE(d.FindWindow(wxID_OK)->IsEnabled());  // no birth place yet
            static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_BIRTHPLACE))->SetValue(wxString::FromUTF8("Köln"));
            d.LookupBirthPlace();
            static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_RESIDENCE))->SetValue("Wien");
            d.LookupResidence();
            static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_GROUP))->SetValue("Freunde");
            EXPECT_TRUE(d.FindWindow(wxID_OK)->IsEnabled());
            kzdialogs::ScreenshotsAtTwoSizes(&d, "dialog-new-chart");
            Click(&d, wxID_OK);
        });
        ASSERT_EQ(answer, IDOK);
        personID = dialog.GetPersonID();
        EXPECT_EQ(dialog.GetDisplayName(), "Erika Muster");
    }
    EXPECT_EQ(CountRows("1=1"), rowsBefore + 2);  // the person and its new group
    ASSERT_EQ(CountRows("Folder = True AND Name = 'Freunde' AND Child = -3 AND Parent = -1"), 1);
    EXPECT_EQ(PersonRow(personID),
              "Muster|Erika|-3|Köln|2886242|CET (GMT+01h00m)|Wien|2761369");
    {
        // The zones against zdump: the birth one at the birth moment, the residence one today.
        auto db = Persons();
        CDaoGebDataInfo rs(db.get());
        rs.SetFilter("ID = ?", {COleVariant(personID)});
        rs.Open();
        EXPECT_DOUBLE_EQ(rs.m_TimeZone, ZdumpHours("Europe/Berlin", 1975, 8, 15, 14, 30));
        const COleDateTime now = COleDateTime::GetCurrentTime();
        EXPECT_DOUBLE_EQ(rs.m_WohnTimeZone, ZdumpHours("Europe/Vienna", now.GetYear(), now.GetMonth(),
                                                        now.GetDay(), now.GetHour(), now.GetMinute()));
        EXPECT_EQ(rs.m_Lang, 6 * 3600 + 57 * 60);
        EXPECT_EQ(rs.m_Lat, 50 * 3600 + 56 * 60);
        EXPECT_EQ(rs.m_MW, -1);
    }

    // 2. "Öffnen": into Freunde, find the person; drag it onto ".." (out to the top level),
    //    then onto Familie.
    COpenDialog open(nullptr);
    RunModal<COpenDialog>(open, [&](COpenDialog& d) {
        const long freunde = RowOf(d, "Freunde");
        ASSERT_GE(freunde, 0);
        d.SelectRow(freunde);
        d.OnOK();
        ASSERT_FALSE(d.Model().AtTopLevel());
        const long person = RowOf(d, "Muster, Erika");
        ASSERT_GE(person, 0);
        EXPECT_EQ(d.List()->GetItemText(person, 3), wxString::FromUTF8("Köln"));
        d.SelectRow(person);
        kzdialogs::ScreenshotsAtTwoSizes(&d, "dialog-open-chart-group");
        d.OnMovePerson(person, RowOf(d, ".."));
        EXPECT_EQ(PersonRow(personID).substr(0, 16), "Muster|Erika|-1|");
        d.SelectRow(RowOf(d, ".."));
        d.OnOK();
        ASSERT_TRUE(d.Model().AtTopLevel());
        // Dragged with the mouse onto the group.
        const auto rowPoint = [&d](long row) {
            wxRect rect;
            d.List()->GetItemRect(row, rect);
            return d.List()->ClientToScreen(rect.GetPosition() + wxPoint(40, rect.height / 2));
        };
        d.Raise();
        kztest::Settle();
        kztest::DragMouse(rowPoint(RowOf(d, "Muster, Erika")), rowPoint(RowOf(d, "Familie")));
        EXPECT_EQ(PersonRow(personID).substr(0, 16), "Muster|Erika|-2|");
        // A group dragged onto another stays where it is.
        d.OnMovePerson(RowOf(d, "Freunde"), RowOf(d, "Familie"));
        EXPECT_EQ(CountRows("Name = 'Freunde' AND Parent = -1"), 1);
        kzdialogs::ScreenshotsAtTwoSizes(&d, "dialog-open-chart-top");

        // 3. "Ändern" on the group: the group name dialog renames it.
        d.SelectRow(RowOf(d, "Freunde"));
        NextModal<CFolderDialog> rename([](CFolderDialog& f) {
            EXPECT_EQ(f.NameEdit()->GetValue(), "Freunde");
            f.NameEdit()->SetValue("O'Brien & Co");
            kzdialogs::ScreenshotsAtTwoSizes(&f, "dialog-group-name");
            f.OnOK();
        });
        d.OnChange();
        EXPECT_GE(RowOf(d, "O'Brien_&_Co"), 0);
    });
    // Blanks in group names become "_", as in every group name edit.
    EXPECT_EQ(CountRows("Folder = True AND Child = -3 AND Name = ?", {COleVariant("O'Brien_&_Co")}), 1);
    EXPECT_EQ(CountRows("Name = 'Freunde'"), 0);
    EXPECT_EQ(CountRows("1=1"), rowsBefore + 2);

    // 4. A person deleted from Familie; a group with members is not deleted.
    const long other = AddPerson("Zweiter", "Max", -2);
    COpenDialog again(nullptr);
    RunModal<COpenDialog>(again, [&](COpenDialog& d) {
        kztest::MessageCapture yes(IDYES);
        d.SelectRow(RowOf(d, "Familie"));
        d.OnDelete();
        EXPECT_EQ(yes.CountOf(LoadKzString(7098)), 1u);
        EXPECT_EQ(CountRows("Name = 'Familie'"), 1);
        d.OnOK();
        d.SelectRow(RowOf(d, "Zweiter, Max"));
        d.OnDelete();
        EXPECT_EQ(RowOf(d, "Zweiter, Max"), -1);
        EXPECT_GE(RowOf(d, "Muster, Erika"), 0);
    });
    EXPECT_EQ(PersonRow(other), "none");
    EXPECT_NE(PersonRow(personID), "none");
    EXPECT_EQ(CountRows("1=1"), rowsBefore + 2);
}

TEST_F(PersonDialogs, LargeIdsOpenMoveAndDelete)
{
    auto db = Persons();
    for (long id : {32768L, 70000L, 4464L})  // 4464 = 70000 mod 65536: the 16-bit alias
        db->Execute("INSERT INTO Data (ID, Folder, Parent, Child, Name, Vorname, MW, WohnOrtNummer) "
                    "VALUES (?, False, -2, 0, ?, 'Test', True, 2761369)",
                    {COleVariant(id), COleVariant("Nummer" + std::to_string(id))});
    db.reset();

    COpenDialog dialog(nullptr);
    RunModal<COpenDialog>(dialog, [&](COpenDialog& d) {
        kztest::MessageCapture yes(IDYES);
        d.SelectRow(RowOf(d, "Familie"));
        d.OnOK();
        d.OnMovePerson(d.FindRow(70000), RowOf(d, ".."));
        d.SelectRow(d.FindRow(32768));
        d.OnDelete();
    });
    EXPECT_EQ(CountRows("ID = 70000 AND Parent = -1"), 1);
    EXPECT_EQ(CountRows("ID = 4464 AND Parent = -2"), 1);
    EXPECT_EQ(CountRows("ID = 32768"), 0);
    EXPECT_EQ(CountRows("ID = 0"), 0);

    // Opening 70000 answers 70000 and writes its residence zone; the partner chooser's
    // Cancel chooses nobody.
    COpenDialog opener(nullptr);
    const int answer = RunModal<COpenDialog>(opener, [&](COpenDialog& d) {
        d.SelectRow(d.FindRow(70000));
        d.OnOK();
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(opener.GetSelectedID(), 70000);
    EXPECT_EQ(opener.GetDisplayName(), "Test Nummer70000");
    EXPECT_EQ(CountRows("ID = 70000 AND WohnTimeZone > 0"), 1);

    COpenDialog partner(nullptr);
    partner.SetPartnerMode(true);
    partner.FillList();
    EXPECT_EQ(partner.GetTitle(), wxString::FromUTF8("Partner auswählen"));
    EXPECT_EQ(RunModal<COpenDialog>(partner, [](COpenDialog& d) { Click(&d, wxID_CANCEL); }), IDCANCEL);
    EXPECT_EQ(partner.GetSelectedID(), -1);
}

TEST_F(PersonDialogs, NewGroupDialogRefusesAnExistingName)
{
    g_strNewGroupName.clear();
    CGenMDB dialog(nullptr);
    const int answer = RunModal<CGenMDB>(dialog, [](CGenMDB& d) {
        d.NameEdit()->SetValue("Familie");
        EXPECT_TRUE(d.TextDbCheck()->IsEnabled());
        kzdialogs::ScreenshotsAtTwoSizes(&d, "dialog-new-group");
        d.NameEdit()->SetValue("Kinder");
        EXPECT_FALSE(d.TextDbCheck()->IsEnabled());
        // A group of that name exists (case does not count): said so, the dialog stays.
        kztest::MessageCapture boxes;
        d.NameEdit()->SetValue("FAMILIE");
        d.OnOK();
        EXPECT_TRUE(d.IsModal());
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages()[0].text.find("Eine Gruppe „Familie“ gibt es bereits"), std::string::npos);
        Click(&d, wxID_CANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(g_strNewGroupName, "");
    EXPECT_EQ(CountRows("Folder = True AND Name = 'Familie'"), 1);
}

// A name with a single match is taken without the chooser: the dialog says at once which
// place that is, its country and coordinates under the birth place, before anything is
// stored; a name found nowhere shows none.
TEST_F(PersonDialogs, TheTakenPlaceShowsItsCountryAndCoordinates)
{
    CDialogNew dialog(nullptr);
    RunModal<CDialogNew>(dialog, [&](CDialogNew& d) {
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_LASTNAME))->SetValue("Kant");
        TypeKeys(d.FindWindow(CDialogNew::IDC_DATE), "22041724");
        TypeKeys(d.FindWindow(CDialogNew::IDC_TIME), "0500");
        auto* info = static_cast<wxStaticText*>(d.FindWindow(CDialogNew::IDC_BIRTHPLACEINFO));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetLabel(), "");
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_BIRTHPLACE))->SetValue(wxString::FromUTF8("Königsberg"));
        kzdialogs::PressKey(d.FindWindow(CDialogNew::IDC_BIRTHPLACE), WXK_TAB);
        kztest::PumpUntil([&] { return d.Form().birth.IsFound(); }, 3000);
        ASSERT_TRUE(d.Form().birth.IsFound()) << "a single match, taken without the chooser";
        const PersonPlace& taken = d.Form().birth;
        EXPECT_EQ(taken.country, "Österreich");
        EXPECT_EQ(taken.longitude / 60, 16 * 60 + 7);
        const std::string shown = info->GetLabel().utf8_string();
        EXPECT_EQ(shown.rfind("Österreich, 16°07' O, ", 0), 0u) << shown;
        EXPECT_NE(shown.find("' N"), std::string::npos) << shown;
        // The whole line is on screen, inside the dialog.
        EXPECT_GE(info->GetSize().x, info->GetBestSize().x);
        EXPECT_TRUE(d.GetClientRect().Contains(d.ScreenToClient(info->GetScreenRect().GetBottomRight())));
        kzdialogs::ScreenshotsAtTwoSizes(&d, "dialog-new-place-country");

        static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_BIRTHPLACE))->SetValue("Xyzzyqwert");
        kztest::MessageCapture boxes;
        d.LookupBirthPlace();
        EXPECT_FALSE(d.Form().birth.IsFound());
        EXPECT_EQ(info->GetLabel(), "") << "the place before is no longer the one taken";
        EXPECT_EQ(boxes.Count(), 1u) << "not found, told";
        Click(&d, wxID_CANCEL);
    });
    EXPECT_EQ(CountRows("Folder = False"), 0);
}

TEST_F(PersonDialogs, RefusedDateKeepsTheDialogOpen)
{
    CDialogNew dialog(nullptr);
    const int answer = RunModal<CDialogNew>(dialog, [&](CDialogNew& d) {
        kztest::MessageCapture boxes;
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_LASTNAME))->SetValue("Muster");
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_DATE))->SetValue("29.02.1900");
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_TIME))->SetValue("12:00");
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_BIRTHPLACE))->SetValue(wxString::FromUTF8("Köln"));
        EXPECT_FALSE(d.Save());
        EXPECT_TRUE(d.IsModal());
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages()[0].text.find("29.02.1900"), std::string::npos);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(CountRows("Folder = False"), 0);
}

// A group typed into the group field that "Neue Gruppe" would refuse is refused at OK with
// the same words, naming this field; the dialog stays and nothing is written. Then a
// valid name stores the person and the group.
TEST_F(PersonDialogs, AGroupNameNeueGruppeRefusesIsRefusedHere)
{
    const std::string checksum = kzfaults::FileChecksum(m_personsPath);
    const long rows = CountRows("1=1");
    CDialogNew dialog(nullptr);
    RunModal<CDialogNew>(dialog, [&](CDialogNew& d) {
        kztest::MessageCapture boxes;
        FillValidPerson(d);
        auto* group = static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_GROUP));
        for (const char* name : {"a/b", ".", ".."}) {
            boxes.Clear();
            group->SetValue("");
            TypeKeys(group, name);
            ASSERT_EQ(group->GetValue(), name);
            ClickOK(d);
            ASSERT_EQ(boxes.Count(), 1u) << name;
            EXPECT_TRUE(d.IsModal()) << name;
            EXPECT_EQ(kzfaults::FileChecksum(m_personsPath), checksum) << name;
            EXPECT_EQ(CountRows("1=1"), rows) << name;
            std::string neueGruppe = NewGroupRequest::Run(m_personsPath, name, false).message;
            const std::string field = "„Gruppenname“.";
            ASSERT_NE(neueGruppe.rfind(field), std::string::npos) << neueGruppe;
            neueGruppe.replace(neueGruppe.rfind(field), field.size(), "„Gruppe“.");
            EXPECT_EQ(boxes.Messages()[0].text, neueGruppe) << name;
        }
        kzdialogs::ScreenshotsAtTwoSizes(&d, "dialog-new-chart-refused-group");
        group->SetValue("");
        TypeKeys(group, "Freunde");
        boxes.Clear();
        Click(&d, wxID_OK);  // not from a nested loop: it ends the dialog
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_FALSE(d.IsModal());
    });
    EXPECT_EQ(CountRows("1=1"), rows + 2);  // the person and its new group
    EXPECT_EQ(CountRows("Folder = True AND Name = 'Freunde'"), 1);
}

TEST_F(PersonDialogs, ImpossibleDatesAndTimesAreRefusedAndNothingIsWritten)
{
    const std::string checksum = kzfaults::FileChecksum(m_personsPath);
    const long rows = CountRows("1=1");
    CDialogNew dialog(nullptr);
    RunModal<CDialogNew>(dialog, [&](CDialogNew& d) {
        kztest::MessageCapture boxes;
        FillValidPerson(d);
        const struct {
            const char* date;
            const char* time;
            const char* shown;    // the edit's text: kept as typed, with what was left out
            const char* message;  // how the box begins
        } cases[] = {
            {"31022020", "1430", "31.02.2020", "Geburtsdatum: Den 31.02.2020 gibt es nicht."},
            {"29021900", "1430", "29.02.1900", "Geburtsdatum: Den 29.02.1900 gibt es nicht."},
            {"00012000", "1430", "00.01.2000", "Geburtsdatum: Den 00.01.2000 gibt es nicht."},
            {"15131975", "1430", "15.13.1975", "Geburtsdatum: Den 15.13.1975 gibt es nicht."},
            {"15081975", "2561", "25:06", "Geburtszeit: Die Zeit 25:06 gibt es nicht."},
            {"15081975", "2400", "24:00", "Geburtszeit: Die Zeit 24:00 gibt es nicht."},
        };
        auto* date = static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_DATE));
        auto* time = static_cast<wxTextCtrl*>(d.FindWindow(CDialogNew::IDC_TIME));
        for (const auto& c : cases) {
            boxes.Clear();
            date->SetInsertionPoint(0);
            TypeKeys(date, c.date);
            time->SetInsertionPoint(0);
            TypeKeys(time, c.time);
            EXPECT_TRUE(date->GetValue() == c.shown || time->GetValue() == c.shown) << c.shown;
            ClickOK(d);
            ASSERT_EQ(boxes.Count(), 1u) << c.shown;
            EXPECT_EQ(boxes.Messages()[0].text.rfind(c.message, 0), 0u) << boxes.Messages()[0].text;
            EXPECT_TRUE(d.IsModal()) << c.shown;
            EXPECT_EQ(kzfaults::FileChecksum(m_personsPath), checksum) << c.shown;
            EXPECT_EQ(CountRows("1=1"), rows) << c.shown;
        }
        kzdialogs::Screenshot(&d, "dialog-new-chart-refused-time");
        // 29 February of a leap year and the last minute of the day are taken.
        date->SetInsertionPoint(0);
        TypeKeys(date, "29022000");
        time->SetInsertionPoint(0);
        TypeKeys(time, "2359");
        boxes.Clear();
        Click(&d, wxID_OK);  // not from a nested loop: it ends the dialog
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_FALSE(d.IsModal());
    });
    EXPECT_EQ(CountRows("1=1"), rows + 2);  // the person and its new group, once
    auto db = Persons();
    CDaoGebDataInfo rs(db.get());
    rs.SetFilter("Name = 'Muster'", {});
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_Geburtsdatum.GetDay(), 29);
    EXPECT_EQ(rs.m_Geburtsdatum.GetMonth(), 2);
    EXPECT_EQ(rs.m_Geburtsdatum.GetYear(), 2000);
    EXPECT_EQ(rs.m_Zeit.GetHour(), 23);
    EXPECT_EQ(rs.m_Zeit.GetMinute(), 59);
}

TEST_F(PersonDialogs, ReadOnlyOrLockedDatabaseIsNamedAndLeftAsItWas)
{
    const std::string persons = kzfaults::FileChecksum(m_personsPath);
    {
        // Write-protected: the dialog opens, OK names the file and stays open.
        kzfaults::ReadOnlyFile readOnly(m_personsPath);
        if (!readOnly.Ok())
            GTEST_SKIP() << "the file system cannot make a file read-only for the superuser";
        CDialogNew dialog(nullptr);
        const int answer = RunModal<CDialogNew>(dialog, [&](CDialogNew& d) {
            kztest::MessageCapture boxes;
            FillValidPerson(d);
            ClickOK(d);
            kzfaults::ExpectOneBoxNaming(boxes, m_personsPath, "schreibgeschützt");
            EXPECT_TRUE(d.IsModal());
        });
        EXPECT_EQ(answer, IDCANCEL);
    }
    EXPECT_EQ(kzfaults::FileChecksum(m_personsPath), persons);

    {
        // Gone while the dialog is open (moved away by another program): OK names the file.
        CDialogNew dialog(nullptr);
        RunModal<CDialogNew>(dialog, [&](CDialogNew& d) {
            kztest::MessageCapture boxes;
            FillValidPerson(d);
            std::filesystem::rename(m_personsPath, m_personsPath + ".weg");
            ClickOK(d);
            std::filesystem::rename(m_personsPath + ".weg", m_personsPath);
            kzfaults::ExpectOneBoxNaming(boxes, m_personsPath, "nicht vorhanden");
            EXPECT_TRUE(d.IsModal());
        });
    }
    EXPECT_EQ(kzfaults::FileChecksum(m_personsPath), persons);

    // Held by another program: the persons (or the places) cannot be read, so the dialog
    // is not shown at all; the box names the file and the program goes on.
    for (const std::string& path : {m_personsPath, m_placesPath}) {
        const std::string before = kzfaults::FileChecksum(path);
        kzfaults::LockedDatabase lock(path);
        ASSERT_TRUE(lock.Ok());
        kztest::MessageCapture boxes;
        CDialogNew dialog(nullptr);
        EXPECT_EQ(dialog.ShowModal(), IDCANCEL);
        EXPECT_FALSE(dialog.IsShown());
        kzfaults::ExpectOneBoxNaming(boxes, path, "von einem anderen Programm benutzt");
        EXPECT_EQ(kzfaults::FileChecksum(path), before);
    }
}

}  // namespace
