// The chart toolbar in the main window under Xvfb: its layout for a chart of every kind,
// the lists it fills from a small persons database, and the choices and menus a user
// makes on it, checked where they land (the main window's events, the chart document).
// Screenshots of every layout at two window widths go to the build tree's shots/chartbar.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "CEditDate.h"
#include "CKosmos.h"
#include "CMainBar.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "CLongChoice.h"
#include "CRadixBar.h"
#include "CRegistryDB.h"
#include "ChartDocument.h"
#include "CommandIds.h"
#include "ForecastRange.h"
#include "MessageCapture.h"
#include "PersonsTableLayout.h"
#include "ProgramState.h"
#include "ToolkitCall.h"
#include "WxTestLoop.h"

namespace {

const std::string kShotDir = KZ_SHOTS "/chartbar";

// The width the field's text is shown in, inside its frame and padding.
int TextAreaWidth(wxTextCtrl& field)
{
    struct Rectangle {
        int x, y, width, height;
    } area{};
    ToolkitCall<void (*)(void*, Rectangle*)>("gtk_entry_get_text_area")(field.GetHandle(), &area);
    return area.width;
}

class ChartBarWindow : public testing::Test {
public:
    // One main window for all tests; each test brings its own chart and persons.
    static void SetUpTestSuite()
    {
        s_frame = new CMainFrame(new wxDocManager, "Kairoscope");
        s_frame->SetSize(0, 0, 1280, 700);
        s_frame->Show();
        kztest::WaitUntil([] { return s_frame->IsShownOnScreen(); }, "the main window shown");
        kztest::Settle();
    }
    static void TearDownTestSuite()
    {
        s_frame->Destroy();
        kztest::Settle();
    }

    void SetUp() override
    {
        std::filesystem::create_directories(kShotDir);
        MakePersons();
        m_frame = s_frame;
        m_frame->SetSize(0, 0, 1280, 700);
        m_bar = m_frame->RadixBar();
        m_bar->ShowPlainBar();
        kztest::Settle();
        m_doc.m_pPerson->m_nID = m_me;
        m_doc.m_pPerson->m_dtBirth = COleDateTime(1950, 6, 1, 12, 0, 0);
        m_doc.m_nSolarYear = 2024;
        m_doc.m_nLunarYear = 2024;
        for (int i = 0; i < 13; ++i)
            m_doc.m_pKosmos->m_mrLunarReturns[i] = {5 + i, 1 + i % 12, 2024, 3, 30, {}};
        m_doc.m_nLunarReturnIndex = 4;
        m_doc.m_dtTransitMoment = m_doc.m_pPerson->m_dtBirth + COleDateTimeSpan(36.25);
        g_nForecastRange = 2;
    }
    void TearDown() override
    {
        m_bar->SetDocument(nullptr);
        m_frame->Unbind(wxEVT_CHOICE, &ChartBarWindow::OnChoice, this);
        m_frame->Unbind(wxEVT_MENU, &ChartBarWindow::OnMenu, this);
    }
    void OnChoice(wxCommandEvent& e)
    {
        if (e.GetId() == 801) {
            m_heardId = e.GetExtraLong();
            m_heardSelection = e.GetSelection();
        }
        e.Skip();
    }
    void OnMenu(wxCommandEvent& e)
    {
        m_commands.push_back(FromWxId(e.GetId()));
        e.Skip();
    }

    // Five persons in two groups; Klara Sommer's chart is open, her partner Anna Berg.
    void MakePersons()
    {
        const std::string dir = kztest::MakeTempDir("chartbar");
        g_strPersonsDb = dir + "/pTest.mdb";
        CDaoDatabase db;
        db.Create(g_strPersonsDb);
        CreatePersonsTable(db);
        const auto add = [&](const char* sql, const CDaoParameters& params) {
            db.Execute(sql, params);
            CDaoRecordset rs(&db);
            rs.Open(dbOpenSnapshot, "SELECT Max(ID) AS Last FROM Data");
            return rs.GetFieldValue(0).AsLong();
        };
        const char* group = "INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, -1, ?, ?)";
        const char* person =
            "INSERT INTO Data (Folder, Parent, Child, Name, Vorname, Partner) VALUES (False, ?, 0, ?, ?, ?)";
        add(group, {COleVariant(2L), COleVariant("Freundeskreis")});
        add(group, {COleVariant(3L), COleVariant("Familie")});
        m_bergmann = add(person, {COleVariant(3L), COleVariant("Bergmann"), COleVariant("Anna"), COleVariant(0L)});
        m_berg = add(person, {COleVariant(3L), COleVariant("Berg"), COleVariant("Anna"), COleVariant(0L)});
        add(person, {COleVariant(2L), COleVariant("Meier"), COleVariant(""), COleVariant(0L)});
        add(person, {COleVariant(2L), COleVariant("Lindqvist-Hohenstein"), COleVariant("Maximiliane"),
                     COleVariant(0L)});
        m_me = add(person, {COleVariant(2L), COleVariant("Sommer"), COleVariant("Klara"), COleVariant(m_berg)});
    }

