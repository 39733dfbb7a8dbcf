// The open-chart dialog in the program's main window, as a user meets it under Xvfb:
// deleting a person closes that person's chart windows and no other (nor the chart whose
// partner chooser the deletion happened in); a read-only, locked or vanished persons
// database gives a German message naming the file, and the file stays as it was.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "BundledData.h"
#include "CAdvancedListCtrl.h"
#include "CDaoDatabase.h"
#include "CDaoGebDataInfo.h"
#include "CDaoRecordset.h"
#include "CDaoTransaction.h"
#include "CGermanCollation.h"
#include "CDialogNew.h"
#include "CPlaceList.h"
#include "UnsavedResidenceZones.h"
#include "CKairoscopeApp.h"
#include "CChildFrame.h"
#include "CKairoscopeDoc.h"
#include "CMainFrame.h"
#include "COpenDialog.h"
#include "DeleteQuestion.h"
#include "CPerson.h"
#include "CHouse.h"
#include "CRegistryDB.h"
#include "CommandIds.h"
#include "ChartKind.h"
#include "ChartTestSupport.h"
#include "ControlsTestSupport.h"
#include "DatabaseFaultsTestSupport.h"
#include "KzCommandIds.h"
#include "MessageCapture.h"
#include "PersonsIndexes.h"
#include "ProgramState.h"
#include "SharedFolder.h"
#include "StringTable.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;
using kztest::DialogActor;

const kztest::BirthData kBen = {"Ben Hartmann", 1960, 7, 21, 14, 5, 1.0, 48600, 172800, "Hamburg",
                                "Deutschland"};
const std::string kShots = KZ_SHOTS "/groups";

