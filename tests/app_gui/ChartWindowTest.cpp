// The chart window as a user meets it, under Xvfb: a person of a persons database made
// here opened through the chart template, the nine kinds through the chart menu, the
// partner chooser, the chart-kind toggle and the standard kind, the house systems, the
// split between chart and data pane, refused IDs, and the wheels photographed at two
// sizes. The bodies of the picture are checked against swetest.
#include <cmath>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CChartCanvas.h"
#include "CChartSplitter.h"
#include "CChildFrame.h"
#include "CDaoGebDataInfo.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CLayOut.h"
#include "CMainFrame.h"
#include "CMath.h"
#include "COpenDialog.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CSettingsStore.h"
#include "CVElement.h"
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
const std::string kShots = "/tmp/shots/chartwin";

class ChartWindow : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        std::filesystem::remove(CSettingsStore::Get().FilePath());
        CSettingsStore::Reset();
        ResetSettingsToDefaults();
        DialogActor cancel(wxString::FromUTF8("Horoskop öffnen"), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
        ASSERT_TRUE(App().StartUp({"/nologo"}));
        kztest::PumpUntil([&] { return cancel.Done(); }, 3000);
        kztest::Pump(200);
        // After the start-up, which installs the persons database it finds.
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia, &kBen);
        s_ben = s_ids.thirdId;
    }

    static void TearDownTestSuite()
    {
        if (g_pMainFrame) {
            g_pMainFrame->Close(true);
            kztest::Pump(200);
        }
    }

    void TearDown() override
    {
        App().DocManager()->CloseDocuments(true);
        kztest::Pump(100);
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
        kztest::Pump(100);
    }

    CKairoscopeDoc* Open(long id)
    {
        CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(id));
        kztest::Pump(200);
        return doc;
    }

    static void Command(CKairoscopeDoc* doc, int id)
    {
        // As a menu item or a bar button of the main window sends it.
        ASSERT_EQ(g_pMainFrame->ActiveChartDoc(), doc);
        wxCommandEvent event(wxEVT_MENU, ToWxId(id));
        g_pMainFrame->GetEventHandler()->ProcessEvent(event);
        kztest::Pump(150);
    }

    static std::string Title(CKairoscopeDoc* doc) { return doc->m_pChildFrame->GetTitle().utf8_string(); }

    static CVElement* Element(CKairoscopeDoc* doc, int kind, int body)
    {
        CChartCanvas* canvas = doc->m_pChartView->Canvas();
        const int i = canvas->FindElementByTag(CMath::MakeTag(kind, body, 0, 0));
        return i >= 0 ? canvas->GetElementAt(i) : nullptr;
    }

    static std::string Shot(CKairoscopeDoc* doc, const std::string& name)
    {
        wxWindow* frame = g_pMainFrame;
        frame->Refresh();
        frame->Update();
        kztest::Pump(250);
        const wxRect r = frame->GetScreenRect();
        const std::string path = kShots + "/" + name + ".png";
        EXPECT_TRUE(kztest::ScreenShot(r.x, r.y, r.width, r.height, path)) << name;
        return path;
    }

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
    kztest::Pump(100);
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

    CKairoscopeDoc* second = Open(s_ben);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(g_nOpenCharts, 2);
    App().DocManager()->CloseDocument(second, true);
    kztest::Pump(150);
    EXPECT_EQ(g_nOpenCharts, 1);
    // The closed document is forgotten: the remaining chart activates afresh.
    EXPECT_NE(g_pLastActivatedDoc, second);
    App().DocManager()->CloseDocument(doc, true);
    kztest::Pump(150);
    EXPECT_EQ(g_nOpenCharts, 0);
    EXPECT_EQ(g_pLastActivatedDoc, nullptr);
    EXPECT_EQ(capture.Count(), 3u);
}

TEST_F(ChartWindow, NineKindsTheirTitlesAndTheirPictures)
{
    g_strHouseSystem = "K";
    const std::pair<int, int> sizes[] = {{1000, 640}, {1240, 860}};
    for (const auto& [w, h] : sizes) {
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
            {32707, "[Koch] Transit: Anna Weber", "prognose"},
            {32708, "[Koch] Sekundär-Direktionen: Anna Weber", "sekdirektion"},
        };
        for (const Kind& k : kinds) {
            Command(doc, static_cast<int>(k.id));
            EXPECT_EQ(doc->ChartKind, k.id);
            EXPECT_EQ(Title(doc), k.title);
            EXPECT_TRUE(Element(doc, kKindBodyGlyph, 0)) << k.name;
            if (HasSecondChart(k.id)) {
                EXPECT_TRUE(Element(doc, kKindSecondBodyGlyph, 0)) << k.name;
            }
            std::cout << "screenshot: " << Shot(doc, std::string("chart-") + k.name + "-" + std::to_string(w)) << "\n";
        }
        App().DocManager()->CloseDocument(doc, true);
        kztest::Pump(150);
    }
    g_strHouseSystem = "P";
}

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
            // Arc seconds as stored, truncated: within two seconds of arc.
            const double want = kztest::AngleGap(expected, ascRef);
            for (const CVElement* e : {tick, glyph})
                EXPECT_LT(std::abs(kztest::AngleGap(kztest::AngleGap(e->m_dAngle1, asc->m_dAngle1), want)), 2.0 / 3600)
                    << person.name << " body " << body << (e == tick ? " tick" : " glyph");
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
        kztest::Pump(200);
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
    kztest::Pump(150);
    CSettingsStore::Reset();
    std::string stored;
    ASSERT_TRUE(CSettingsStore::Get().ReadString(kProductKey, kHouseSystemSetting, stored));
    EXPECT_EQ(stored, "K");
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
    kztest::Pump(100);
    sim.MouseDown();
    kztest::Pump(50);
    for (int dx = 20; dx <= 320; dx += 20) {
        sim.MouseMove(sash.x + dx, sash.y);
        kztest::Pump(20);
    }
    sim.MouseUp();
    kztest::Pump(200);
    EXPECT_GT(chart->GetSize().x, 560) << "the divider did not move";
    EXPECT_GE(pane->GetSize().x, 100);
    Shot(doc, "split-dragged");

    // A narrower window leaves the data pane its minimum too.
    SizeChartArea(500, 600);
    kztest::Pump(200);
    const int width = doc->m_pChildFrame->GetClientSize().x;
    EXPECT_LT(width, 700);
    EXPECT_GE(pane->GetSize().x, 100);
    EXPECT_LE(chart->GetSize().x + pane->GetSize().x, width) << "chart " << chart->GetSize().x << ", pane " << pane->GetSize().x;
    Shot(doc, "split-narrow");
    SizeChartArea(1000, 640);
}

}  // namespace
