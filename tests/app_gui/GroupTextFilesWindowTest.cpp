// A group's interpretation texts come from its own text database and go back into it,
// whatever happened to that file or around it: a writer killed in the middle of a large
// transaction on it before the program starts on a person of the group, and a new group
// with a text database of its own made while a chart of another group shows its texts.
// Checked where it lands: the text on screen, the saved record read with SQL from the
// group's file, and the other files unchanged byte for byte.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "BundledData.h"
#include "CDaoDatabase.h"
#include "CGenMDB.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "COpenDialog.h"
#include "CRichView.h"
#include "DatabaseFaultsTestSupport.h"
#include "GroupTextDatabase.h"
#include "InterruptedWrite.h"
#include "KzCommandIds.h"
#include "MessageCapture.h"
#include "NewGroupRequest.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "SharedFolder.h"
#include "TextWindowsTestSupport.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;
using kztest::DialogActor;
using kztest::TextWindows;

const std::string kSunId = "001000000";

// The ID of the bundled person of that name.
long PersonId(const std::string& persons, const std::string& name)
{
    return std::stol(kzfaults::RowsOf(persons, "SELECT ID FROM Data WHERE Folder = 0 AND Name = '" + name + "'"));
}

// The title of the Sun's meaning in that file, as SQL reads it; empty when it has none.
std::string SunIn(const std::string& file)
{
    return kzfaults::RowsOf(file, "SELECT Titel FROM AstroTexte WHERE TextID = '" + kSunId + "'");
}

// The program started on the person's chart, in text mode, the Sun chosen in the data
// pane: the chart view's editor; null when it did not come so far.
CRichView* StartOnTheSunOf(long personId, CKairoscopeDoc*& doc)
{
    IE = 0;
    if (!App().StartUp({"/nologo", std::to_string(personId)}))
        return nullptr;
    kztest::PumpUntil([] { return App().FindChartDocument() != nullptr; }, TextWindows::kPatience);
    doc = App().FindChartDocument();
    if (!doc)
        return nullptr;
    kztest::SizeChartArea(1000, 640);
    TextWindows::PressCtrlT();
    CRichView* rich = doc->m_pChartView->RichView();
    if (!rich)
        return nullptr;
    TextWindows::ClickTreeNode(doc, TextWindows::kSun);
    kztest::PumpUntil([&] { return rich->TextId() == kSunId; }, TextWindows::kPatience);
    return rich->TextId() == kSunId ? rich : nullptr;
}

// "Neu " typed before the title, saved as plain text.
void EditTitleAndSave(CRichView* rich)
{
    TextWindows::ClickAt(rich, wxPoint(40, 16));
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME, wxMOD_CONTROL);
    sim.Text("Neu ");
    kztest::PumpUntil([&] { return rich->GetValue().StartsWith("Neu "); }, TextWindows::kPatience);
    EXPECT_TRUE(TextWindows::PressCtrlSAndSave(false));
    EXPECT_FALSE(rich->IsModified());
}

void CloseProgram()
{
    kztest::CloseCharts();
    kztest::CloseProgram();
    kztest::PumpUntil([] { return g_pMainFrame == nullptr; }, 3000);
}

// The group "Klienten" made afresh with its own text database, which holds its own text of
// the Sun, and Freud moved into it: Freud's ID; 0 when the group could not be made.
long FreudInKlienten(const std::string& persons, const std::string& own)
{
    std::filesystem::remove(own);
    std::filesystem::remove(JournalOf(own));
    if (!NewGroupRequest::Run(persons, "Klienten", true).written)
        return 0;
    const long id = PersonId(persons, "Freud");
    CDaoDatabase db;
    db.Open(persons);
    db.Execute("UPDATE Data SET Parent = (SELECT Child FROM Data WHERE Folder = True AND Name = 'Klienten') "
               "WHERE ID = ?",
               {COleVariant(static_cast<long>(id))});
    CDaoDatabase texts;
    texts.Open(own);
    texts.Execute("INSERT INTO [AstroTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
                  {COleVariant(kSunId), COleVariant(std::string("Sonne der Klienten")),
                   COleVariant(std::string("So deutet die Gruppe die Sonne."))});
    return id;
}