class OpenDialogWindow : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia, &kBen);
        s_persons = g_strPersonsDb;
        CDaoDatabase db;
        db.Open(s_persons);
        db.Execute("INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, -1, -7, 'Familie')");
    }

    static void TearDownTestSuite() { kztest::CloseProgram(); }

    void TearDown() override
    {
        g_strPersonsDb = s_persons;
        kztest::CloseCharts();
    }

    // A person like Ben, without partner; its ID.
    static long AddPerson(const std::string& name)
    {
        CDaoDatabase db;
        db.Open(s_persons);
        db.Execute("INSERT INTO Data (Folder, Parent, Child, Name, Vorname, MW, Geburtsdatum, Zeit, "
                   "Lang, Lat, TimeZone, Geburtsort, Land, Partner, WohnOrtNummer) "
                   "SELECT Folder, Parent, Child, ?, Vorname, MW, Geburtsdatum, Zeit, Lang, Lat, "
                   "TimeZone, Geburtsort, Land, 0, WohnOrtNummer FROM Data WHERE ID = ?",
                   {COleVariant(name), COleVariant(s_ids.thirdId)});
        return LastID();
    }

    static long LastID()
    {
        CDaoDatabase db;
        db.Open(s_persons);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, "SELECT Max(ID) AS Last FROM Data");
        return rs.GetFieldValue(0).AsLong();
    }

    static long RowsWhere(const std::string& where, const CDaoParameters& params)
    {
        CDaoDatabase db;
        db.Open(s_persons, FALSE, TRUE);
        CDaoRecordset rs(&db);
        rs.SetParameters(params);
        rs.Open(dbOpenSnapshot, "SELECT Count(*) AS N FROM Data WHERE " + where);
        return rs.GetFieldValue(0).AsLong();
    }

    static std::vector<long> OpenChartPersons()
    {
        std::vector<long> ids;
        for (wxDocument* doc : App().DocManager()->GetDocumentsVector())
            if (auto* chart = wxDynamicCast(doc, CKairoscopeDoc))
                ids.push_back(chart->m_pPerson->m_nID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    static wxPoint RowCentre(COpenDialog* d, long row)
    {
        wxRect r;
        d->List()->GetItemRect(row, r);
        return r.GetPosition() + wxPoint(40, r.height / 2);
    }

    static void SelectRowAndPressDelete(COpenDialog* d, long id) { kztest::SelectRowAndPressDelete(d, id); }

    // Acts on the dialog of that title, then cancels it; a failed step still ends it.
    static DialogActor Act(const char* title, std::function<void(COpenDialog*)> steps)
    {
        return DialogActor(wxString::FromUTF8(title), [steps](wxDialog* dialog) {
            steps(static_cast<COpenDialog*>(dialog));
            // Ended here, outside the steps' event pumping, whose inner loop an end from a
            // key would quit instead of the dialog's.
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        });
    }

    static kztest::PersonsFixture s_ids;
    static std::string s_persons;
};

kztest::PersonsFixture OpenDialogWindow::s_ids;
std::string OpenDialogWindow::s_persons;

TEST_F(OpenDialogWindow, DeleteAsksThenClosesOnlyTheDeletedPersonsCharts)
{
    const long carl = AddPerson("Carl");
    ASSERT_NE(kztest::OpenChart(s_ids.firstId), nullptr);
    ASSERT_NE(kztest::OpenChart(carl), nullptr);
    ASSERT_NE(kztest::OpenChart(carl), nullptr);  // a second window of the same person
    const std::vector<long> before = OpenChartPersons();
    ASSERT_EQ(before.size(), 3u);

    DialogActor act = Act("Horoskop öffnen", [&](COpenDialog* d) {
        kztest::ShotOfWindow(d, kShots, "open-dialog");
        g_nCurrentPersonID = s_ids.firstId;
        // Carl by his names, and his two windows that would close.
        const std::string question = DeleteQuestion::ForPerson(
            COpenChartModel::DisplayName(d->List()->GetItemText(d->FindRow(carl)).utf8_string()), 2);
        {
            kztest::MessageCapture no(IDNO);
            SelectRowAndPressDelete(d, carl);
            ASSERT_EQ(no.CountOf(question), 1u) << (no.Count() ? no.Messages()[0].text : "");
            EXPECT_EQ(no.Messages()[0].style & MB_DEFBUTTON2, MB_DEFBUTTON2) << "Nein is the default";
        }
        EXPECT_EQ(RowsWhere("ID = ?", {COleVariant(carl)}), 1);
        EXPECT_EQ(OpenChartPersons(), before);
        {
            kztest::MessageCapture yes(IDYES);
            SelectRowAndPressDelete(d, carl);
            EXPECT_EQ(yes.CountOf(question), 1u);
        }
        EXPECT_EQ(RowsWhere("ID = ?", {COleVariant(carl)}), 0);
        EXPECT_EQ(d->FindRow(carl), -1);
        EXPECT_EQ(OpenChartPersons(), std::vector<long>{s_ids.firstId});
        // The current person was not the deleted one: it stays.
        EXPECT_EQ(g_nCurrentPersonID, s_ids.firstId);
    });
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    EXPECT_TRUE(act.Done());
    EXPECT_EQ(OpenChartPersons(), std::vector<long>{s_ids.firstId});
}

TEST_F(OpenDialogWindow, ThePartnerChooserKeepsTheChartThatAsks)
{
    const long dora = AddPerson("Dora");
    ASSERT_NE(kztest::OpenChart(s_ids.firstId), nullptr);   // Anna, whose partner is Lucía
    ASSERT_NE(kztest::OpenChart(s_ids.secondId), nullptr);  // Lucía
    CKairoscopeDoc* asking = kztest::OpenChart(dora);
    ASSERT_NE(asking, nullptr);
    asking->m_pChildFrame->Activate();
    kztest::PumpUntil([&] { return g_pMainFrame->ActiveChartDoc() == asking; }, 2000);
    ASSERT_EQ(g_pMainFrame->ActiveChartDoc(), asking);

    DialogActor act = Act("Partner auswählen", [&](COpenDialog* d) {
        {
            kztest::MessageCapture yes(IDYES);
            SelectRowAndPressDelete(d, s_ids.secondId);
        }
        EXPECT_EQ(RowsWhere("ID = ?", {COleVariant(s_ids.secondId)}), 0);
        // Lucía's chart and Anna's, which shows Lucía as partner, are closed; the asking
        // chart stays while its chooser runs.
        EXPECT_EQ(OpenChartPersons(), std::vector<long>{dora});
    });
    wxCommandEvent synastrie(wxEVT_MENU, ToWxId(32705));
    g_pMainFrame->GetEventHandler()->ProcessEvent(synastrie);
    kztest::Settle();
    EXPECT_TRUE(act.Done());
    ASSERT_EQ(OpenChartPersons(), std::vector<long>{dora});
    EXPECT_EQ(g_pMainFrame->ActiveChartDoc(), asking);
    EXPECT_EQ(asking->ChartKind, kChartRadix);
}

// A persons database the dialog cannot write: what the user tried is refused with a
// German message naming the file, and the file's bytes stay as they were.
TEST_F(OpenDialogWindow, AReadOnlyOrLockedDatabaseIsReportedAndLeftAsItWas)
{
    const std::string copy = kztest::MakeTempDir("opendialog") + "/pSchreibschutz.mdb";
    std::filesystem::copy_file(s_persons, copy);
    {
        // With its group index already: what is refused here is the user's own step.
        CDaoDatabase db;
        db.Open(copy);
        PersonsIndexes::Ensure(db);
    }
    const long ben = s_ids.thirdId;

    const auto tryDeleteAndMove = [&](const std::string& reason) {
        DialogActor act = Act("Horoskop öffnen", [&](COpenDialog* d) {
            kztest::MessageCapture boxes(IDYES);
            SelectRowAndPressDelete(d, ben);
            ASSERT_EQ(boxes.Count(), 2u);  // the question, then why not
            EXPECT_NE(boxes.Messages()[1].text.find(copy), std::string::npos) << boxes.Messages()[1].text;
            EXPECT_NE(boxes.Messages()[1].text.find(reason), std::string::npos) << boxes.Messages()[1].text;
            EXPECT_NE(boxes.Messages()[1].text.find("Es wurde nichts gelöscht."), std::string::npos);
            EXPECT_GE(d->FindRow(ben), 0);
            // Dragged onto the group "Familie".
            long group = -1;
            for (long i = 0; i < d->List()->GetItemCount(); ++i)
                if (d->List()->GetItemText(i) == "Familie")
                    group = i;
            ASSERT_GE(group, 0);
            kztest::DragMouse(d->List()->ClientToScreen(RowCentre(d, d->FindRow(ben))),
                              d->List()->ClientToScreen(RowCentre(d, group)));
            ASSERT_EQ(boxes.Count(), 3u);
            EXPECT_NE(boxes.Messages()[2].text.find("Die Person wurde nicht verschoben."), std::string::npos)
                << boxes.Messages()[2].text;
            kztest::ShotOfWindow(d, kShots, "open-dialog-after-refusal");
        });
        kztest::ChooseFromMenu(ID_OPEN_CHART);
        EXPECT_TRUE(act.Done());
    };

    // Read-only.
    g_strPersonsDb = copy;
    const std::string bytes = kzfaults::FileChecksum(copy);
    {
        kzfaults::ReadOnlyFile readOnly(copy);
        if (readOnly.Ok()) {
            tryDeleteAndMove(LoadKzString(9410));
            EXPECT_EQ(kzfaults::FileChecksum(copy), bytes);
        } else {
            ADD_FAILURE() << "the file system cannot make " << copy << " read-only for the superuser";
        }
    }

    // Another connection in the middle of a write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(copy.c_str(), &other), SQLITE_OK);
    CGermanCollation::Register(other);  // the collation the file's index needs, as README says
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Data SET Name = Name WHERE ID = 1;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    tryDeleteAndMove(LoadKzString(9411));
    EXPECT_EQ(kzfaults::FileChecksum(copy), bytes);

    // Another connection holds it exclusively: the dialog cannot even read it; it says so
    // and ends as cancelled.
    sqlite3_exec(other, "ROLLBACK; BEGIN EXCLUSIVE; UPDATE Data SET Name = Name WHERE ID = 1;", nullptr,
                 nullptr, nullptr);
    {
        kztest::MessageCapture boxes;
        kztest::ChooseFromMenu(ID_OPEN_CHART);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages()[0].text.find(copy), std::string::npos);
        EXPECT_NE(boxes.Messages()[0].text.find(LoadKzString(9411)), std::string::npos);
    }
    EXPECT_EQ(kztest::FindDialog(wxString::FromUTF8("Horoskop öffnen")), nullptr);
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(kzfaults::FileChecksum(copy), bytes);
    // A persons database that has vanished: said so, nothing made in its place.
    std::filesystem::remove(copy);
    {
        kztest::MessageCapture boxes;
        kztest::ChooseFromMenu(ID_OPEN_CHART);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages()[0].text.find(copy), std::string::npos);
        EXPECT_NE(boxes.Messages()[0].text.find(LoadKzString(9412)), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(copy));
    // The program goes on: the open dialog works again on the persons database.
    g_strPersonsDb = s_persons;
    DialogActor again = Act("Horoskop öffnen", [](COpenDialog*) {});
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    EXPECT_TRUE(again.Done());
    ASSERT_NE(g_pMainFrame, nullptr);
}

