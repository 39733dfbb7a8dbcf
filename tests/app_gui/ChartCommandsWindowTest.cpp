// The chart window's other commands as a user meets them, under Xvfb: "Horoskop > Export >
// Export Graphik...", "Seitenansicht" and "Drucken...", the transit search of the
// chart toolbar, and "Bearbeiten > Personendaten bearbeiten...". The results are read
// where they land: the GIF file (read by ImageMagick), the printed page, the chart
// document and the persons database.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/print.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAspect.h"
#include "CChartCanvas.h"
#include "CDaoGebDataInfo.h"
#include "CDialogNew.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "CRadixBar.h"
#include "CRegistryDB.h"
#include "CSettingsStore.h"
#include "ChartKind.h"
#include "ChartTestSupport.h"
#include "CommandIds.h"
#include "GifFileChooser.h"
#include "GifTestSupport.h"
#include "HouseSystem.h"
#include "KzCommandIds.h"
#include "MessageCapture.h"
#include "ProgramState.h"
#include "RadixBarPlanner.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "WxTestLoop.h"

namespace {

namespace fs = std::filesystem;
using kztest::App;
using kztest::DialogActor;

const std::string kShots = KZ_SHOTS "/commands";
constexpr int kSun = 0;
constexpr int kMars = 4;
constexpr int kConjunction = 0;

class ChartCommands : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
    }

    static void TearDownTestSuite() { kztest::CloseProgram(); }

    void TearDown() override
    {
        SetGifFileAsker(nullptr);
        kztest::CloseCharts();
    }

    static CKairoscopeDoc* Open() { return kztest::OpenChart(s_ids.firstId); }

    // The save dialog answers with this path and notes what it proposed.
    static void AnswerSaveDialog(const std::string& answer)
    {
        SetGifFileAsker([answer](wxWindow*, const std::string& proposed) -> std::optional<std::string> {
            s_proposed = proposed;
            return answer;
        });
    }

    static std::string Shot(wxWindow* window, const std::string& name)
    {
        return kztest::ShotOfWindow(window, kShots, name);
    }

    // ImageMagick's reading of the file: format, width and height.
    static std::string Identify(const fs::path& file)
    {
        const std::string identify = kztest::FindTool("identify");
        EXPECT_FALSE(identify.empty()) << "ImageMagick is needed";
        std::string out;
        EXPECT_TRUE(kztest::RunCapture("'" + identify + "' -format '%m %w %h' '" + file.string() + "'", out));
        return out;
    }

    static void ExpectGifOfTheDrawingSize(const fs::path& file, CKairoscopeDoc* doc)
    {
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        const std::vector<std::uint8_t> bytes = kztest::ReadBytes(file.string());
        ASSERT_GE(bytes.size(), 6u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
        const KzRect drawn = doc->m_pChartView->Canvas()->GetDrawRect();
        EXPECT_EQ(Identify(file), "GIF " + std::to_string(drawn.right) + " " + std::to_string(drawn.bottom));
    }

    // A button of the chart toolbar, clicked where it shows.
    static void ClickChartTool(int command)
    {
        CRadixBar* bar = g_pMainFrame->RadixBar();
        const wxRect rect = bar->GetToolRect(ToWxId(command));
        ASSERT_FALSE(rect.IsEmpty()) << command;
        kztest::ClickAt(bar, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }

    // The entry of a chart toolbar combo that stands for the item, chosen as the user does.
    static void ChooseEntry(wxChoice* combo, const wxString& text)
    {
        const int index = combo->FindString(text);
        ASSERT_NE(index, wxNOT_FOUND) << text;
        combo->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, combo->GetId());
        event.SetEventObject(combo);
        event.SetInt(index);
        combo->GetEventHandler()->ProcessEvent(event);
        kztest::SettleWithBars();
    }

    static inline kztest::PersonsFixture s_ids;
    static inline std::string s_proposed;
};

// "chart" in a folder becomes chart.gif of the view's drawing size, and so it does in a
// folder named "a.b"; the program's current folder stays.
TEST_F(ChartCommands, ExportFromTheMenuWritesAGifOfTheDrawingSize)
{
    kztest::SizeChartArea(1000, 640);
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    const fs::path root = kztest::MakeTempDir("menu-gif");
    const fs::path dotted = root / "a.b";
    fs::create_directory(dotted);
    const wxString folder = wxGetCwd();

    for (const fs::path& where : {root, dotted}) {
        SCOPED_TRACE(where.string());
        AnswerSaveDialog((where / "chart").string());
        kztest::MessageCapture boxes;
        kztest::ChooseFromMenu(ID_EXPORT_GRAPHIC);
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_EQ(s_proposed, "Radix");
        ExpectGifOfTheDrawingSize(where / "chart.gif", doc);
        EXPECT_FALSE(fs::exists(where / "chart")) << "no file without the extension";
        EXPECT_EQ(wxGetCwd(), folder);
    }
    fs::copy_file(root / "chart.gif", fs::path(KZ_TEST_OUTPUT_DIR) / "menu-export-radix.gif",
                  fs::copy_options::overwrite_existing);
    Shot(g_pMainFrame, "radix-exported");
}