// kill -9 in the middle of a large transaction on the group's own text database: the
// program, started on a person of the group, finishes the write before it reads the file,
// shows the group's text of the Sun and saves its change there; the file that every
// group shares is not touched.
TEST(GroupTextFiles, AGroupsFileWithAnInterruptedWriteIsFinishedAndStaysTheGroups)
{
    const std::string persons = kztest::FreshSharedData();
    const std::string shared = GetDefaultTextDatabasePath();
    const std::string own = GroupTextDatabase::PathFor("Klienten");
    const long id = FreudInKlienten(persons, own);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(kzfaults::KillWriterMidTransaction(
        own, "SELECT 1;",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO AstroTexte (TextID, Titel, Text) SELECT printf('9%08d', i), 'Halb ' || i, "
        "hex(randomblob(200)) FROM n;",
        BundledDataFolder() + "/germanci"));
    const std::string sharedBytes = kzfaults::FileChecksum(shared);

    kztest::MessageCapture boxes;
    CKairoscopeDoc* doc = nullptr;
    CRichView* rich = StartOnTheSunOf(id, doc);
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(doc->m_strTxtDb, own);
    EXPECT_EQ(rich->GetValue(), "Sonne der Klienten\n\nSo deutet die Gruppe die Sonne.");
    EXPECT_FALSE(kzfaults::JournalWaits(own));
    EXPECT_EQ(kzfaults::RowsOf(own, "SELECT count(*) FROM AstroTexte WHERE Titel LIKE 'Halb %'"), "0\n");

    EditTitleAndSave(rich);
    EXPECT_EQ(SunIn(own), "Neu Sonne der Klienten\n");
    EXPECT_EQ(kzfaults::RowsOf(own, "SELECT Text FROM AstroTexte WHERE TextID = '" + kSunId + "'"),
              "So deutet die Gruppe die Sonne.\n");
    EXPECT_EQ(kzfaults::IntegrityOf(own), "ok\n");
    EXPECT_EQ(kzfaults::FileChecksum(shared), sharedBytes);
    EXPECT_EQ(boxes.Count(), 0u);
    for (const auto& entry : std::filesystem::directory_iterator(GetSharedDataFolder()))
        EXPECT_NE(entry.path().extension(), ".bak") << entry.path() << ": the copies go once the file is sound";
    CloseProgram();
}

// The group's own text database held locked by another program while the program starts
// on a person of the group: the chart keeps the group's file, not the one every group
// shares; once the lock is gone the group's text of the Sun shows and a change is saved
// there, and the shared file is not touched.
TEST(GroupTextFiles, AGroupsFileLockedWhileItsPersonLoadsStaysTheGroups)
{
    const std::string persons = kztest::FreshSharedData();
    const std::string shared = GetDefaultTextDatabasePath();
    const std::string own = GroupTextDatabase::PathFor("Klienten");
    const long id = FreudInKlienten(persons, own);
    ASSERT_GT(id, 0);
    const std::string sharedBytes = kzfaults::FileChecksum(shared);

    kztest::MessageCapture boxes;
    IE = 0;
    CKairoscopeDoc* doc = nullptr;
    {
        kzfaults::LockedDatabase locked(own);
        ASSERT_TRUE(locked.Ok());
        ASSERT_TRUE(App().StartUp({"/nologo", std::to_string(id)}));
        kztest::PumpUntil([] { return App().FindChartDocument() != nullptr; }, TextWindows::kPatience);
        doc = App().FindChartDocument();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->m_strTxtDb, own) << "the person was loaded while the group's file was locked";
    }
    for (const MessageBoxRequest& box : boxes.Messages())
        EXPECT_EQ(box.text.find(shared), std::string::npos) << box.text;

    kztest::SizeChartArea(1000, 640);
    TextWindows::PressCtrlT();
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    TextWindows::ClickTreeNode(doc, TextWindows::kSun);
    kztest::PumpUntil([&] { return rich->TextId() == kSunId; }, TextWindows::kPatience);
    EXPECT_EQ(doc->m_strTxtDb, own);
    EXPECT_EQ(rich->GetValue(), "Sonne der Klienten\n\nSo deutet die Gruppe die Sonne.");
    EditTitleAndSave(rich);
    EXPECT_EQ(SunIn(own), "Neu Sonne der Klienten\n");
    EXPECT_EQ(kzfaults::IntegrityOf(own), "ok\n");
    EXPECT_EQ(kzfaults::FileChecksum(shared), sharedBytes);
    CloseProgram();
}