// OK pressed (the button's own event: the other copy's windows share the screen).
void PressOK(wxWindow* dialog)
{
    wxWindow* ok = dialog->FindWindow(wxID_OK);
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(ok);
    ok->ProcessWindowEvent(click);
}

// The bundled persons stand in the group "VIP" (row 2): the dialog goes into it.
void IntoBundledGroup(COpenDialog* d)
{
    d->SelectRow(d->FindRow(2));
    d->OnOK();
}

// A new person born in Hamburg (9°59' E, 53°33' N) before its first clock change: the
// dialog stores the place's own mean time to the second, and the chart is swetest's for
// 06:05 less 39 min 56 s.
TEST_F(OpenDialogWindow, LocalMeanTimeOfANewPersonIsExactToTheSecond)
{
    ASSERT_TRUE(kztest::SwetestAvailable());
    const auto text = [](wxDialog* d, int id) { return static_cast<wxTextCtrl*>(d->FindWindow(id)); };
    DialogActor enter("Neu", [&](wxDialog* dialog) {
        auto* d = static_cast<CDialogNew*>(dialog);
        text(d, CDialogNew::IDC_LASTNAME)->SetValue("Hanseat");
        kztest::TypeInto(d->FindWindow(CDialogNew::IDC_DATE), "03101890", false);
        kztest::TypeInto(d->FindWindow(CDialogNew::IDC_TIME), "0605", false);
        text(d, CDialogNew::IDC_BIRTHPLACE)->SetValue("Hamburg");
        // Seven places of that name: the user takes the one in Germany, for the birth
        // place and then for the residence that follows it.
        const std::function<void()> lookups[] = {[d] { d->LookupBirthPlace(); }, [d] { d->LookupResidence(); }};
        for (const auto& lookup : lookups) {
            DialogActor pick(wxString::FromUTF8("Ort auswählen"), [](wxDialog* c) {
                wxListCtrl* list = static_cast<CPlaceList*>(c)->List();
                for (long i = 0; i < list->GetItemCount(); ++i)
                    if (list->GetItemText(i, 1) == "Deutschland")
                        list->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                wxWindow* ok = c->FindWindow(CPlaceList::IDC_OK);
                wxCommandEvent click(wxEVT_BUTTON, CPlaceList::IDC_OK);
                click.SetEventObject(ok);
                ok->ProcessWindowEvent(click);
            });
            lookup();
            EXPECT_TRUE(pick.Done());
        }
        text(d, CDialogNew::IDC_GROUP)->SetValue("Familie");
        const bool saved = d->FindWindow(wxID_OK)->IsEnabled() && d->Save();
        EXPECT_TRUE(saved);
        d->EndModal(saved ? wxID_OK : wxID_CANCEL);
    });
    kztest::ChooseFromMenu(32771);
    ASSERT_TRUE(enter.Done());
    const long id = LastID();
    {
        CDaoDatabase db;
        db.Open(s_persons, FALSE, TRUE);
        CDaoGebDataInfo rs(&db);
        rs.SetFilter("ID = ?", {COleVariant(id)});
        rs.Open();
        ASSERT_EQ(rs.m_Geburtsort, "Hamburg");
        EXPECT_NEAR(rs.m_TimeZone * 3600, 39 * 60 + 56, 1.0);
    }
    CKairoscopeDoc* doc = kztest::OpenChart(id);
    ASSERT_NE(doc, nullptr);
    kztest::SwetestQuery q;
    q.date = "3.10.1890greg";
    q.ut = "05:25:04";
    q.longitude = 9 + 59 / 60.0;
    q.latitude = 53 + 33 / 60.0;
    const auto ref = kztest::RunSwetest(q);
    ASSERT_TRUE(ref);
    // Whole arc seconds, truncated.
    EXPECT_LE(std::abs(kztest::AngleGap(doc->m_pHouse->m_nChartAscendant / 3600.0, ref->Value("Ascendant"))),
              1.0 / 3600);
    EXPECT_LE(std::abs(kztest::AngleGap(doc->m_pHouse->m_nChartMediumCoeli / 3600.0, ref->Value("MC"))),
              1.0 / 3600);
}

