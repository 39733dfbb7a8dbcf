// The chart window as a user meets it, under Xvfb: a person of a persons database made
// here opened through the chart template, the nine kinds through the chart menu, the
// partner chooser, the chart-kind toggle and the standard kind, the house systems, the
// split between chart and data pane, refused IDs, and the wheels photographed at two
// sizes. The bodies of the picture are checked against swetest.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CAstroCalc.h"
#include "CChartCanvas.h"
#include "CChartSplitter.h"
#include "CChildFrame.h"
#include "CHouse.h"
#include "ChartPartner.h"
#include "CFoolScreen.h"
#include "CDaoGebDataInfo.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CMainFrame.h"
#include "CMath.h"
#include "COpenDialog.h"
#include "COrbisPropertyPage.h"
#include "COrbisWindow.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CSettingsStore.h"
#include "CUserKalenderBar.h"
#include "CEditDate.h"
#include "CLongChoice.h"
#include "CRadixBar.h"
#include "CVElement.h"
#include "CVScreenMap.h"
#include "ChartObjectKinds.h"
#include "ChartTestSupport.h"
#include "CommandIds.h"
#include "HouseSystem.h"
#include "KzCommandIds.h"
#include "MessageCapture.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "SwetestReference.h"
#include "AppTestSupport.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;
using kztest::DialogActor;
using kztest::FindDialog;

const kztest::BirthData kBen = {"Ben Hartmann", 1960, 7, 21, 14, 5, 1.0, 48600, 172800, "Hamburg",
                                "Deutschland"};
const std::string kShots = KZ_SHOTS "/chartwin";
const std::string kWireShots = KZ_SHOTS "/viewwire";

class ChartWindow : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        std::filesystem::create_directories(kWireShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        // After the start-up, which installs the persons database it finds.
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia, &kBen);
        s_ben = s_ids.thirdId;
    }

    static void TearDownTestSuite() { kztest::CloseProgram(); }

    void TearDown() override
    {
        App().DocManager()->CloseDocuments(true);
        kztest::Settle();
    }

    // The main frame sized so that its chart area is that wide and high.
    static void SizeChartArea(int w, int h)
    {
        wxWindow* client = g_pMainFrame->GetClientWindow();
        for (int i = 0; i < 3; ++i) {
            const wxSize now = client->GetSize();
            const wxSize frame = g_pMainFrame->GetSize();
            if (now == wxSize(w, h))
                break;
            g_pMainFrame->SetSize(frame.x + w - now.x, frame.y + h - now.y);
            kztest::PumpUntil([&] { return client->GetSize() == wxSize(w, h); }, 1500);
        }
        kztest::Settle();
    }

    CKairoscopeDoc* Open(long id)
    {
        CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(id));
        kztest::Settle();
        return doc;
    }

    static void Command(CKairoscopeDoc* doc, int id)
    {
        // As a menu item or a bar button of the main window sends it.
        ASSERT_EQ(g_pMainFrame->ActiveChartDoc(), doc);
        wxCommandEvent event(wxEVT_MENU, ToWxId(id));
        g_pMainFrame->GetEventHandler()->ProcessEvent(event);
        kztest::Settle();
    }

    static std::string Title(CKairoscopeDoc* doc) { return doc->m_pChildFrame->GetTitle().utf8_string(); }
    // The caption the window's tab draws.
    static std::string TabCaption(CKairoscopeDoc* doc)
    {
        auto* tabs = static_cast<wxAuiNotebook*>(g_pMainFrame->GetClientWindow());
        wxAuiTabCtrl* column = nullptr;
        int index = 0;
        if (!tabs->FindTab(doc->m_pChildFrame, &column, &index))
            return "(no tab)";
        return column->GetPage(static_cast<size_t>(index)).caption.utf8_string();
    }
    // The main window's title once the program fell idle, as its own event loop does
    // between the user's actions (the tests' pump dispatches events only).
    static std::string MainTitle()
    {
        wxTheApp->ProcessIdle();
        return g_pMainFrame->GetTitle().utf8_string();
    }

    static CVElement* Element(CKairoscopeDoc* doc, int kind, int body)
    {
        CChartCanvas* canvas = doc->m_pChartView->Canvas();
        const int i = canvas->FindElementByTag(CMath::MakeTag(kind, body, 0, 0));
        return i >= 0 ? canvas->GetElementAt(i) : nullptr;
    }

    static std::string Shot(CKairoscopeDoc* doc, const std::string& name, const std::string& folder = kShots)
    {
        wxWindow* frame = g_pMainFrame;
        frame->Refresh();
        frame->Update();
        kztest::Settle();
        const wxRect r = frame->GetScreenRect();
        const std::string path = folder + "/" + name + ".png";
        EXPECT_TRUE(kztest::ScreenShot(r.x, r.y, r.width, r.height, path)) << name;
        return path;
    }

    // A window point of the canvas where the hit test finds element index (its box's
    // centre when nothing lies above it there), in screen coordinates; false if none.
    static bool PointOn(CChartCanvas* canvas, int index, wxPoint& screen)
    {
        const CVElement& e = *canvas->GetElementAt(index);
        const CVScreenMap map = canvas->WindowMap();
        const int x1 = map.ToScreenX(std::min(e.m_dBoxX1, e.m_dBoxX2)), x2 = map.ToScreenX(std::max(e.m_dBoxX1, e.m_dBoxX2));
        const int y1 = map.ToScreenY(std::min(e.m_dBoxY1, e.m_dBoxY2)), y2 = map.ToScreenY(std::max(e.m_dBoxY1, e.m_dBoxY2));
        const wxPoint centre((x1 + x2) / 2, (y1 + y2) / 2);
        std::vector<wxPoint> tries{centre};
        for (int y = y1; y <= y2; y += 2)
            for (int x = x1; x <= x2; x += 2)
                tries.emplace_back(x, y);
        for (const wxPoint& p : tries) {
            if (canvas->HitTest(p.x, p.y) == index) {
                screen = canvas->ClientToScreen(p);
                return true;
            }
        }
        return false;
    }

    static void ClickAt(const wxPoint& screen, bool twice = false)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(screen);
        kztest::Settle();
        // Handled once its last button release has reached the program.
        kztest::EventCount ups(wxEVT_LEFT_UP);
        if (twice)
            sim.MouseDblClick();
        else
            sim.MouseClick();
        kztest::WaitUntil([&] { return ups.Count() >= (twice ? 2 : 1); }, "the click to reach the program");
        kztest::Settle();
    }

    static bool Highlighted(CChartCanvas* canvas, const CVElement* e)
    {
        const auto& list = canvas->GetHighlightList();
        return std::find(list.begin(), list.end(), e) != list.end();
    }

    // A Radix at that chart area: a body glyph and an aspect line clicked, then a
    // double click on empty space; the pictures' names end with the suffix.
    void ClickBodyLineAndEmptySpace(int w, int h, const std::string& suffix);

    static inline kztest::PersonsFixture s_ids;
    static inline long s_ben = 0;
};