// The journal of another text database (a copy of the file every group shares, whose
// writer was killed) put beside the group's own file: the program, started on a person of
// the group, does not roll it in. One message names the group's file and says that it and
// the journal are unchanged; the group's texts are all there once the journal is gone.
TEST(GroupTextFiles, AJournalOfAnotherTextDatabaseIsNotRolledIntoTheGroupsFile)
{
    const std::string persons = kztest::FreshSharedData();
    const std::string shared = GetDefaultTextDatabasePath();
    const std::string own = GroupTextDatabase::PathFor("Klienten");
    const long id = FreudInKlienten(persons, own);
    ASSERT_GT(id, 0);
    const std::string other = kztest::MakeTempDir("fremdes-journal") + "/Kinder.adb";
    std::filesystem::copy_file(shared, other);
    ASSERT_TRUE(kzfaults::KillWriterMidTransaction(
        other, "SELECT 1;",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO AstroTexte (TextID, Titel, Text) SELECT printf('9%08d', i), 'Halb ' || i, "
        "hex(randomblob(200)) FROM n;",
        BundledDataFolder() + "/germanci"));
    std::filesystem::copy_file(JournalOf(other), JournalOf(own));
    const std::string ownBytes = kzfaults::FileChecksum(own);
    const std::string sharedBytes = kzfaults::FileChecksum(shared);

    kztest::MessageCapture boxes;
    IE = 0;
    ASSERT_TRUE(App().StartUp({"/nologo", std::to_string(id)}));
    kztest::PumpUntil([] { return App().FindChartDocument() != nullptr; }, TextWindows::kPatience);
    CKairoscopeDoc* doc = App().FindChartDocument();
    ASSERT_NE(doc, nullptr);
    kztest::SizeChartArea(1000, 640);
    TextWindows::PressCtrlT();
    EXPECT_EQ(boxes.Count(), 1u);
    const std::string text = boxes.Count() ? boxes.Messages()[0].text : std::string();
    for (const std::string& part : {own, std::string("gehört nicht zu dieser Datei"),
                                    std::string("Die Datei und das Journal sind unverändert")})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    EXPECT_EQ(kzfaults::FileChecksum(own), ownBytes);
    EXPECT_TRUE(kzfaults::JournalWaits(own));
    EXPECT_EQ(kzfaults::FileChecksum(shared), sharedBytes);
    // The text pane says why, without another message.
    CRichView* rich = doc && doc->m_pChartView ? doc->m_pChartView->RichView() : nullptr;
    ASSERT_NE(rich, nullptr);
    kztest::PumpUntil([&] { return rich->GetValue().Contains(wxString::FromUTF8("unberührt")); },
                      TextWindows::kPatience);
    EXPECT_TRUE(rich->GetValue().Contains(wxString::FromUTF8("warum, steht in der Meldung über ihr Journal")))
        << rich->GetValue();
    std::filesystem::create_directories(KZ_SHOTS "/grouptexts");
    for (const wxSize size : {wxSize(1000, 640), wxSize(640, 420)}) {
        kztest::SizeChartArea(size.x, size.y);
        kztest::ShotOfWindow(wxGetTopLevelParent(rich), KZ_SHOTS "/grouptexts",
                             "journal_set_aside_" + std::to_string(size.x));
    }
    CloseProgram();
    EXPECT_EQ(boxes.Count(), 1u);
    std::filesystem::remove(JournalOf(own));
    EXPECT_EQ(SunIn(own), "Sonne der Klienten\n");
    EXPECT_EQ(kzfaults::IntegrityOf(own), "ok\n");
    for (const auto& entry : std::filesystem::directory_iterator(GetSharedDataFolder()))
        if (entry.path().extension() == ".bak")
            std::filesystem::remove(entry.path());
    ForgetInterruptedWrites();
}