// An archive that cannot be written (chmod 444, and no right to pass over that) is still
// shown: every bundled person's chart opens from the dialog with its residence's zone of
// today, the user hears once that it was not stored, and the file stays as it was.
TEST_F(OpenDialogWindow, AReadOnlyArchiveShowsEveryBundledChart)
{
    const std::string copy = kztest::MakeTempDir("archive") + "/pKairoscope.mdb";
    std::filesystem::copy_file(BundledDataFolder() + "/pKairoscope.mdb", copy,
                               std::filesystem::copy_options::overwrite_existing);
    g_strPersonsDb = copy;
    std::vector<std::pair<long, double>> persons;  // ID and stored residence zone
    {
        CDaoDatabase db;
        db.Open(copy, FALSE, TRUE);
        CDaoGebDataInfo rs(&db);
        rs.SetFilter("Folder = False", {});
        rs.Open();
        for (; !rs.IsEOF(); rs.MoveNext())
            persons.emplace_back(rs.m_ID, rs.m_WohnTimeZone);
    }
    ASSERT_GE(persons.size(), 5u);
    const std::string bytes = kzfaults::FileChecksum(copy);
    UnsavedResidenceZones::Clear();
    {
        kzfaults::ReadOnlyFile readOnly(copy);
        ASSERT_TRUE(readOnly.Ok());
        kztest::MessageCapture boxes;
        for (const auto& [id, stored] : persons) {
            DialogActor open = Act("Horoskop öffnen", [id = id](COpenDialog* d) {
                IntoBundledGroup(d);
                d->SelectRow(d->FindRow(id));
                d->OnOK();
            });
            kztest::ChooseFromMenu(ID_OPEN_CHART);
            ASSERT_TRUE(open.Done());
            EXPECT_NE(std::find(OpenChartPersons().begin(), OpenChartPersons().end(), id),
                      OpenChartPersons().end())
                << "person " << id;
            // The bundled rows carry mean time; today every residence has a zone of whole
            // quarter hours, which the chart reads although the row keeps its value.
            const std::optional<double> zone = UnsavedResidenceZones::Find(id);
            ASSERT_TRUE(zone) << id;
            EXPECT_NE(*zone, stored);
            EXPECT_DOUBLE_EQ(*zone * 4, std::round(*zone * 4));
        }
        // Once a run each: the group index that cannot be added, the zones not stored.
        ASSERT_EQ(boxes.Count(), 2u);
        for (const auto& box : boxes.Messages()) {
            EXPECT_NE(box.text.find(copy), std::string::npos) << box.text;
            EXPECT_NE(box.text.find("schreibgeschützt"), std::string::npos) << box.text;
        }
        EXPECT_NE(boxes.Messages()[0].text.find("große Gruppen"), std::string::npos);
        EXPECT_NE(boxes.Messages()[1].text.find("nicht gespeichert"), std::string::npos);
    }
    EXPECT_EQ(kzfaults::FileChecksum(copy), bytes);
    UnsavedResidenceZones::Clear();
}