TEST_F(ChartWindow, OpensAPersonAndRefusesWhatNamesNobody)
{
    kztest::MessageCapture capture;
    g_strHouseSystem = "P";
    const size_t before = App().DocManager()->GetDocumentsVector().size();
    EXPECT_EQ(App().OpenChartOfId("C:\\Daten\\x.kzd"), nullptr);
    EXPECT_EQ(App().OpenChartOfId("99999"), nullptr);
    EXPECT_EQ(App().OpenChartOfId("12abc"), nullptr);
    EXPECT_EQ(App().OpenChartOfId("1"), nullptr);  // the root group: no birth data
    kztest::Settle();
    EXPECT_EQ(App().DocManager()->GetDocumentsVector().size(), before);
    EXPECT_EQ(g_nOpenCharts, 0);
    EXPECT_EQ(capture.CountOf("Eine Person mit der Nummer 99999 gibt es in der Personen-Datenbank nicht."), 1u);
    EXPECT_EQ(capture.CountOf("Eine Person mit der Nummer 12abc gibt es in der Personen-Datenbank nicht."), 1u);
    EXPECT_EQ(capture.CountOf("Eine Person mit der Nummer 1 gibt es in der Personen-Datenbank nicht."), 1u);

    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Title(doc), "[Placidus] Radix: Anna Weber");
    EXPECT_EQ(doc->ChartKind, kChartRadix);
    EXPECT_EQ(g_nOpenCharts, 1);
    EXPECT_EQ(g_pMainFrame->ActiveChartDoc(), doc);
    EXPECT_EQ(GetActiveChartDocument(), static_cast<ChartDocState*>(doc));
    EXPECT_GT(doc->m_pChartView->Canvas()->GetElementCount(), 100);
    // The partner was loaded with the person.
    EXPECT_EQ(doc->m_pPartner->m_strName, "Lucía Fernández");

    // The main window names the active chart, whichever of the two it is.
    EXPECT_EQ(MainTitle(), "Kairoscope - [Placidus] Radix: Anna Weber");
    CKairoscopeDoc* second = Open(s_ben);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(g_nOpenCharts, 2);
    EXPECT_EQ(MainTitle(), "Kairoscope - " + Title(second));
    doc->m_pChildFrame->Activate();
    kztest::WaitUntil([&] { return g_pMainFrame->ActiveChartDoc() == doc; }, "the first chart active");
    EXPECT_EQ(MainTitle(), "Kairoscope - [Placidus] Radix: Anna Weber");
    App().DocManager()->CloseDocument(second, true);
    kztest::WaitUntil([] { return g_nOpenCharts == 1; }, "the second chart to close");
    EXPECT_EQ(g_nOpenCharts, 1);
    // The closed document is forgotten: the remaining chart activates afresh.
    EXPECT_NE(g_pLastActivatedDoc, second);
    App().DocManager()->CloseDocument(doc, true);
    kztest::WaitUntil([] { return g_nOpenCharts == 0; }, "the first chart to close");
    EXPECT_EQ(g_nOpenCharts, 0);
    EXPECT_EQ(MainTitle(), "Kairoscope");
    EXPECT_EQ(g_pLastActivatedDoc, nullptr);
    EXPECT_EQ(capture.Count(), 3u);
}