    std::vector<wxString> Items(const wxItemContainerImmutable* choice)
    {
        std::vector<wxString> items;
        for (unsigned i = 0; i < choice->GetCount(); ++i)
            items.push_back(choice->GetString(i));
        return items;
    }

    // The top of the main window: menu bar, main toolbar, chart toolbar, and below it
    // as much as an open list or menu needs.
    void Shot(const std::string& name, int below = 40)
    {
        m_frame->Update();
        kztest::Settle();
        const wxRect frame = m_frame->GetScreenRect();
        const wxRect bar = m_bar->GetScreenRect();
        const std::string path = kShotDir + "/" + name + ".png";
        EXPECT_TRUE(kztest::ScreenShot(frame.x, frame.y, frame.width, bar.GetBottom() - frame.y + below, path))
            << name;
    }

    bool Shown(wxWindow* w) { return w->IsShown(); }

    static inline CMainFrame* s_frame = nullptr;
    CMainFrame* m_frame = nullptr;
    long m_heardId = 0;
    int m_heardSelection = -1;
    std::vector<int> m_commands;
    CRadixBar* m_bar = nullptr;
    CChartDocument m_doc;
    long m_me = 0, m_berg = 0, m_bergmann = 0;
};

TEST_F(ChartBarWindow, EveryKindGetsItsLayoutAndItsListsAtTwoWidths)
{
    kztest::MessageCapture capture;
    ASSERT_NE(m_bar, nullptr);
    EXPECT_EQ(m_frame->GetChartBar(), static_cast<ChartBarLayouts*>(m_bar));
    const wxAuiPaneInfo& pane = m_frame->Aui().GetPane("ChartBar");
    ASSERT_TRUE(pane.IsOk());
    EXPECT_TRUE(pane.IsShown());
    EXPECT_GT(m_bar->GetScreenRect().y, m_frame->MainBar()->GetScreenRect().y);
    // "Ansicht > Symbolleisten > Horoskoparten" hides and shows it; the check mark follows.
    wxMenu* bars = nullptr;
    ASSERT_NE(m_frame->GetMenuBar()->FindItem(ToWxId(32853), &bars), nullptr);
    wxMenu* view = m_frame->GetMenuBar()->GetMenu(m_frame->GetMenuBar()->FindMenu("Ansicht"));
    ASSERT_NE(view, nullptr);
    wxString caption;
    for (const wxMenuItem* item : view->GetMenuItems())
        if (item->GetSubMenu() == bars)
            caption = item->GetItemLabelText();
    EXPECT_EQ(caption, "Symbolleisten");
    for (const bool shown : {false, true}) {
        wxCommandEvent toggle(wxEVT_MENU, ToWxId(32853));
        m_frame->GetEventHandler()->ProcessEvent(toggle);
        kztest::Settle();
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_EQ(m_frame->Aui().GetPane("ChartBar").IsShown(), shown);
        EXPECT_EQ(m_frame->GetMenuBar()->FindItem(ToWxId(32853))->IsChecked(), shown);
    }
    // At start the plain layout: one button, no control.
    EXPECT_EQ(m_bar->GetToolCount(), 1u);
    EXPECT_FALSE(Shown(m_bar->Choice()));
    m_bar->SetDocument(&m_doc);
    EXPECT_EQ(m_bar->GetDocument(), &m_doc);

    struct Layout {
        const char* name;
        UINT kind;
        void (ChartBarLayouts::*show)();
        std::vector<wxWindow*> controls;
        size_t tools;
    };
    const std::vector<Layout> layouts = {
        {"plain", kChartRadix, &ChartBarLayouts::ShowPlainBar, {}, 1},
        {"partner", kChartRadix, &ChartBarLayouts::ShowPartnerBar, {m_bar->Choice()}, 3},
        {"solar", kChartSolar, &ChartBarLayouts::ShowYearBar, {m_bar->Choice()}, 3},
        {"lunar", kChartLunar, &ChartBarLayouts::ShowLunarBar, {m_bar->Choice(), m_bar->YearChoice()}, 3},
        {"kombin", kChartKombin, &ChartBarLayouts::ShowSelection, {m_bar->Choice()}, 3},
        {"text", kChartTransit, &ChartBarLayouts::ShowTextBar, {m_bar->DateEdit()}, 6},
        {"transit_aspect", kChartTransit, &ChartBarLayouts::ShowTransitBar,
         {m_bar->BodyChoice(), m_bar->AspectChoice(), m_bar->SecondBodyChoice()}, 8},
        {"transit_house", kChartTransit, &ChartBarLayouts::ShowTransitBar2,
         {m_bar->BodyChoice(), m_bar->AspectChoice()}, 8},
        {"prognose", kChartPrognose, &ChartBarLayouts::ShowStatisticBar, {m_bar->Choice()}, 5},
        {"direktion", kChartSekDirektion, &ChartBarLayouts::ShowListBar, {m_bar->Choice()}, 4},
    };
    const std::vector<wxWindow*> all = {m_bar->Choice(), m_bar->YearChoice(), m_bar->BodyChoice(),
                                        m_bar->AspectChoice(), m_bar->SecondBodyChoice(), m_bar->DateEdit()};
    for (const int width : {1280, 800}) {
        m_frame->SetSize(0, 0, width, 700);
        kztest::Settle();
        // Every layout has one height, buttons alone too: the charts below stay where they are.
        int height = -1;
        wxRect charts;
        for (const Layout& l : layouts) {
            SCOPED_TRACE(l.name);
            m_doc.ChartKind = l.kind;
            m_doc.m_nLastShownKind = -1;
            ChartBarLayouts& bar = *m_frame->GetChartBar();
            (bar.*l.show)();
            if (l.kind == kChartTransit) {
                // The longest entries show that nothing is clipped.
                m_bar->FillTransitTexts();
                m_bar->BodyChoice()->SetStringSelection("Mondknoten");
                m_bar->AspectChoice()->SetStringSelection("Halb-Quadrat");
                m_bar->SecondBodyChoice()->SetStringSelection("Medium Coeli");
            }
            // Controls are items of the bar too.
            EXPECT_EQ(m_bar->GetToolCount(), l.tools + l.controls.size());
            for (wxWindow* w : all) {
                const bool placed = std::find(l.controls.begin(), l.controls.end(), w) != l.controls.end();
                EXPECT_EQ(Shown(w), placed) << w->GetId();
            }
            // Controls in their order, side by side after the buttons, within the bar.
            int right = m_bar->GetToolRect(m_bar->FindToolByIndex(0)->GetId()).GetRight();
            for (wxWindow* w : l.controls) {
                const wxRect r = w->GetRect();
                EXPECT_GT(r.x, right - 1);
                EXPECT_LE(r.GetRight(), m_bar->GetClientSize().x);
                right = r.GetRight();
            }
            EXPECT_LE(m_bar->GetScreenRect().GetRight(), m_frame->GetScreenRect().GetRight());
            kztest::Settle();
            if (height < 0) {
                height = m_bar->GetSize().y;
                charts = m_frame->GetClientWindow()->GetScreenRect();
            }
            EXPECT_EQ(m_bar->GetSize().y, height);
            EXPECT_EQ(m_frame->GetClientWindow()->GetScreenRect(), charts);
            Shot(std::string(l.name) + "_" + std::to_string(width));
        }
    }

    // What the lists hold and select for Klara Sommer, born 1950, partner Anna Berg.
    m_doc.ChartKind = kChartRadix;
    m_bar->ShowPartnerBar();
    EXPECT_EQ(Items(m_bar->Choice()),
              (std::vector<wxString>{"Anna Berg (Familie)", "Anna Bergmann (Familie)",
                                     "Maximiliane Lindqvist-Hohenstein (Freundeskreis)",
                                     "Meier (Freundeskreis)", "Klara Sommer (Freundeskreis)"}));
    EXPECT_EQ(m_bar->GetChoicePersonId(), m_me);
    m_doc.ChartKind = kChartSynastrie;
    m_bar->ShowSelection2();
    EXPECT_EQ(m_bar->Choice()->GetCount(), 4u);
    EXPECT_EQ(m_bar->Choice()->GetStringSelection(), "Anna Berg (Familie)");
    EXPECT_EQ(m_bar->GetChoicePersonId(), m_berg);
    m_doc.ChartKind = kChartSolar;
    m_bar->ShowYearBar();
    EXPECT_EQ(m_bar->Choice()->GetCount(), 150u);
    EXPECT_EQ(m_bar->GetChoiceSelection(), 74);
    EXPECT_EQ(m_bar->GetChoicePersonId(), -1);
    m_doc.ChartKind = kChartLunar;
    m_bar->ShowLunarBar();
    EXPECT_EQ(m_bar->Choice()->GetCount(), 13u);
    EXPECT_EQ(m_bar->Choice()->GetStringSelection(), "09.05.2024 03:30");
    EXPECT_EQ(m_bar->YearChoice()->GetStringSelection(), "2024");
    m_doc.ChartKind = kChartPrognose;
    m_doc.m_nLastShownKind = -1;
    m_bar->ShowStatisticBar();
    EXPECT_EQ(m_bar->Choice()->GetStringSelection(), "1 Jahr");
    // A second layout of the same Prognose chart keeps the range the user chose.
    m_bar->Choice()->SetSelection(0);
    m_bar->ShowStatisticBar();
    EXPECT_EQ(m_bar->Choice()->GetStringSelection(), "8 Tage");
    m_doc.ChartKind = kChartSekDirektion;
    m_bar->ShowListBar();
    EXPECT_EQ(m_bar->Choice()->GetStringSelection(), "37. Lebensjahr");
    m_doc.ChartKind = kChartTransit;
    m_bar->ShowTextBar();
    EXPECT_EQ(m_bar->DateEdit()->GetValue(), "07.07.1950");
    m_bar->EnableChoice(false);
    EXPECT_FALSE(m_bar->Choice()->IsEnabled());

    // The selection combos keep what was chosen when the text view fills them anew; the
    // aspect texts then offer only the bodies after the chosen first body.
    m_bar->ShowTransitBar();
    m_bar->FillTransitTexts();
    const auto choose = [](wxChoice* combo, const char* text) {
        combo->SetStringSelection(wxString::FromUTF8(text));
        wxCommandEvent chosen(wxEVT_CHOICE, combo->GetId());
        chosen.SetEventObject(combo);
        chosen.SetInt(combo->GetSelection());
        combo->GetEventHandler()->ProcessEvent(chosen);
    };
    m_bar->BodyChoice()->SetFocus();
    kztest::Settle();
    wxUIActionSimulator().Char(WXK_TAB);
    kztest::Settle();
    wxWindow* focus = wxWindow::FindFocus();
    EXPECT_EQ(focus, m_bar->AspectChoice())  // tab order as they stand
        << (focus ? focus->GetClassInfo()->GetClassName() : L"none");
    wxUIActionSimulator().Char(WXK_TAB, wxMOD_SHIFT);
    kztest::Settle();
    EXPECT_EQ(wxWindow::FindFocus(), m_bar->BodyChoice());
    choose(m_bar->BodyChoice(), "Mars");
    choose(m_bar->AspectChoice(), "Trigon");
    m_bar->FillAspectTexts();
    EXPECT_EQ(m_bar->BodyChoice()->GetStringSelection(), "Mars");
    EXPECT_EQ(m_bar->AspectChoice()->GetStringSelection(), "Trigon");
    EXPECT_EQ(m_bar->SecondBodyChoice()->GetString(0), "Jupiter");
    EXPECT_EQ(m_bar->SecondBodyChoice()->GetCount(), 11u);
    m_bar->FillPlanetOnly();
    EXPECT_FALSE(m_bar->AspectChoice()->IsEnabled());
    EXPECT_EQ(m_bar->AspectChoice()->GetSelection(), wxNOT_FOUND);
    m_bar->AddPrologEntry();
    EXPECT_EQ(m_bar->BodyChoice()->GetString(m_bar->BodyChoice()->GetCount() - 1), "Prolog (K.D.)");
    EXPECT_EQ(m_bar->BodyChoice()->GetStringSelection(), "Mars");
    EXPECT_EQ(capture.Count(), 0u);
}

// The user picks a partner from the open list with the mouse and keys; the main window
// hears of it with the chosen person's ID.
// The persons read for the lists are kept, but what another program writes shows at the
// next layout, the chosen partner still chosen.
// Switching between a Transit and a Radix again and again: the bar with the date keeps
// its height (it grew by a few pixels at each switch, and the chart below shrank), and
// the date field its width (it grew at each switch), with room for a whole date.
TEST_F(ChartBarWindow, TheDateBarKeepsItsSizeAcrossSwitches)
{
    m_bar->SetDocument(&m_doc);
    const auto showText = [this] {
        m_doc.ChartKind = kChartTransit;
        m_bar->ShowTextBar();
        kztest::Settle();
    };
    showText();
    const int bar = m_bar->GetSize().y;
    const int date = m_bar->DateEdit()->GetSize().y;
    int width = 0;
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        m_doc.ChartKind = kChartRadix;
        m_bar->ShowPartnerBar();
        kztest::Settle();
        showText();
        EXPECT_EQ(m_bar->GetSize().y, bar);
        EXPECT_EQ(m_bar->DateEdit()->GetSize().y, date);
        width = round == 1 ? m_bar->DateEdit()->GetSize().x : width;
        EXPECT_EQ(m_bar->DateEdit()->GetSize().x, width);
        EXPECT_GE(TextAreaWidth(*m_bar->DateEdit()), m_bar->DateEdit()->GetTextExtent("00.00.0000").x);
    }
}