// The second copy of the program: changes Freud's first name in its "Ändern" dialog.
TEST(SecondCopy, DISABLED_ChangesFreudsFirstName)
{
    ASSERT_TRUE(kztest::StartWithFreshSettings());
    kztest::MessageCapture boxes;
    const long freud = std::atol(std::getenv("KZ_FREUD_ID"));
    DialogActor change(wxString::FromUTF8("Ändern"), [](wxDialog* d) {
        static_cast<wxTextCtrl*>(d->FindWindow(CDialogNew::IDC_FIRSTNAME))->SetValue("Sigismund");
        PressOK(d);
        kztest::Settle();
        EXPECT_FALSE(d->IsModal());
        if (d->IsModal())
            d->EndModal(wxID_CANCEL);
    });
    DialogActor open(wxString::FromUTF8("Horoskop öffnen"), [&](wxDialog* d) {
        auto* o = static_cast<COpenDialog*>(d);
        IntoBundledGroup(o);
        o->SelectRow(o->FindRow(freud));
        o->OnChange();
        o->EndModal(wxID_CANCEL);
    });
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    EXPECT_TRUE(change.Done());
    EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Messages()[0].text : "");
    kztest::CloseProgram();
}

// A group of thousands, as a user meets it: a double click lists it, typing a name's
// beginning selects that person and scrolls to it, and coming back to the dialog after
// another program added a person keeps the selected person selected.
TEST_F(OpenDialogWindow, AGroupOfThousandsIsSearchedByTypingAndKeepsItsSelection)
{
    constexpr int kMany = 5000;
    {
        CDaoDatabase db;
        db.Open(s_persons);
        CDaoTransaction all(db);
        db.Execute("INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, -1, -8, 'Viele')");
        char name[16];
        for (int i = 0; i < kMany; ++i) {
            std::snprintf(name, sizeof name, "Person%05d", i);
            db.Execute("INSERT INTO Data (Folder, Parent, Name, Vorname, MW) VALUES (False, -8, ?, 'Eva', False)",
                       {COleVariant(std::string(name))});
        }
        db.Execute("INSERT INTO Data (Folder, Parent, Name, Vorname, MW) VALUES (False, -8, 'Zander', 'Max', True)");
        all.Commit();
    }
    const auto selectedText = [](COpenDialog* d) {
        const long row = d->List()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        return row < 0 ? std::string() : std::string(d->List()->GetItemText(row).utf8_string());
    };
    const auto inView = [](COpenDialog* d, long row) {
        return row >= d->List()->GetTopItem() && row < d->List()->GetTopItem() + d->List()->GetCountPerPage();
    };
    DialogActor act = Act("Horoskop öffnen", [&](COpenDialog* d) {
        d->Raise();
        kztest::Settle();
        long group = -1;
        for (long i = 0; i < d->List()->GetItemCount() && group < 0; ++i)
            if (d->List()->GetItemText(i) == "Viele")
                group = i;
        ASSERT_GE(group, 0);
        wxUIActionSimulator sim;
        kztest::PointerTo(d->List()->ClientToScreen(RowCentre(d, group)));
        sim.MouseDblClick();
        kztest::PumpUntil([&] { return d->List()->GetItemCount() == kMany + 2; }, 3000);
        ASSERT_EQ(d->List()->GetItemCount(), kMany + 2);  // "..", the persons and Max
        EXPECT_EQ(d->GetTitle(), "Gruppe: Viele");
        EXPECT_EQ(d->List()->GetItemText(1), "Person00000, Eva");
        EXPECT_EQ(d->List()->GetItemText(kMany + 1), "Zander, Max");
        kztest::ShotOfWindow(d, kShots, "open-dialog-many");

        const struct {
            const char* typed;
            const char* selected;
            long row;
        } searches[] = {{"za", "Zander, Max", kMany + 1}, {"person0250", "Person02500, Eva", 2501}};
        for (const auto& search : searches) {
            d->List()->SetFocus();
            kztest::Pump(700);  // a pause: the typing starts a new search
            sim.Text(search.typed);
            kztest::PumpUntil([&] { return selectedText(d) == search.selected; }, 2000);
            EXPECT_EQ(selectedText(d), search.selected) << search.typed;
            EXPECT_TRUE(inView(d, search.row)) << search.typed;
        }

        // Another program files a person before the selected one; the dialog comes back.
        {
            CDaoDatabase other;
            other.Open(s_persons);
            other.Execute("INSERT INTO Data (Folder, Parent, Name, Vorname, MW) VALUES (False, -8, 'Aal', 'Anna', False)");
        }
        wxActivateEvent back(wxEVT_ACTIVATE, true, d->GetId());
        back.SetEventObject(d);
        d->ProcessWindowEvent(back);
        kztest::PumpUntil([&] { return d->List()->GetItemCount() == kMany + 3; }, 2000);
        EXPECT_EQ(d->List()->GetItemText(1), "Aal, Anna");
        EXPECT_EQ(selectedText(d), "Person02500, Eva");
        // Nothing written since: the rows and the selection stay as they are.
        d->ProcessWindowEvent(back);
        kztest::Settle();
        EXPECT_EQ(d->List()->GetItemCount(), kMany + 3);
        EXPECT_EQ(selectedText(d), "Person02500, Eva");
    });
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    EXPECT_TRUE(act.Done());
    CDaoDatabase db;
    db.Open(s_persons);
    db.Execute("DELETE FROM Data WHERE Parent = -8 OR Child = -8");
}