// "Fenster > Schließen" by its key closes the active chart window and leaves the other.
TEST_F(ChartWindow, CtrlF4ClosesTheActiveChartWindow)
{
    CKairoscopeDoc* first = Open(s_ids.firstId);
    CKairoscopeDoc* second = Open(s_ben);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(g_nOpenCharts, 2);
    second->m_pChildFrame->Activate();
    kztest::WaitUntil([&] { return g_pMainFrame->ActiveChartDoc() == second; }, "the second chart active");
    second->m_pChartView->Canvas()->SetFocus();
    kztest::Settle();
    wxUIActionSimulator sim;
    sim.Char(WXK_F4, wxMOD_CONTROL);
    kztest::PumpUntil([] { return g_nOpenCharts == 1; }, 2000);
    const auto& docs = App().DocManager()->GetDocumentsVector();
    EXPECT_EQ(g_nOpenCharts, 1);
    EXPECT_EQ(std::count(docs.begin(), docs.end(), second), 0);
    EXPECT_EQ(std::count(docs.begin(), docs.end(), first), 1);
    sim.Char(WXK_F4, wxMOD_CONTROL);
    kztest::PumpUntil([] { return g_nOpenCharts == 0; }, 2000);
    EXPECT_EQ(g_nOpenCharts, 0);
}

// The chart toolbar has no chart to act on while the orb editor is in front: it goes when
// the editor opens, comes back with a click on the chart's tab, goes again with the
// editor's tab and is back when "Abbrechen" closes the editor.
TEST_F(ChartWindow, TheChartToolbarStepsAsideForTheOrbEditor)
{
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    const auto barShown = [] { return g_pMainFrame->Aui().GetPane("ChartBar").IsShown(); };
    ASSERT_TRUE(barShown());
    const auto clickTab = [](wxWindow* page) {
        auto* tabs = static_cast<wxAuiNotebook*>(g_pMainFrame->GetClientWindow());
        wxAuiTabCtrl* column = nullptr;
        int index = 0;
        ASSERT_TRUE(tabs->FindTab(page, &column, &index));
        const wxRect r = column->GetPage(static_cast<size_t>(index)).rect;
        ClickAt(column->ClientToScreen(wxPoint(r.x + 12, r.y + r.height / 2)));
    };

    kztest::ChooseFromMenu(ID_ORBS);
    ASSERT_TRUE(kztest::PumpUntil([] { return g_pOrbisFrame != nullptr; }, 2000));
    EXPECT_TRUE(kztest::PumpUntil([&] { return !barShown(); }, 2000)) << "hidden while the orb editor is in front";
    Shot(doc, "orb-editor-without-chart-toolbar");
    clickTab(doc->m_pChildFrame);
    EXPECT_EQ(g_pMainFrame->ActiveChartDoc(), doc);
    EXPECT_TRUE(barShown()) << "back with the chart";
    clickTab(g_pOrbisFrame);
    EXPECT_FALSE(barShown());
    auto* sheet = dynamic_cast<wxNotebook*>(g_pOrbisFrame->FindWindow(12320));
    ASSERT_NE(sheet, nullptr);
    wxWindow* cancel = sheet->GetPage(0)->FindWindow(COrbisPropertyPage::ID_CANCEL);
    ASSERT_NE(cancel, nullptr);
    ClickAt(cancel->ClientToScreen(wxPoint(cancel->GetClientSize().x / 2, cancel->GetClientSize().y / 2)));
    ASSERT_TRUE(kztest::PumpUntil([] { return g_pOrbisFrame == nullptr; }, 2000));
    EXPECT_TRUE(kztest::PumpUntil(barShown, 2000)) << "back once the orb editor is gone";
    Shot(doc, "chart-toolbar-after-orb-editor");
}

// The nine kinds at two sizes of the chart area: a test name for each size.
class NineKinds : public ChartWindow, public testing::WithParamInterface<wxSize> {};

TEST_P(NineKinds, TheirTitlesAndTheirPictures)
{
    g_strHouseSystem = "K";
    const int w = GetParam().x, h = GetParam().y;
    SizeChartArea(w, h);
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    struct Kind {
        UINT id;
        const char* title;
        const char* name;
    } const kinds[] = {
        {32700, "[Koch] Radix: Anna Weber", "radix"},
        {32701, "[Koch] Solar: Anna Weber", "solar"},
        {32702, "[Koch] Lunar: Anna Weber", "lunar"},
        {32703, "[Koch] Kombin: Anna Weber und Lucía Fernández", "kombin"},
        {32704, "[Koch] Komposit: Anna Weber und Lucía Fernández", "komposit"},
        {32705, "[Koch] Synastrie: Anna Weber und Lucía Fernández", "synastrie"},
        {32706, "[Koch] Transit: Anna Weber", "transit"},
        {32707, "[Koch] Prognose: Anna Weber", "prognose"},
        {32708, "[Koch] Sekundär-Direktionen: Anna Weber", "sekdirektion"},
    };
    for (const Kind& k : kinds) {
        Command(doc, static_cast<int>(k.id));
        EXPECT_EQ(doc->ChartKind, k.id);
        EXPECT_EQ(Title(doc), k.title);
        EXPECT_EQ(TabCaption(doc), k.title);
        EXPECT_EQ(MainTitle(), std::string("Kairoscope - ") + k.title);
        EXPECT_TRUE(Element(doc, kKindBodyGlyph, 0)) << k.name;
        if (HasSecondChart(k.id)) {
            EXPECT_TRUE(Element(doc, kKindSecondBodyGlyph, 0)) << k.name;
        }
        std::cout << "screenshot: " << Shot(doc, std::string("chart-") + k.name + "-" + std::to_string(w)) << "\n";
    }
    App().DocManager()->CloseDocument(doc, true);
    kztest::Settle();
    g_strHouseSystem = "P";
}

INSTANTIATE_TEST_SUITE_P(Sizes, NineKinds, testing::Values(wxSize(1000, 640), wxSize(1240, 860)),
                         [](const testing::TestParamInfo<wxSize>& info) { return std::to_string(info.param.x); });