// Floated out of its dock, the bar's window takes the width of each layout, a longer one
// and a shorter one, and docked again it lies where it was.
TEST_F(ChartBarWindow, AFloatingBarTakesTheWidthOfEachLayout)
{
    m_bar->SetDocument(&m_doc);
    wxAuiManager& aui = m_frame->Aui();
    aui.GetPane("ChartBar").Float();
    aui.Update();
    kztest::Settle();
    const auto show = [this](UINT kind, void (ChartBarLayouts::*layout)()) {
        m_doc.ChartKind = kind;
        m_doc.m_nLastShownKind = -1;
        (m_frame->GetChartBar()->*layout)();
        kztest::Settle();
        return m_bar->GetClientSize();
    };
    const wxSize plain = show(kChartRadix, &ChartBarLayouts::ShowPlainBar);
    const wxSize transit = show(kChartTransit, &ChartBarLayouts::ShowTransitBar);
    const wxRect floating = m_bar->GetScreenRect();
    EXPECT_TRUE(kztest::ScreenShot(floating.x - 10, floating.y - 30, floating.width + 20, floating.height + 40,
                                   kShotDir + "/floating_transit.png"));
    EXPECT_GE(transit.x, m_bar->GetBestSize().x);
    EXPECT_GT(transit.x, plain.x);
    EXPECT_EQ(transit.y, plain.y);
    EXPECT_LT(show(kChartRadix, &ChartBarLayouts::ShowPlainBar).x, transit.x);
    aui.GetPane("ChartBar").Dock();
    aui.Update();
    kztest::Settle();
    EXPECT_GT(m_bar->GetScreenRect().y, m_frame->MainBar()->GetScreenRect().y);
}