// Two copies of the program on one data folder: B changes Freud's first name while A's
// "Ändern" on Freud is open; A then changes the time and saves. A asks, naming Freud and
// what B changed; with "Nein" both edits stay.
TEST_F(OpenDialogWindow, TwoCopiesDoNotUndoEachOthersEdits)
{
    const std::string shared = GetSharedDataFolder();
    const std::string persons = shared + "pKairoscope.mdb";
    std::filesystem::copy_file(BundledDataFolder() + "/pKairoscope.mdb", persons,
                               std::filesystem::copy_options::overwrite_existing);
    g_strPersonsDb = persons;
    constexpr long kFreud = 6;
    const std::string dir = kztest::MakeTempDir("secondcopy");
    const std::string second = "KAIROSCOPE_CONFIG=" + dir + "/Kairoscope.ini KZ_FREUD_ID=" +
                               std::to_string(kFreud) + " '" +
                               std::filesystem::read_symlink("/proc/self/exe").string() +
                               "' --gtest_also_run_disabled_tests --gtest_filter=SecondCopy.* >" + dir +
                               "/log 2>&1";
    kztest::MessageCapture boxes(IDNO);
    DialogActor change(wxString::FromUTF8("Ändern"), [&](wxDialog* d) {
        // B saves while A's dialog on Freud is open.
        EXPECT_EQ(std::system(second.c_str()), 0) << std::ifstream(dir + "/log").rdbuf();
        kztest::TypeInto(d->FindWindow(CDialogNew::IDC_TIME), "0635", false);
        PressOK(d);
        kztest::Settle();
        EXPECT_FALSE(d->IsModal());
        if (d->IsModal())
            d->EndModal(wxID_CANCEL);
    });
    DialogActor open = Act("Horoskop öffnen", [&](COpenDialog* d) {
        IntoBundledGroup(d);
        d->SelectRow(d->FindRow(kFreud));
        d->OnChange();
        EXPECT_TRUE(change.Done());
        EXPECT_EQ(d->List()->GetItemText(d->FindRow(kFreud)), "Freud, Sigismund");
    });
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    ASSERT_TRUE(open.Done());
    ASSERT_EQ(boxes.Count(), 1u);
    const std::string& question = boxes.Messages()[0].text;
    EXPECT_NE(question.find("„Sigmund Freud“"), std::string::npos) << question;
    EXPECT_NE(question.find("Vorname: „Sigmund“ → „Sigismund“"), std::string::npos) << question;
    CDaoDatabase db;
    db.Open(persons, FALSE, TRUE);
    CDaoGebDataInfo rs(&db);
    rs.SetFilter("ID = ?", {COleVariant(kFreud)});
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_Vorname, "Sigismund");  // B's edit
    EXPECT_EQ(rs.m_Zeit.GetHour() * 100 + rs.m_Zeit.GetMinute(), 635);  // A's
}

}  // namespace