// A folder nothing can be written into (a plain file stands where it should be): the
// user reads why in German, and nothing is left.
TEST_F(ChartCommands, FailedExportIsShownToTheUser)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    const fs::path root = kztest::MakeTempDir("menu-gif-fail");
    const fs::path locked = root / "locked";
    std::ofstream(locked) << "keep";
    AnswerSaveDialog((locked / "chart").string());
    kztest::MessageCapture boxes;
    kztest::ChooseFromMenu(ID_EXPORT_GRAPHIC);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Messages()[0].text.find("nicht als GIF-Datei gespeichert"), std::string::npos);
    EXPECT_NE(boxes.Messages()[0].text.find((locked / "chart.gif").string()), std::string::npos);
    const auto entries = [&] { return std::distance(fs::directory_iterator(root), fs::directory_iterator()); };
    EXPECT_EQ(entries(), 1);

    // A cancelled dialog writes nothing and says nothing.
    boxes.Clear();
    SetGifFileAsker([](wxWindow*, const std::string&) { return std::optional<std::string>(); });
    kztest::ChooseFromMenu(ID_EXPORT_GRAPHIC);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(entries(), 1);
}

// On a Transit chart: "Aspekt suchen" fills the search form, "Haus suchen" takes its
// place, and back; Mars conjunct the natal Sun found by "Start" moves the transit to a
// moment whose chart has that aspect; "Stop" returns to now.
TEST_F(ChartCommands, TransitSearchFromTheChartToolbar)
{
    kztest::SizeChartArea(1000, 640);
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    kztest::ChooseFromMenu(ID_KIND_RADIX + 6);  // waits until the bars are laid out for the kind
    ASSERT_EQ(doc->ChartKind, kChartTransit);
    CRadixBar* bar = g_pMainFrame->RadixBar();

    ClickChartTool(kRadixAspectSearch);
    EXPECT_TRUE(doc->m_bFinderAspectMode);
    EXPECT_FALSE(doc->m_bFinderHouseMode);
    ASSERT_GT(bar->BodyChoice()->GetCount(), 9u);
    ASSERT_GT(bar->AspectChoice()->GetCount(), 0u);

    ClickChartTool(kRadixHouseSearch);
    EXPECT_FALSE(doc->m_bFinderAspectMode);
    EXPECT_TRUE(doc->m_bFinderHouseMode);
    EXPECT_NE(bar->AspectChoice()->FindString(wxString::FromUTF8("12. Haus")), wxNOT_FOUND);

    ClickChartTool(kRadixAspectSearch);
    ASSERT_TRUE(doc->m_bFinderAspectMode);
    ChooseEntry(bar->BodyChoice(), "Mars");
    ChooseEntry(bar->SecondBodyChoice(), "Sonne");
    ChooseEntry(bar->AspectChoice(), "Konjunktion");
    const COleDateTime start = doc->m_dtTransitMoment;
    Shot(g_pMainFrame, "transit-search-form");

    kztest::MessageCapture boxes;
    ClickChartTool(kRadixFindStart);
    EXPECT_EQ(boxes.Count(), 0u);
    const double days = doc->m_dtTransitMoment.GetValue() - start.GetValue();
    EXPECT_GT(days, 0.0);
    EXPECT_LT(days, 3 * 366.0) << "Mars meets the Sun within about two years";
    bool found = false;
    for (int i = 0; i < doc->m_nAspectCount; ++i) {
        const int a = doc->m_pAspect->m_nBodyA[i], b = doc->m_pAspect->m_nBodyB[i];
        if (doc->m_pAspect->m_nAspect[i] == kConjunction && ((a == kMars && b == kSun) || (a == kSun && b == kMars)))
            found = true;
    }
    EXPECT_TRUE(found) << "the found moment's chart has no Mars-Sun conjunction";
    Shot(g_pMainFrame, "transit-found");

    ClickChartTool(kRadixFindStop);
    EXPECT_LT(std::abs(doc->m_dtTransitMoment.GetValue() - COleDateTime::GetCurrentTime().GetValue()), 1.0 / 24 / 60)
        << "Stop returns to now";
}