TEST_F(ChartBarWindow, ThePersonListsShowWhatAnotherProgramWrote)
{
    m_bar->SetDocument(&m_doc);
    m_doc.ChartKind = kChartSynastrie;
    m_bar->ShowSelection2();
    ASSERT_EQ(m_bar->Choice()->GetCount(), 4u);
    ASSERT_EQ(m_bar->Choice()->GetString(1), "Anna Bergmann (Familie)");
    const auto rename = [this](const char* firstName) {
        CDaoDatabase other;
        other.Open(g_strPersonsDb);
        other.Execute("UPDATE Data SET Vorname = ? WHERE ID = ?",
                      {COleVariant(std::string(firstName)), COleVariant(m_bergmann)});
    };
    rename("Annabell");
    m_bar->ShowSelection2();
    EXPECT_EQ(m_bar->Choice()->GetString(1), "Annabell Bergmann (Familie)");
    EXPECT_EQ(m_bar->Choice()->GetStringSelection(), "Anna Berg (Familie)");
    EXPECT_EQ(m_bar->GetChoicePersonId(), m_berg);
    rename("Anna");
    m_bar->ShowSelection2();
    EXPECT_EQ(m_bar->Choice()->GetString(1), "Anna Bergmann (Familie)");
    // The list's room follows a longer name, and the name as it was before.
    const int width = m_bar->Choice()->GetMinSize().x;
    rename("Annabell-Friederike Konstanze");
    m_bar->ShowSelection2();
    EXPECT_GT(m_bar->Choice()->GetMinSize().x, width);
    rename("Anna");
    m_bar->ShowSelection2();
    EXPECT_EQ(m_bar->Choice()->GetMinSize().x, width);
}