namespace {

// Rows another program left broken: a group whose number is -2.5 and a row whose Folder
// holds the text "Gruppe". Both are listed as they are (the second without a person's
// icon, after the groups); a double click on either tells in German which row it is and
// why, and the dialog stays where it was.
TEST_F(OpenDialogWindow, BrokenRowsAreShownAsTheyAreAndRefusedInGerman)
{
    {
        CDaoDatabase db;
        db.Open(s_persons);
        db.Execute("INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, -1, -2.5, 'Halbe')");
        db.Execute("INSERT INTO Data (Folder, Parent, Child, Name, Vorname) VALUES ('Gruppe', -1, 0, 'Unklar', 'Uwe')");
    }
    const long halbe = LastID() - 1, unklar = LastID();
    DialogActor act = Act("Horoskop öffnen", [&](COpenDialog* d) {
        d->Raise();
        kztest::Settle();
        const struct {
            long id;
            const char* told;
        } rows[] = {{halbe, "„-2.5“"}, {unklar, "„Gruppe“"}};
        for (const auto& r : rows) {
            const long row = d->FindRow(r.id);
            ASSERT_GE(row, 0) << r.id;
            if (r.id == unklar)
                EXPECT_EQ(d->Model().Item(row).image, -1) << "no person's icon";
            kztest::MessageCapture boxes;
            kztest::PointerTo(d->List()->ClientToScreen(RowCentre(d, row)));
            wxUIActionSimulator().MouseDblClick();
            kztest::PumpUntil([&] { return boxes.Count() > 0; }, 3000);
            ASSERT_EQ(boxes.Count(), 1u);
            const std::string& text = boxes.Messages()[0].text;
            EXPECT_NE(text.find("(ID " + std::to_string(r.id) + ")"), std::string::npos) << text;
            EXPECT_NE(text.find(r.told), std::string::npos) << text;
            EXPECT_EQ(d->GetTitle(), "Horoskop öffnen") << "the dialog stays at the top";
            EXPECT_TRUE(d->IsModal());
        }
        for (const wxSize size : {wxSize(700, 420), wxSize(520, 360)}) {
            d->SetSize(size);
            kztest::Settle();
            kztest::ShotOfWindow(d, kShots, "broken-rows-" + std::to_string(size.x));
        }
    });
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    EXPECT_TRUE(act.Done());
    CDaoDatabase db;
    db.Open(s_persons);
    db.Execute("DELETE FROM Data WHERE ID = ? OR ID = ?", {COleVariant(halbe), COleVariant(unklar)});
}

}  // namespace