// Every body of the picture stands where swetest puts it: the person's in the Radix,
// the partner's on the outer wheel of the Synastrie.
TEST_F(ChartWindow, TheBodiesShownAreTheBodiesComputed)
{
    ASSERT_TRUE(kztest::SwetestAvailable());
    g_strHouseSystem = "P";
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    // The wheel is turned so that the Ascendant lies on the left: each body stands at
    // swetest's distance from the Ascendant, on both wheels.
    const auto check = [&](const kztest::BirthData& person, int glyphKind, int tickKind) {
        const kztest::SwetestResult ref = kztest::Reference(person, 'P');
        const double ascRef = ref.Value("Ascendant");
        const CVElement* asc = Element(doc, tickKind, 14);
        ASSERT_TRUE(asc) << person.name;
        for (int body = 0; body <= 15; ++body) {
            if (body == 13)
                continue;  // the part of fortune is the program's own
            const double expected = body == 14   ? ascRef
                                    : body == 15 ? ref.Value("MC")
                                                 : ref.Value(kztest::SwetestBodyName(body));
            const CVElement* glyph = Element(doc, glyphKind, body);
            const CVElement* tick = Element(doc, tickKind, body);
            ASSERT_TRUE(glyph && tick) << person.name << " body " << body;
            // Arc seconds as stored, truncated: within two seconds of arc. The glyph is put
            // there; among crowded glyphs it may since have moved a little along its ring.
            const double want = kztest::AngleGap(expected, ascRef);
            for (const CVElement* e : {tick, glyph}) {
                const double angle = e == glyph ? e->m_dRestAngle : e->m_dAngle1;
                EXPECT_LT(std::abs(kztest::AngleGap(kztest::AngleGap(angle, asc->m_dAngle1), want)), 2.0 / 3600)
                    << person.name << " body " << body << (e == tick ? " tick" : " glyph");
            }
        }
    };
    check(kztest::kAnna, kKindBodyGlyph, kKindBodyTick);
    Command(doc, 32705);
    ASSERT_EQ(doc->ChartKind, kChartSynastrie);
    check(kztest::kAnna, kKindBodyGlyph, kKindBodyTick);
    check(kztest::kLucia, kKindSecondBodyGlyph, kKindSecondBodyTick);
}