TEST_F(ChartBarWindow, ChoosingAPartnerReachesTheMainWindowWithItsId)
{
    m_bar->SetDocument(&m_doc);
    m_doc.ChartKind = kChartKombin;
    m_bar->ShowSelection();
    kztest::Settle();
    ASSERT_EQ(m_bar->GetChoicePersonId(), m_berg);
    m_frame->Bind(wxEVT_CHOICE, &ChartBarWindow::OnChoice, this);
    wxUIActionSimulator sim;
    const wxRect r = m_bar->Choice()->GetScreenRect();
    m_frame->Raise();
    kztest::PointerTo(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
    const int popups = kztest::PopupWindowCount();
    sim.MouseClick();
    kztest::WaitUntil([&] { return kztest::PopupWindowCount() > popups; }, "the list of persons open");
    kztest::Settle();
    Shot("kombin_list_open", 200);
    sim.Char(WXK_DOWN);
    kztest::Settle();
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(kztest::PumpUntil([&] { return m_heardId != 0; }, 2000));
    EXPECT_EQ(m_heardSelection, 1);
    EXPECT_EQ(m_heardId, m_bergmann);
    EXPECT_EQ(m_bar->GetChoicePersonId(), m_bergmann);
    // Choosing only reports: the person's partner in the database stays Anna Berg.
    CDaoDatabase db;
    db.Open(g_strPersonsDb);
    CDaoRecordset rs(&db);
    rs.SetFilter("ID = ?", {COleVariant(m_me)});
    rs.Open(dbOpenSnapshot, "SELECT Partner FROM Data");
    EXPECT_EQ(rs.GetFieldValue(0).AsLong(), m_berg);
}

// A persons database that cannot be read leaves the list empty with a German message;
// the chart keeps its partner.
TEST_F(ChartBarWindow, UnreadablePersonsDatabaseIsReportedAndChangesNothing)
{
    kztest::MessageCapture capture;
    m_bar->SetDocument(&m_doc);
    m_doc.ChartKind = kChartSynastrie;
    m_doc.m_nPartnerID = m_berg;
    const std::string real = g_strPersonsDb;
    g_strPersonsDb = real + ".fehlt";
    m_bar->ShowSelection2();
    g_strPersonsDb = real;
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Messages()[0].text.find("Die Personen-Datenbank\n" + real +
                                              ".fehlt\nließ sich nicht lesen: die Datei ist nicht vorhanden"),
              std::string::npos)
        << capture.Messages()[0].text;
    EXPECT_EQ(m_bar->Choice()->GetCount(), 0u);
    EXPECT_EQ(m_bar->GetChoicePersonId(), -1);
    EXPECT_EQ(m_doc.m_nPartnerID, m_berg);
    Shot("synastrie_unreadable");
}