// "Personendaten bearbeiten...": the person dialog shows the chart's person; a new first
// name goes into the persons database and the chart's title; Cancel changes nothing.
// "Orte eingeben/bearbeiten..." opens the places editor over the chart.
TEST_F(ChartCommands, PersonAndPlacesDialogsFromTheMenu)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    const wxString title = doc->GetTitle();
    {
        DialogActor cancel(wxString::FromUTF8("Ändern"), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
        kztest::ChooseFromMenu(ID_EDIT_PERSON);
        ASSERT_TRUE(cancel.Done());
        EXPECT_EQ(doc->GetTitle(), title);
    }
    {
        DialogActor edit(wxString::FromUTF8("Ändern"), [](wxDialog* d) {
            auto& dialog = dynamic_cast<CDialogNew&>(*d);
            auto* first = static_cast<wxTextCtrl*>(d->FindWindow(CDialogNew::IDC_FIRSTNAME));
            EXPECT_EQ(first->GetValue(), "Anna");
            first->SetValue("Annette");
            // The test's persons table holds no zone names: the places are typed again
            // and looked up, as leaving their edits does.
            for (const int id : {CDialogNew::IDC_BIRTHPLACE, CDialogNew::IDC_RESIDENCE})
                static_cast<wxTextCtrl*>(d->FindWindow(id))->SetValue("Frankfurt am Main");
            dialog.LookupBirthPlace();
            dialog.LookupResidence();
            wxWindow* ok = d->FindWindow(wxID_OK);
            if (!ok->IsEnabled()) {
                ADD_FAILURE() << "OK stays disabled";
                Shot(d, "edit-person-refused");
                d->EndModal(wxID_CANCEL);
                return;
            }
            // No event loop of the test's own here: ending the dialog must end its loop.
            wxUIActionSimulator sim;
            sim.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
            sim.MouseClick();
        });
        kztest::ChooseFromMenu(ID_EDIT_PERSON);
        ASSERT_TRUE(edit.Done());
    }
    CDaoGebDataInfo row;
    row.SetFilter("ID = ?", {COleVariant(s_ids.firstId)});
    row.Open();
    ASSERT_FALSE(row.IsEOF());
    EXPECT_EQ(row.m_Vorname, "Annette");
    row.Close();
    EXPECT_NE(doc->GetTitle().utf8_string().find("Annette"), std::string::npos) << doc->GetTitle();
    EXPECT_EQ(doc->ChartKind, kChartRadix);

    DialogActor places("Neuer Ort", [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
    kztest::ChooseFromMenu(ID_PLACES);
    EXPECT_TRUE(places.Done());
    EXPECT_GT(doc->m_pChartView->Canvas()->GetElementCount(), 0) << "the chart is drawn again";
}

// Another copy of the program deletes the chart's person (here a second connection to the
// persons database): "Personendaten bearbeiten..." then opens no empty "Ändern" in group
// Root. It says in German that the person is gone and offers to close the chart: "Nein"
// keeps the chart as it is, "Ja" closes it.
TEST_F(ChartCommands, EditingAPersonDeletedElsewhereOffersToCloseTheChart)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    const std::string name = doc->m_pPerson->m_strName;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(g_strPersonsDb.c_str(), &other), SQLITE_OK);
    const std::string deleteRow = "DELETE FROM Data WHERE ID = " + std::to_string(s_ids.firstId);
    EXPECT_EQ(sqlite3_exec(other, deleteRow.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    const auto open = [&] {
        const auto docs = App().DocManager()->GetDocumentsVector();
        return std::find(docs.begin(), docs.end(), doc) != docs.end();
    };

    DialogActor empty(wxString::FromUTF8("Ändern"), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "Ja" : "Nein");
        kztest::MessageCapture boxes(answer);
        kztest::ChooseFromMenu(ID_EDIT_PERSON);
        // "Ja" closes the chart once the command is over.
        kztest::WaitUntil([&] { return open() == (answer == IDNO); }, "the chart kept or closed as answered");
        ASSERT_EQ(boxes.Count(), 1u);
        const MessageBoxRequest& box = boxes.Messages()[0];
        EXPECT_NE(box.text.find("„" + name + "“"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("nicht mehr"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("Soll ihr Horoskop geschlossen werden?"), std::string::npos) << box.text;
        EXPECT_EQ(box.style & MB_BUTTONS_MASK, MB_YESNO);
        EXPECT_EQ(open(), answer == IDNO);
    }
    EXPECT_FALSE(empty.Done()) << "no person dialog opened";
    s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
}

}  // namespace