TEST_F(ChartWindow, SynastrieAsksForAMissingPartnerOnce)
{
    CKairoscopeDoc* doc = Open(s_ben);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->m_pPartner->m_strName.empty());
    {
        DialogActor cancel(wxString::FromUTF8("Partner auswählen"), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
        Command(doc, 32705);
        EXPECT_TRUE(cancel.Done());
    }
    EXPECT_EQ(doc->ChartKind, kChartRadix);
    EXPECT_EQ(Title(doc), "[Placidus] Radix: Ben Hartmann");
    EXPECT_EQ(kztest::StoredPartnerOf(s_ben), 0);

    // The kind toggle on a Radix asks the same way; Cancel keeps the Radix.
    StHoroskop = 32705;
    {
        DialogActor cancel(wxString::FromUTF8("Partner auswählen"), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
        Command(doc, ID_KIND_TOGGLE_BAR);
        EXPECT_TRUE(cancel.Done());
    }
    EXPECT_EQ(doc->ChartKind, kChartRadix);
    EXPECT_EQ(Title(doc), "[Placidus] Radix: Ben Hartmann");

    {
        DialogActor choose(wxString::FromUTF8("Partner auswählen"), [](wxDialog* d) {
            auto* open = static_cast<COpenDialog*>(d);
            const long row = open->FindRow(s_ids.secondId);
            ASSERT_GE(row, 0);
            open->SelectRow(row);
            open->OnOK();
        });
        Command(doc, 32705);
        EXPECT_TRUE(choose.Done());
    }
    EXPECT_EQ(doc->ChartKind, kChartSynastrie);
    EXPECT_EQ(Title(doc), "[Placidus] Synastrie: Ben Hartmann und Lucía Fernández");
    EXPECT_EQ(kztest::StoredPartnerOf(s_ben), s_ids.secondId);

    Command(doc, 32700);
    {
        DialogActor none(wxString::FromUTF8("Partner auswählen"), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
        Command(doc, 32703);
        kztest::Settle();
        EXPECT_FALSE(none.Done());
    }
    EXPECT_EQ(doc->ChartKind, kChartKombin);
}

TEST_F(ChartWindow, KindToggleStandardKindAndLunarReturns)
{
    kztest::MessageCapture capture;
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    StHoroskop = kDefaultStHoroskop;
    Command(doc, ID_KIND_TOGGLE_BAR);
    EXPECT_EQ(doc->ChartKind, kChartSynastrie);
    Command(doc, ID_KIND_TOGGLE);
    EXPECT_EQ(doc->ChartKind, kChartRadix);
    Command(doc, ID_RESET_STANDARD);
    EXPECT_EQ(StHoroskop, 32706);
    Command(doc, ID_KIND_TOGGLE_BAR);
    EXPECT_EQ(doc->ChartKind, kChartTransit);
    EXPECT_EQ(Title(doc), "[Placidus] Transit: Anna Weber");
    for (int kind : {32701, 32703, 32707, 32708}) {
        Command(doc, kind);
        ASSERT_EQ(doc->ChartKind, static_cast<UINT>(kind));
        Command(doc, ID_KIND_TOGGLE_BAR);
        EXPECT_EQ(doc->ChartKind, kChartRadix) << kind;
    }
    // "Als Standard speichern" on a Solar chart makes Solar the toggle's kind.
    Command(doc, 32701);
    Command(doc, ID_SAVE_AS_STANDARD);
    EXPECT_EQ(StHoroskop, 32701);
    Command(doc, 32700);
    Command(doc, ID_KIND_TOGGLE_BAR);
    EXPECT_EQ(doc->ChartKind, kChartSolar);
    StHoroskop = kDefaultStHoroskop;

    // The lunar returns by number; the tenth (32786) is a lunar return, nothing else.
    Command(doc, 32702);
    ASSERT_EQ(doc->ChartKind, kChartLunar);
    EXPECT_EQ(Title(doc), "[Placidus] Lunar: Anna Weber");
    for (int n : {0, 9, 12}) {
        Command(doc, ID_LUNAR_RETURN_FIRST + n);
        EXPECT_EQ(doc->ChartKind, kChartLunar);
        EXPECT_LE(doc->m_nLunarReturnIndex, n);
        EXPECT_EQ(Title(doc), "[Placidus] Lunar: Anna Weber");
    }
    EXPECT_NE(ID_PLASP_ASPECTS, 32786);
    EXPECT_EQ(capture.Count(), 0u);
}

// A year whose lunar returns cannot be computed (beyond the ephemeris): no Lunar chart,
// the chart keeps its kind and title, and the user reads why; from the menu and as the
// chart toolbar's year makes a Lunar chart anew.
TEST_F(ChartWindow, ALunarYearWithoutReturnsKeepsTheChart)
{
    kztest::MessageCapture capture;
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    Command(doc, 32706);
    ASSERT_EQ(doc->ChartKind, kChartTransit);
    doc->m_nLunarYear = 9000;
    Command(doc, 32702);
    EXPECT_EQ(doc->ChartKind, kChartTransit);
    EXPECT_EQ(Title(doc), "[Placidus] Transit: Anna Weber");
    // The ephemeris says it cannot go so far, then the chart says why it stays; no word
    // of a list that ends early, since there is no list.
    ASSERT_GE(capture.Count(), 1u);
    for (const auto& m : capture.Messages())
        EXPECT_EQ(m.text.find("nicht alle bestimmen"), std::string::npos) << m.text;
    EXPECT_NE(capture.Messages().back().text.find("Für das Jahr 9000 ließ sich keine Lunar-Wiederkehr"),
              std::string::npos) << capture.Messages().back().text;
    Shot(doc, "lunar-year-without-returns");

    // A Lunar chart of this year, then the year changed as the chart toolbar does it.
    capture.Clear();
    doc->m_nLunarYear = COleDateTime::GetCurrentTime().GetYear();
    Command(doc, 32700);
    Command(doc, 32702);
    ASSERT_EQ(doc->ChartKind, kChartLunar);
    const int shownReturn = doc->m_nLunarReturnIndex;
    const MomentRecord firstReturn = doc->m_pKosmos->m_mrLunarReturns[0];
    doc->m_nLunarYear = 9000;
    doc->ChartKind = static_cast<UINT>(-1);
    doc->OnLunar();
    kztest::Settle();
    EXPECT_EQ(doc->ChartKind, kChartLunar);
    EXPECT_EQ(Title(doc), "[Placidus] Lunar: Anna Weber");
    EXPECT_EQ(doc->m_nLunarReturnIndex, shownReturn);
    EXPECT_EQ(doc->m_pKosmos->m_mrLunarReturns[0].nDay, firstReturn.nDay);
    EXPECT_EQ(doc->m_pKosmos->m_mrLunarReturns[0].nYear, firstReturn.nYear);
    ASSERT_GE(capture.Count(), 1u);
    EXPECT_NE(capture.Messages().back().text.find("Für das Jahr 9000"), std::string::npos);
}

// A date typed into the chart toolbar reaches the active chart, not the one made last.
TEST_F(ChartWindow, ATypedDateGoesToTheActiveChart)
{
    CKairoscopeDoc* anna = Open(s_ids.firstId);
    ASSERT_NE(anna, nullptr);
    Command(anna, 32706);
    CKairoscopeDoc* ben = Open(s_ben);
    ASSERT_NE(ben, nullptr);
    const COleDateTime benMoment = ben->m_dtTransitMoment;
    anna->m_pChildFrame->Activate();
    ASSERT_TRUE(kztest::PumpUntil([&] { return g_pMainFrame->ActiveChartDoc() == anna; }, 2000));
    const int hour = anna->m_dtTransitMoment.GetHour();
    g_pMainFrame->DateEntered(COleDateTime(2030, 2, 3, 0, 0, 0));
    EXPECT_EQ(anna->m_dtTransitMoment.GetYear(), 2030);
    EXPECT_EQ(anna->m_dtTransitMoment.GetMonth(), 2);
    EXPECT_EQ(anna->m_dtTransitMoment.GetDay(), 3);
    EXPECT_EQ(anna->m_dtTransitMoment.GetHour(), hour);
    EXPECT_EQ(ben->m_dtTransitMoment.GetValue(), benMoment.GetValue());
}

TEST_F(ChartWindow, KochTitleAndTheSettingWrittenOnClose)
{
    g_strHouseSystem = "P";
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    const double ascPlacidus = Element(doc, kKindBodyGlyph, 14)->m_dAngle1;
    Command(doc, ID_HOUSE_PLACIDUS + 1);
    EXPECT_EQ(g_strHouseSystem, "K");
    EXPECT_EQ(Title(doc), "[Koch] Radix: Anna Weber");
    // The menus update as they open.
    wxMenuBar* menus = g_pMainFrame->GetMenuBar();
    for (size_t i = 0; i < menus->GetMenuCount(); ++i)
        menus->GetMenu(i)->UpdateUI(g_pMainFrame);
    const wxMenuItem* koch = menus->FindItem(ID_HOUSE_PLACIDUS + 1);
    ASSERT_TRUE(koch);
    EXPECT_TRUE(koch->IsChecked());
    // The wheel's cusps moved (the axes stay: Koch and Placidus share them).
    EXPECT_NEAR(Element(doc, kKindBodyGlyph, 14)->m_dAngle1, ascPlacidus, 1e-9);
    App().DocManager()->CloseDocument(doc, true);
    kztest::Settle();
    CSettingsStore::Reset();
    std::string stored;
    ASSERT_TRUE(CSettingsStore::Get().ReadString(kProductKey, kHouseSystemSetting, stored));
    EXPECT_EQ(stored, "K");
    g_strHouseSystem = "P";
}

// The house system is the program's: chosen on one chart's tab, it reaches every open
// chart, positions and title alike, so that no chart is drawn with another system than
// its title names.
TEST_F(ChartWindow, AHouseSystemChosenOnOneTabReachesEveryChart)
{
    g_strHouseSystem = "P";
    CKairoscopeDoc* synastrie = kztest::OpenChartAsKind(s_ids.firstId, kChartSynastrie, s_ids.secondId);
    ASSERT_NE(synastrie, nullptr);
    ASSERT_EQ(Title(synastrie).rfind("[Placidus] ", 0), 0u) << Title(synastrie);
    const int placidusCusp = synastrie->m_pHouse->m_nCusps[2];
    CKairoscopeDoc* radix = Open(s_ben);
    ASSERT_NE(radix, nullptr);
    ASSERT_TRUE(kztest::PumpUntil([&] { return g_pMainFrame->ActiveChartDoc() == radix; }, 3000));
    kztest::ChooseFromMenu(ID_HOUSE_PLACIDUS + 1);
    EXPECT_EQ(Title(radix), "[Koch] Radix: Ben Hartmann");

    synastrie->m_pChildFrame->Activate();
    ASSERT_TRUE(kztest::PumpUntil([&] { return g_pMainFrame->ActiveChartDoc() == synastrie; }, 3000));
    EXPECT_EQ(Title(synastrie).rfind("[Koch] Synastrie", 0), 0u) << Title(synastrie);
    EXPECT_EQ(TabCaption(synastrie), Title(synastrie));
    const int kochCusp = synastrie->m_pHouse->m_nCusps[2];
    EXPECT_NE(kochCusp, placidusCusp);
    // The same chart opened afresh with Koch has the same houses and the same title.
    CKairoscopeDoc* fresh = Open(s_ids.firstId);
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(g_strHouseSystem, "K");
    ASSERT_TRUE(ApplyPartnerById(*fresh, s_ids.secondId));
    fresh->RunKindCommand(kChartSynastrie);
    kztest::Settle();
    EXPECT_EQ(fresh->m_pHouse->m_nCusps[2], kochCusp);
    EXPECT_EQ(Title(fresh), Title(synastrie));
    g_strHouseSystem = "P";
}

TEST_F(ChartWindow, SplitFiveEighthsAndTheDataPaneKeepsItsMinimum)
{
    SizeChartArea(800, 600);
    ASSERT_EQ(g_pMainFrame->GetClientWindow()->GetSize().x, 800);
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    CChartSplitter* splitter = doc->m_pChildFrame->Splitter();
    wxWindow* chart = splitter->GetWindow1();
    wxWindow* pane = splitter->GetWindow2();
    EXPECT_NEAR(chart->GetSize().x, 500, 6);
    EXPECT_NEAR(pane->GetSize().x, 300, 12);
    Shot(doc, "split-800");

    // Dragging the divider far to the right stops at the pane's minimum.
    wxUIActionSimulator sim;
    const wxPoint sash = splitter->ClientToScreen(wxPoint(splitter->GetSashPosition() + splitter->GetSashSize() / 2, 200));
    sim.MouseMove(sash);
    kztest::Settle();
    sim.MouseDown();
    kztest::Settle();
    for (int dx = 20; dx <= 320; dx += 20) {
        sim.MouseMove(sash.x + dx, sash.y);
        kztest::Settle();
    }
    sim.MouseUp();
    kztest::WaitUntil([&] { return chart->GetSize().x > 560; }, "the divider dragged to the right");
    kztest::Settle();
    EXPECT_GT(chart->GetSize().x, 560) << "the divider did not move";
    EXPECT_GE(pane->GetSize().x, 100);
    Shot(doc, "split-dragged");

    // A narrower window leaves the data pane its minimum too. The window is made 300
    // pixels narrower, or as narrow as its menus and bars let it be: a width below that
    // would never come.
    wxWindow* area = g_pMainFrame->GetClientWindow();
    const int wide = area->GetSize().x;
    g_pMainFrame->SetSize(g_pMainFrame->GetSize().x - 300, g_pMainFrame->GetSize().y);
    kztest::PumpUntil([&] { return area->GetSize().x < wide; }, 1500);
    kztest::Settle();
    const int width = doc->m_pChildFrame->GetClientSize().x;
    EXPECT_LT(width, 700);
    EXPECT_GE(pane->GetSize().x, 100);
    EXPECT_LE(chart->GetSize().x + pane->GetSize().x, width) << "chart " << chart->GetSize().x << ", pane " << pane->GetSize().x;
    Shot(doc, "split-narrow");
    SizeChartArea(1000, 640);
}

// Clicks on the picture select: a body glyph becomes the highlighted body, an aspect
// line the selected aspect; a double click on empty space drops the selection.
TEST_F(ChartWindow, ClicksOnThePictureSelectAndADoubleClickClears)
{
    // At two window sizes; the first keeps the pictures' plain names.
    const std::pair<int, int> sizes[] = {{1000, 640}, {1240, 860}};
    for (const auto& [w, h] : sizes)
        ClickBodyLineAndEmptySpace(w, h, w == 1000 ? "" : "-" + std::to_string(w));
    SizeChartArea(1000, 640);
}

void ChartWindow::ClickBodyLineAndEmptySpace(int w, int h, const std::string& suffix)
{
    SizeChartArea(w, h);
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    doc->m_pChildFrame->Raise();
    kztest::Settle();

    const int sun = canvas->FindElementByTag(CMath::MakeTag(kKindBodyGlyph, 0, 0, 0));
    ASSERT_GE(sun, 0);
    wxPoint at;
    ASSERT_TRUE(PointOn(canvas, sun, at));
    ClickAt(at);
    EXPECT_EQ(doc->m_pLayOut->m_nSelectedBody, 0);
    EXPECT_EQ(doc->m_nSelectedPlanet, 0);
    EXPECT_TRUE(Highlighted(canvas, canvas->GetElementAt(sun)));
    EXPECT_LT(canvas->GetHighlightList().size(), static_cast<size_t>(canvas->GetElementCount()));
    std::cout << "screenshot: " << Shot(doc, "body-highlighted" + suffix, kWireShots) << "\n";

    // The longest line that can be hit, so that the picture shows which one it is.
    std::vector<int> lines;
    for (int i = 0; i < canvas->GetElementCount(); ++i)
        if (CMath::GetTagByte0(canvas->GetElementAt(i)->m_nTag) == kKindAspectLine)
            lines.push_back(i);
    auto span = [&](int i) {
        const CVElement& e = *canvas->GetElementAt(i);
        return std::hypot(e.m_dBoxX2 - e.m_dBoxX1, e.m_dBoxY2 - e.m_dBoxY1);
    };
    std::sort(lines.begin(), lines.end(), [&](int a, int b) { return span(a) > span(b); });
    int line = -1;
    for (size_t n = 0; n < lines.size() && line < 0; ++n)
        if (PointOn(canvas, lines[n], at))
            line = lines[n];
    ASSERT_GE(line, 0) << "no aspect line to click";
    const std::uint32_t tag = canvas->GetElementAt(line)->m_nTag;
    ClickAt(at);
    EXPECT_EQ(doc->m_nSelectedBodyA, CMath::GetTagByte1(tag));
    EXPECT_EQ(doc->m_nSelectedAspectKind, CMath::GetTagByte2(tag));
    EXPECT_EQ(doc->m_nSelectedBodyB, CMath::GetTagByte3(tag));
    EXPECT_EQ(doc->m_pLayOut->m_nSelectedBody, -1) << "the line replaces the body";
    EXPECT_TRUE(Highlighted(canvas, canvas->GetElementAt(line)));
    std::cout << "screenshot: " << Shot(doc, "aspect-highlighted" + suffix, kWireShots) << "\n";

    // Escape clears it as the double click below does; then the line is chosen again.
    canvas->SetFocus();
    kztest::Settle();
    wxUIActionSimulator().Char(WXK_ESCAPE);
    kztest::WaitUntil([&] { return doc->m_nSelectedAspectKind == -1; }, "Escape to clear the selection");
    kztest::Settle();
    EXPECT_EQ(doc->m_nSelectedBodyA, -1);
    EXPECT_EQ(doc->m_nSelectedAspectKind, -1);
    EXPECT_TRUE(canvas->GetHighlightList().empty());
    ClickAt(at);
    ASSERT_EQ(doc->m_nSelectedAspectKind, CMath::GetTagByte2(tag));

    // The top-left corner of the picture holds nothing.
    ASSERT_LT(canvas->HitTest(3, 3), 0);
    ClickAt(canvas->ClientToScreen(wxPoint(3, 3)), true);
    EXPECT_EQ(doc->m_nSelectedBodyA, -1);
    EXPECT_EQ(doc->m_nSelectedAspectKind, -1);
    EXPECT_EQ(doc->m_pLayOut->m_nSelectedBody, -1);
    EXPECT_TRUE(canvas->GetHighlightList().empty());
    Shot(doc, "cleared" + suffix, kWireShots);
    App().DocManager()->CloseDocument(doc, true);
    kztest::Settle();
}

// A date picked in the calendar bar moves the transit moment and the moving bodies with
// it; a date typed into the chart toolbar's field does the same.
TEST_F(ChartWindow, ADatePickedMovesTheTransitBodies)
{
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    Command(doc, 32706);
    Command(doc, 32826);
    auto* calendar = dynamic_cast<CUserKalenderBar*>(g_pMainFrame->GetCalendarBar());
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->IsBarShown());
    auto moonAngle = [&] {
        CVElement* moon = Element(doc, kKindSecondBodyGlyph, 1);
        return moon ? moon->m_dAngle1 : -1000.0;
    };
    const double before = moonAngle();
    ASSERT_GT(before, -1000.0);

    kztest::TypeInto(calendar->DatePicker(), "03022030");
    EXPECT_EQ(doc->m_dtTransitMoment.GetYear(), 2030);
    EXPECT_EQ(doc->m_dtTransitMoment.GetMonth(), 2);
    EXPECT_EQ(doc->m_dtTransitMoment.GetDay(), 3);
    const double picked = moonAngle();
    EXPECT_GT(std::abs(picked - before), 1.0) << "the transit Moon stayed at " << before;
    EXPECT_EQ(g_pMainFrame->RadixBar()->DateEdit()->GetValue(), "03.02.2030");
    Shot(doc, "transit-picked", kWireShots);

    kztest::TypeInto(g_pMainFrame->RadixBar()->DateEdit(), "05062031");
    EXPECT_EQ(doc->m_dtTransitMoment.GetYear(), 2031);
    EXPECT_EQ(doc->m_dtTransitMoment.GetMonth(), 6);
    EXPECT_EQ(doc->m_dtTransitMoment.GetDay(), 5);
    EXPECT_GT(std::abs(moonAngle() - picked), 1.0);
    Command(doc, 32826);
}

// Sekundär-Direktionen: the chart toolbar offers the life years and chooses the one
// shown; a date picked in the calendar bar moves the choice, the document's life year and
// the data pane's heading with it.
TEST_F(ChartWindow, SekDirektionLifeYearFollowsThePickedDate)
{
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    Command(doc, 32708);
    // the bar is laid out for the kind soon after the switch
    kztest::WaitUntil([] { return g_pMainFrame->RadixBar()->Choice()->IsShown(); }, "the life years in the chart toolbar");
    kztest::Settle();
    auto* years = g_pMainFrame->RadixBar()->Choice();
    ASSERT_TRUE(years->IsShown());
    EXPECT_EQ(years->GetCount(), 90u);
    const int now = COleDateTime::GetCurrentTime().GetYear() - doc->m_pPerson->m_dtBirth.GetYear();
    EXPECT_EQ(years->GetSelection(), now);
    EXPECT_EQ(doc->m_nLifeYearIndex, now);

    Command(doc, 32826);
    auto* calendar = dynamic_cast<CUserKalenderBar*>(g_pMainFrame->GetCalendarBar());
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->IsBarShown());
    const COleDateTime birth = doc->m_pPerson->m_dtBirth;
    struct Pick {
        int daysAfterBirth;
        int choice;  // -1: none chosen
        bool enabled;
    } const picks[] = {{40, 40, true}, {0, 0, true}, {-3, -1, false}, {120, 120, true}, {12, 12, true}};
    for (const Pick& p : picks) {
        const COleDateTime day = birth + COleDateTimeSpan(p.daysAfterBirth, 0, 0, 0);
        kztest::TypeInto(calendar->DatePicker(), day.Format("%d%m%Y").c_str());
        EXPECT_EQ(years->GetSelection(), p.choice) << p.daysAfterBirth;
        EXPECT_EQ(years->IsEnabled(), p.enabled) << p.daysAfterBirth;
        EXPECT_EQ(doc->m_nLifeYearIndex, p.choice) << p.daysAfterBirth;
        // The list reaches the year shown, beyond its usual ninety.
        EXPECT_EQ(years->GetCount(), std::max(90u, static_cast<unsigned>(p.choice + 1))) << p.daysAfterBirth;
    }
    // The heading over the data pane names the life year shown.
    const std::string heading = doc->m_pAstroCalc->BuildHeaderText(doc->ChartKind);
    EXPECT_NE(heading.find("Lebensjahr 13"), std::string::npos) << heading;
    Shot(doc, "sekdirektion-picked");
    Command(doc, 32826);
}