// The arrow beside the first button offers the nine chart kinds, a right click on the
// button the standard kind; both send their commands to the main window.
TEST_F(ChartBarWindow, KindMenuAndStandardMenuSendTheirCommandsToTheMainWindow)
{
    m_bar->SetDocument(&m_doc);
    m_bar->ShowTextBar();
    kztest::Settle();
    m_frame->Bind(wxEVT_MENU, &ChartBarWindow::OnMenu, this);
    std::vector<int>& commands = m_commands;
    const struct {
        const char* name;
        bool right;
        int downs;
        int command;
    } cases[] = {{"kind_menu", false, 2, 32701}, {"standard_menu", true, 2, 7256}};
    for (const auto& c : cases) {
        commands.clear();
        const wxRect tool = m_bar->GetToolRect(ToWxId(32829));
        const wxPoint at = m_bar->ClientToScreen(
            c.right ? wxPoint(tool.x + 6, tool.y + tool.height / 2)
                    : wxPoint(tool.GetRight() - 3, tool.y + tool.height / 2));
        kztest::PopupMenuWatchdog choose(std::string("the chart bar's ") + c.name, [&] {
            Shot(c.name, 300);
            wxUIActionSimulator keys;
            for (int i = 0; i < c.downs; ++i)
                keys.Char(WXK_DOWN);
            keys.Char(WXK_RETURN);
        });
        wxUIActionSimulator sim;
        kztest::PointerTo(at);
        if (c.right)
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
        else
            sim.MouseClick();
        EXPECT_TRUE(choose.WaitGone()) << c.name;
        EXPECT_TRUE(kztest::PumpUntil([&] { return !commands.empty(); }, 3000)) << c.name;
        ASSERT_EQ(commands.size(), 1u) << c.name;
        EXPECT_EQ(commands[0], c.command) << c.name;
    }
}

}  // namespace