// "Horoskop öffnen" > "Neue Gruppe": a new name, its own text database, OK; the
// dialogs cancelled then, should they still show.
void MakeGroupWithTexts(const std::string& name)
{
    // OK is the group actor's last step, for the dialog's own loop to take; a dialog
    // that stays open once it has handled the click is cancelled.
    kztest::EventSeen okTaken([](wxEvent& e) { return e.GetEventType() == wxEVT_BUTTON && e.GetId() == wxID_OK; });
    wxTimer stillOpen;
    stillOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!okTaken.Seen())
            return;
        stillOpen.Stop();
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<CGenMDB*>(w); d && d->IsModal())
                d->EndModal(wxID_CANCEL);
    });
    DialogActor open(wxString::FromUTF8("Horoskop öffnen"), [&](wxDialog* d) {
        DialogActor group("Neue Gruppe", [&](wxDialog* g) {
            auto* dialog = static_cast<CGenMDB*>(g);
            kztest::TypeInto(dialog->NameEdit(), name.c_str(), false);
            wxCheckBox* texts = dialog->TextDbCheck();
            TextWindows::ClickAt(texts, wxPoint(8, texts->GetSize().y / 2));
            EXPECT_TRUE(texts->GetValue());
            wxWindow* ok = g->FindWindow(wxID_OK);
            wxUIActionSimulator click;
            click.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
            click.MouseClick();
            stillOpen.Start(100);
        });
        wxWindow* button = d->FindWindow(COpenDialog::IDC_NEWGROUP);
        TextWindows::ClickAt(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
        EXPECT_TRUE(group.Done());
        if (d->IsModal())
            d->EndModal(wxID_CANCEL);
    });
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    EXPECT_TRUE(open.Done());
}

// A new group with a text database of its own, made while Freud's chart (group VIP)
// shows its texts: the chart keeps the texts of Freud's group, and a text saved there
// goes into that group's file; the new group's file stays as it was made.
TEST(GroupTextFiles, ANewGroupsTextDatabaseIsNotAnotherGroupsChart)
{
    const std::string persons = kztest::FreshSharedData();
    const std::string shared = GetDefaultTextDatabasePath();
    const std::string made = GroupTextDatabase::PathFor("Neue_Deutungen");
    std::filesystem::remove(made);
    const std::string sun = SunIn(shared);
    ASSERT_FALSE(sun.empty());

    kztest::MessageCapture boxes;
    CKairoscopeDoc* doc = nullptr;
    CRichView* rich = StartOnTheSunOf(PersonId(persons, "Freud"), doc);
    ASSERT_NE(rich, nullptr);
    ASSERT_EQ(doc->m_strTxtDb, shared);
    const wxString shown = rich->GetValue();

    MakeGroupWithTexts("Neue_Deutungen");
    ASSERT_TRUE(std::filesystem::exists(made));
    const std::string madeBytes = kzfaults::FileChecksum(made);
    kztest::Settle();
    EXPECT_EQ(doc->m_strTxtDb, shared);
    EXPECT_EQ(rich->GetValue(), shown);
    EXPECT_EQ(rich->TextId(), kSunId);

    EditTitleAndSave(rich);
    EXPECT_EQ(SunIn(shared), "Neu " + sun);
    EXPECT_EQ(SunIn(made), "");
    EXPECT_EQ(kzfaults::FileChecksum(made), madeBytes);
    EXPECT_EQ(boxes.Count(), 0u);
    CloseProgram();
    std::filesystem::remove(made);
}

}  // namespace