// "Vollbild" on a Radix shows the chart over the whole display; Escape ends it and the
// chart window draws its chart again.
TEST_F(ChartWindow, FullScreenEndsWithEscape)
{
    CKairoscopeDoc* doc = Open(s_ids.firstId);
    ASSERT_NE(doc, nullptr);
    wxUpdateUIEvent update(ToWxId(ID_FULL_SCREEN));
    doc->ProcessEvent(update);
    EXPECT_TRUE(update.GetEnabled());

    bool seen = false;
    BOOL textModeWhileShown = FALSE;
    const auto shown = [] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* p = dynamic_cast<CFoolScreen*>(w); p && p->IsShown())
                return p;
        return static_cast<CFoolScreen*>(nullptr);
    };
    // Escape pressed before the full screen took the keyboard is pressed again; one that
    // does not end it fails the test at the watchdog's bound, which closes it.
    kztest::WindowWatchdog escape("the full screen", [&] { return shown() != nullptr; }, [&] {
        CFoolScreen* screen = shown();
        if (!seen) {
            seen = true;
            textModeWhileShown = doc->m_bTextMode;
            std::cout << "screenshot: " << Shot(doc, "fullscreen", kWireShots) << "\n";
        }
        screen->Raise();
        screen->SetFocus();
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    Command(doc, ID_FULL_SCREEN);
    EXPECT_TRUE(escape.WaitGone());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(textModeWhileShown);
    EXPECT_FALSE(doc->m_bTextMode);
    EXPECT_TRUE(Element(doc, kKindBodyGlyph, 0));
}

}  // namespace
