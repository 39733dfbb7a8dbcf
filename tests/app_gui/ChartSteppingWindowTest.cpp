// Stepping a chart through time as a user does it, under Xvfb: the calendar bar's "Vor",
// "Zurück", "Pause" and "Stop" clicked with the mouse on a Transit and a Radix of a
// person of a persons database made here, the timer's ticks counted on the chart's
// moment and on its picture; where the stepping stops (the calendar bar's first and last
// dates) and how a date or time typed into the bar is taken when its field is left;
// which kinds offer the buttons and "Timer". Also the chart
// view's "Lupe", its forecast list "Liste" and its text windows. The calendar bar is
// photographed at two sizes.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/calctrl.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CChartCanvas.h"
#include "CChildFrame.h"
#include "CDesignerBar.h"
#include "CEditDate.h"
#include "CEditTime.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CListPrognoseView.h"
#include "CMainFrame.h"
#include "CMath.h"
#include "COrbisWindow.h"
#include "CPerson.h"
#include "CRadixBar.h"
#include "CRichView.h"
#include "CSternpultFrame.h"
#include "CSettingsStore.h"
#include "CTextView.h"
#include "CUserKalenderBar.h"
#include "CVElement.h"
#include "ChartObjectKinds.h"
#include "ChartStepping.h"
#include "ChartTestSupport.h"
#include "CommandIds.h"
#include "DesignerIds.h"
#include "HouseSystem.h"
#include "KalenderBarModel.h"
#include "KzCommandIds.h"
#include "MessageCapture.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "WindowManagerTestSupport.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;

const std::string kShots = std::string(KZ_TEST_OUTPUT_DIR) + "/stepping";

COleDateTime FromWxDate(const wxDateTime& t)
{
    return COleDateTime(t.GetYear(), t.GetMonth() + 1, t.GetDay(), 0, 0, 0);
}
constexpr double kMinute = 1.0 / 1440;

class ChartSteppingWindow : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        g_pMainFrame->SetSize(10, 10, 1100, 760);
        kztest::Settle();
    }

    static void TearDownTestSuite() { kztest::CloseProgram(); }

    void TearDown() override
    {
        g_pMainFrame->StopSteppingAndHideCalendar();
        kztest::CloseCharts();
    }

    static CKairoscopeDoc* Open() { return kztest::OpenChart(s_ids.firstId); }

    // Anna's chart switched to that kind (ID_KIND_RADIX + n), the calendar bar shown.
    static CKairoscopeDoc* OpenWithCalendar(int kind)
    {
        CKairoscopeDoc* doc = Open();
        if (!doc)
            return nullptr;
        if (kind != ID_KIND_RADIX)
            Command(kind);
        ShowCalendarBar();
        return doc;
    }

    // A menu item or a bar button of the main window.
    static void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, ToWxId(id));
        g_pMainFrame->GetEventHandler()->ProcessEvent(event);
        kztest::Settle();
    }

    static CUserKalenderBar* Bar() { return dynamic_cast<CUserKalenderBar*>(g_pMainFrame->GetCalendarBar()); }
    static wxAuiPaneInfo& Pane() { return g_pMainFrame->Aui().GetPane("Timer"); }

    static bool ToolEnabled(int command)
    {
        kztest::Idle();
        return Bar()->StepButtons()->GetToolEnabled(ToWxId(command));
    }

    static bool MenuEnabled(int command)
    {
        wxMenuBar* menus = g_pMainFrame->GetMenuBar();
        for (size_t i = 0; i < menus->GetMenuCount(); ++i)
            menus->GetMenu(i)->UpdateUI(g_pMainFrame);
        const wxMenuItem* item = menus->FindItem(ToWxId(command));
        return item && item->IsEnabled();
    }

    static bool MenuChecked(int command)
    {
        MenuEnabled(command);
        const wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(command));
        return item && item->IsChecked();
    }

    // "Extras > Timer" by its accelerator Ctrl+F9.
    static void ShowCalendarBar()
    {
        g_pMainFrame->Raise();
        g_pMainFrame->SetFocus();
        kztest::Settle();
        wxUIActionSimulator().Char(WXK_F9, wxMOD_CONTROL);
        ASSERT_TRUE(kztest::PumpUntil([] { return Bar()->IsBarShown(); }, 2000));
        kztest::Settle();
    }

    // A button of the floating calendar bar clicked with the mouse.
    static void ClickTool(int command)
    {
        wxAuiToolBar* tools = Bar()->StepButtons();
        Pane().frame->Raise();
        kztest::Settle();
        const wxRect r = tools->GetToolRect(ToWxId(command));
        ASSERT_FALSE(r.IsEmpty()) << command;
        wxUIActionSimulator sim;
        sim.MouseMove(tools->ClientToScreen(r.GetPosition() + r.GetSize() / 2));
        kztest::Settle();
        kztest::EventSeen clicked([command](wxEvent& e) { return e.GetEventType() == wxEVT_TOOL && e.GetId() == ToWxId(command); });
        sim.MouseClick();
        kztest::WaitUntil([&] { return clicked.Seen(); }, "the click on the calendar bar's button " + std::to_string(command));
        kztest::Settle();
    }

    static double AngleOf(CKairoscopeDoc* doc, int kind, int body)
    {
        CChartCanvas* canvas = doc->m_pChartView->Canvas();
        const int i = canvas->FindElementByTag(CMath::MakeTag(kind, body, 0, 0));
        return i >= 0 ? canvas->GetElementAt(i)->m_dAngle1 : -1000.0;
    }

    // The floating bar at its own size and enlarged by half.
    static void ShootBar(const std::string& name)
    {
        wxWindow* floating = Pane().frame;
        ASSERT_NE(floating, nullptr) << "the bar does not float";
        const wxRect normal = floating->GetRect();
        const wxRect screen = wxDisplay(0u).GetClientArea();
        for (const int percent : {100, 150}) {
            // Enlarged, the bar is drawn in from the screen's right edge as a user would.
            const wxSize size(normal.width * percent / 100, normal.height * percent / 100);
            floating->SetSize(std::min(normal.x, screen.GetRight() - size.x - 10), normal.y, size.x, size.y);
            floating->Raise();
            kztest::Idle();
            kztest::Settle();
            const wxRect r = floating->GetScreenRect();
            const std::string path = kShots + "/" + name + "_" + std::to_string(percent) + ".png";
            EXPECT_TRUE(kztest::ScreenShot(r.x, r.y, r.width, r.height, path)) << path;
            std::cout << "screenshot: " << path << "\n";
        }
        floating->SetSize(normal);
        kztest::Settle();
    }

    static void ShootFrame(const std::string& name)
    {
        kztest::Idle();
        kztest::ShotOfWindow(g_pMainFrame, kShots, name);
    }

    static inline kztest::PersonsFixture s_ids;
};

// "Vor" moves the Transit a day per tick of one second; "Pause" holds it; "Stop" takes
// it back to now. The calendar bar, the chart toolbar's date and the moving bodies follow.
TEST_F(ChartSteppingWindow, VorStepsATransitByADayPerTickAndStopReturnsToNow)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    Command(ID_KIND_RADIX + 6);
    ASSERT_EQ(doc->ChartKind, kChartTransit);
    ShowCalendarBar();
    const COleDateTime start = doc->m_dtTransitMoment;
    const double moon = AngleOf(doc, kKindSecondBodyGlyph, 1);
    ASSERT_GT(moon, -1000.0);
    EXPECT_TRUE(ToolEnabled(ID_STEP_FORWARD));

    ClickTool(ID_STEP_FORWARD);
    EXPECT_EQ(g_pMainFrame->StepMode(), 3);
    const auto daysMoved = [&] { return doc->m_dtTransitMoment.GetValue() - start.GetValue(); };
    EXPECT_TRUE(kztest::PumpUntil([&] { return daysMoved() > 2.5; }, 6000)) << "moved " << daysMoved();
    ClickTool(ID_STEP_PAUSE);
    EXPECT_EQ(g_pMainFrame->StepMode(), 2);
    EXPECT_NEAR(daysMoved(), 3.0, 1e-6);
    // Paused, the moment stays.
    EXPECT_FALSE(g_pMainFrame->StepTimerRunning()) << "no tick comes";
    kztest::Settle();
    EXPECT_NEAR(daysMoved(), 3.0, 1e-6);
    const COleDateTime moved = doc->m_dtTransitMoment;
    EXPECT_EQ(moved.GetHour(), start.GetHour());
    EXPECT_EQ(moved.GetMinute(), start.GetMinute());
    EXPECT_EQ(Bar()->DatePicker()->GetValue(), moved.Format("%d.%m.%Y"));
    EXPECT_EQ(g_pMainFrame->RadixBar()->DateEdit()->GetValue(), moved.Format("%d.%m.%Y"));
    // The Moon goes some 13 degrees a day.
    const double gap = std::fabs(std::remainder(AngleOf(doc, kKindSecondBodyGlyph, 1) - moon, 360.0));
    EXPECT_GT(gap, 30.0);
    EXPECT_LT(gap, 50.0);
    ShootBar("calendar-transit");

    ClickTool(ID_STEP_STOP);
    EXPECT_EQ(g_pMainFrame->StepMode(), 0);
    EXPECT_TRUE(Bar()->IsBarShown()) << "\"Stop\" leaves the bar open";
    EXPECT_NEAR(doc->m_dtTransitMoment.GetValue(), COleDateTime::GetCurrentTime().GetValue(), kMinute);
    EXPECT_EQ(g_pMainFrame->RadixBar()->DateEdit()->GetValue(), COleDateTime::GetCurrentTime().Format("%d.%m.%Y"));
    EXPECT_LT(std::fabs(std::remainder(AngleOf(doc, kKindSecondBodyGlyph, 1) - moon, 360.0)), 2.0);
}

// "Zurück" moves a Radix's moment back a day per tick, the birth data stay; "Stop"
// returns the chart to the birth moment.
TEST_F(ChartSteppingWindow, ZurueckStepsARadixBackAndStopRestoresTheBirth)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ShowCalendarBar();
    const COleDateTime birth = doc->m_pPerson->m_dtBirth;
    const double sun = AngleOf(doc, kKindBodyGlyph, 0);

    ClickTool(ID_STEP_BACK);
    EXPECT_EQ(g_pMainFrame->StepMode(), 1);
    EXPECT_TRUE(kztest::PumpUntil([&] { return doc->m_pPerson->m_dtChart < birth; }, 3000));
    ClickTool(ID_STEP_PAUSE);
    EXPECT_NEAR(doc->m_pPerson->m_dtChart.GetValue(), birth.GetValue() - 1.0, 1e-6);
    EXPECT_EQ(doc->m_pPerson->m_dtBirth, birth);
    EXPECT_EQ(Bar()->DatePicker()->GetValue(), doc->m_pPerson->m_dtChart.Format("%d.%m.%Y"));
    // The wheel turns with the Ascendant: the Sun's place against it moves by about a
    // degree less than a whole turn.
    EXPECT_GT(std::fabs(std::remainder(AngleOf(doc, kKindBodyGlyph, 0) - sun, 360.0)), 0.5);

    ClickTool(ID_STEP_STOP);
    EXPECT_EQ(doc->m_pPerson->m_dtChart, birth);
    EXPECT_NEAR(AngleOf(doc, kKindBodyGlyph, 0), sun, 1e-9);
}

// The calendar bar's dates run from 20.12.1700 to 31.12.9999. A chart stepped to one of
// them stops there: the stepping pauses, the chart, the bar and the chart toolbar keep
// that date, and the bar says so in German.
struct BoundCase {
    const char* name;
    int kind;               // ID_KIND_RADIX + n
    const char* typed;      // the start typed into the bar's date field, or
    wxDateTime picked;      // picked in its month calendar (9999 cannot be typed)
    int button;             // "Zurück" or "Vor"
    COleDateTime bound;     // the date the chart stops on
};

class SteppingStopsAtTheBound : public ChartSteppingWindow, public testing::WithParamInterface<BoundCase> {
protected:
    // The date of the moment the bar edits for the chart's kind.
    static COleDateTime ChartDate(CKairoscopeDoc* doc)
    {
        const COleDateTime t = doc->ChartKind == kChartTransit ? doc->m_dtTransitMoment : doc->m_pPerson->m_dtChart;
        return COleDateTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0);
    }
};

TEST_P(SteppingStopsAtTheBound, WithTheBarsMessage)
{
    const BoundCase& c = GetParam();
    kztest::MessageCapture capture;
    CKairoscopeDoc* doc = OpenWithCalendar(c.kind);
    ASSERT_NE(doc, nullptr);
    if (c.typed) {
        Pane().frame->Raise();
        kztest::TypeInto(Bar()->DatePicker(), c.typed);
    } else {
        // A day chosen in the month calendar, as its click reports it.
        wxCalendarCtrl* calendar = Bar()->MonthCalendar();
        calendar->SetDate(c.picked);
        wxCalendarEvent pick(calendar, c.picked, wxEVT_CALENDAR_SEL_CHANGED);
        calendar->GetEventHandler()->ProcessEvent(pick);
        kztest::Settle();
    }
    // The start is one the bar takes: at most the ephemeris' own complaint about 9999.
    ASSERT_EQ(capture.CountOf(KalenderBarModel::DateRefusedMessage(ChartDate(doc))), 0u);
    const size_t before = capture.Count();

    ClickTool(c.button);
    ASSERT_TRUE(kztest::PumpUntil([&] { return capture.Count() > before; }, 6000)) << "no message";
    EXPECT_EQ(capture.Messages().back().text, KalenderBarModel::DateRefusedMessage(c.bound));
    EXPECT_EQ(g_pMainFrame->StepMode(), ChartStepping::kPaused);
    EXPECT_EQ(ChartDate(doc), c.bound);
    // No further tick moves it.
    EXPECT_FALSE(g_pMainFrame->StepTimerRunning()) << "no tick comes";
    kztest::Settle();
    EXPECT_EQ(ChartDate(doc), c.bound);
    EXPECT_EQ(capture.Count(), before + 1);
    EXPECT_EQ(Bar()->DatePicker()->GetValue(), c.bound.Format("%d.%m.%Y"));
    EXPECT_EQ(FromWxDate(Bar()->MonthCalendar()->GetDate()), c.bound);
    // The chart was computed for that day.
    EXPECT_EQ(doc->m_mrChart.nYear, c.bound.GetYear());
    EXPECT_EQ(doc->m_mrChart.nMonth, c.bound.GetMonth());
    EXPECT_EQ(doc->m_mrChart.nDay, c.bound.GetDay());
    if (doc->ChartKind == kChartTransit) {
        EXPECT_EQ(g_pMainFrame->RadixBar()->DateEdit()->GetValue(), c.bound.Format("%d.%m.%Y"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, SteppingStopsAtTheBound,
    testing::Values(
        BoundCase{"TransitBackFromTheFirstDate", ID_KIND_RADIX + 6, "20121700", wxDateTime(), ID_STEP_BACK,
                  COleDateTime(1700, 12, 20, 0, 0, 0)},
        BoundCase{"TransitBackOntoTheFirstDate", ID_KIND_RADIX + 6, "22121700", wxDateTime(), ID_STEP_BACK,
                  COleDateTime(1700, 12, 20, 0, 0, 0)},
        BoundCase{"RadixBackFromTheFirstDate", ID_KIND_RADIX, "20121700", wxDateTime(), ID_STEP_BACK,
                  COleDateTime(1700, 12, 20, 0, 0, 0)},
        BoundCase{"TransitForwardFromTheLastDate", ID_KIND_RADIX + 6, nullptr,
                  wxDateTime(31, wxDateTime::Dec, 9999), ID_STEP_FORWARD, COleDateTime(9999, 12, 31, 0, 0, 0)}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

// A date or time typed into the calendar bar and left without Enter, by Tab or by a click
// on the chart: the chart takes it and the bar shows it; one the bar does not take leaves
// the chart as it was, the bar shows the chart's moment again and says why.
struct LeftCase {
    const char* name;
    bool date;           // the date field, else the time field
    const char* typed;
    bool byTab;          // else a click on the chart
    const char* message;  // the message, or none: the chart takes what was typed
};

class TypedFieldLeft : public ChartSteppingWindow, public testing::WithParamInterface<LeftCase> {};

TEST_P(TypedFieldLeft, BarAndChartShowTheSameMoment)
{
    const LeftCase& c = GetParam();
    kztest::MessageCapture capture;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    Command(ID_KIND_RADIX + 6);
    ASSERT_EQ(doc->ChartKind, kChartTransit);
    ShowCalendarBar();
    // A Transit of 10.03.2027, 14:35, to start from.
    Pane().frame->Raise();
    kztest::TypeInto(Bar()->DatePicker(), "10032027");
    kztest::TypeInto(Bar()->TimePicker(), "1435");
    ASSERT_EQ(doc->m_dtTransitMoment, COleDateTime(2027, 3, 10, 14, 35, 0));
    const COleDateTime before = doc->m_dtTransitMoment;

    wxWindow* field = c.date ? static_cast<wxWindow*>(Bar()->DatePicker()) : Bar()->TimePicker();
    kztest::TypeInto(field, c.typed, false);
    if (c.byTab) {
        wxUIActionSimulator().Char(WXK_TAB);
    } else {
        CChartCanvas* canvas = doc->m_pChartView->Canvas();
        kztest::ClickAt(canvas, wxPoint(8, canvas->GetClientSize().y - 8));
    }
    ASSERT_TRUE(kztest::PumpUntil([&] { return wxWindow::FindFocus() != field; }, 2000)) << "the field was not left";
    // Taken at idle time once the click's button is up.
    kztest::WaitUntil([&] {
        kztest::Idle();
        return c.message ? capture.Count() >= 1 : doc->m_dtTransitMoment != before;
    }, "the left field taken or refused");
    kztest::Settle();

    const COleDateTime t = doc->m_dtTransitMoment;
    if (c.message) {
        EXPECT_EQ(t, before) << "the chart keeps its moment";
        ASSERT_EQ(capture.Count(), 1u);
        EXPECT_EQ(capture.Messages()[0].text, c.message);
    } else {
        EXPECT_EQ(capture.Count(), 0u);
        EXPECT_NE(t, before) << "the chart takes what was typed";
    }
    // The bar, the chart toolbar and the computed chart show the same moment.
    EXPECT_EQ(Bar()->DatePicker()->GetValue(), t.Format("%d.%m.%Y"));
    EXPECT_EQ(Bar()->TimePicker()->GetValue(), t.Format("%H:%M"));
    EXPECT_EQ(FromWxDate(Bar()->MonthCalendar()->GetDate()), COleDateTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0));
    EXPECT_EQ(g_pMainFrame->RadixBar()->DateEdit()->GetValue(), t.Format("%d.%m.%Y"));
    EXPECT_EQ(doc->m_mrChart.nDay, t.GetDay());
    EXPECT_EQ(doc->m_mrChart.nMonth, t.GetMonth());
    EXPECT_EQ(doc->m_mrChart.nYear, t.GetYear());
    EXPECT_EQ(doc->m_mrChart.nHour, t.GetHour());
    EXPECT_EQ(doc->m_mrChart.nMinute, t.GetMinute());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TypedFieldLeft,
    testing::Values(LeftCase{"DateByTab", true, "03012028", true, nullptr},
                    LeftCase{"DateByClick", true, "03012028", false, nullptr},
                    LeftCase{"TimeByTab", false, "0915", true, nullptr},
                    LeftCase{"TimeByClick", false, "0915", false, nullptr},
                    LeftCase{"NoSuchDateByTab", true, "31022027", true,
                             "Datum: Den 31.02.2027 gibt es nicht. Der Monat 02.2027 hat die Tage 01 bis 28. "
                             "Das Horoskop behält sein Datum 10.03.2027."},
                    LeftCase{"DateBeforeTheFirstByClick", true, "19121700", false,
                             "Datum: nur Daten vom 20.12.1700 bis zum 31.12.9999 sind möglich; das Horoskop "
                             "behält sein Datum 10.03.2027."}),
    [](const testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.name); });

// A date or time typed into the calendar bar and not yet taken (no Enter; the field keeps
// the focus, for the bar's buttons and the menus take none) when a command acts on the
// chart, whichever: a step button, "Stop", a kind from the menu, the kind toggle of the
// chart toolbar, "Standard" of the designer bar's menu, a house system, a key of the main
// menu pressed in the floating bar. The chart takes it first, or the bar refuses it with
// its message, and then the command acts, from the moment the chart now has.
enum class How {
    TimerButton,   // a button of the floating bar clicked
    Menu,          // the main menu's entry
    KindToggle,    // the chart toolbar's kind button clicked
    Standard,      // "Standard" from the designer bar's menu (right click)
    KeyInTheBar,   // the command's key, pressed while the field has the focus
};

struct TypedCase {
    const char* name;
    int kind;           // ID_KIND_RADIX + n, the chart the user types on
    bool date;          // the date field, else the time field
    const char* typed;
    How how;
    int command;          // the command as the main menu numbers it
    bool taken;           // the chart takes what was typed, else it keeps its moment
    const char* message;  // the start of the bar's message, or none
    int stepMode = 0;     // after the command
    UINT kindAfter = 0;   // the chart's kind after the command, 0: as before
    // What the command did, seen on the chart; typed: the moment the field held.
    std::function<bool(CKairoscopeDoc*, const COleDateTime& typed)> acted = {};
    const char* dialog = nullptr;  // the dialog the command opens, cancelled
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

// The moment typed: a date "ddmmyyyy" at the chart's time of day, or a time "hhmm" (the
// seconds from 0) on its day.
COleDateTime MomentTyped(const TypedCase& c, const COleDateTime& chart)
{
    const std::string t = c.typed;
    const auto part = [&](size_t at, size_t n) { return std::stoi(t.substr(at, n)); };
    if (c.date)
        return COleDateTime(part(4, 4), part(2, 2), part(0, 2), chart.GetHour(), chart.GetMinute(), chart.GetSecond());
    return COleDateTime(chart.GetYear(), chart.GetMonth(), chart.GetDay(), part(0, 2), part(2, 2), 0);
}

bool SameDay(const COleDateTime& a, const COleDateTime& b)
{
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

class TypedBeforeACommand : public ChartSteppingWindow, public testing::WithParamInterface<TypedCase> {
protected:
    // The chart toolbar's kind button clicked on its left part (the arrow drops the kinds).
    static void ClickKindToggle()
    {
        CRadixBar* bar = g_pMainFrame->RadixBar();
        const wxRect r = bar->GetToolRect(ToWxId(ID_KIND_TOGGLE_BAR));
        ASSERT_FALSE(r.IsEmpty());
        wxUIActionSimulator sim;
        sim.MouseMove(bar->ClientToScreen(wxPoint(r.x + 6, r.y + r.height / 2)));
        kztest::Settle();
        kztest::EventSeen clicked([](wxEvent& e) { return e.GetEventType() == wxEVT_TOOL && e.GetId() == ToWxId(ID_KIND_TOGGLE_BAR); });
        sim.MouseClick();
        kztest::WaitUntil([&] { return clicked.Seen(); }, "the click on the kind button");
        kztest::Settle();
    }

    // A right click on the designer bar, "Standard" chosen from its menu with the keys.
    static void ChooseStandard()
    {
        wxWindow* designer = g_pMainFrame->ShownDesignerBar();
        ASSERT_NE(designer, nullptr);
        kztest::PopupChooser chooser(designer, kCmdResetAll);
        wxUIActionSimulator sim;
        sim.MouseMove(designer->ClientToScreen(wxPoint(designer->GetSize().x / 2, 6)));
        kztest::Settle();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        EXPECT_TRUE(kztest::PumpUntil([&] { return chooser.Chosen(); }, 5000)) << "the menu opened " << chooser.Opened();
        kztest::Settle();
    }

    // The command's key, as the main menu shows it, pressed with the focus in the field.
    static void PressMenuKey(int command)
    {
        const wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(command));
        ASSERT_NE(item, nullptr);
        const std::unique_ptr<wxAcceleratorEntry> key(item->GetAccel());
        ASSERT_TRUE(key) << "no key for " << command;
        int modifiers = 0;
        if (key->GetFlags() & wxACCEL_CTRL)
            modifiers |= wxMOD_CONTROL;
        if (key->GetFlags() & wxACCEL_ALT)
            modifiers |= wxMOD_ALT;
        if (key->GetFlags() & wxACCEL_SHIFT)
            modifiers |= wxMOD_SHIFT;
        const int code = key->GetKeyCode();
        kztest::EventSeen pressed([command](wxEvent& e) { return e.GetEventType() == wxEVT_MENU && e.GetId() == ToWxId(command); });
        wxUIActionSimulator().Char(code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code, modifiers);
        kztest::WaitUntil([&] { return pressed.Seen(); }, "the key of command " + std::to_string(command));
        kztest::Settle();
    }
};

TEST_P(TypedBeforeACommand, IsTakenOrRefusedFirst)
{
    const TypedCase& c = GetParam();
    kztest::MessageCapture capture;
    // The designer's menu under openbox, which leaves the focus in the field meanwhile.
    std::unique_ptr<kztest::WindowManager> wm;
    if (c.how == How::Standard) {
        wm = std::make_unique<kztest::WindowManager>();
        ASSERT_TRUE(kztest::PumpUntil([&] { return wm->Manages(g_pMainFrame); }, 5000)) << "openbox";
    }
    CKairoscopeDoc* doc = OpenWithCalendar(c.kind);
    ASSERT_NE(doc, nullptr);
    if (c.how == How::Standard) {
        Command(ID_CHART_DESIGNER);
        ASSERT_NE(g_pMainFrame->ShownDesignerBar(), nullptr);
        ShowCalendarBar();
    }
    const COleDateTime before = KalenderBarModel::MomentOf(*doc);
    const COleDateTime typed = MomentTyped(c, before);
    wxWindow* field = c.date ? static_cast<wxWindow*>(Bar()->DatePicker()) : Bar()->TimePicker();
    kztest::TypeInto(field, c.typed, false);
    ASSERT_EQ(wxWindow::FindFocus(), field) << "the field keeps the focus";
    ASSERT_EQ(KalenderBarModel::MomentOf(*doc), before) << "nothing taken before the command";

    std::optional<kztest::DialogActor> cancel;
    if (c.dialog)
        cancel.emplace(wxString::FromUTF8(c.dialog), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
    switch (c.how) {
    case How::TimerButton: ClickTool(c.command); break;
    case How::Menu: kztest::ChooseFromMenu(c.command); break;
    case How::KindToggle: ClickKindToggle(); break;
    case How::Standard: ChooseStandard(); break;
    case How::KeyInTheBar: PressMenuKey(c.command); break;
    }
    if (cancel) {
        EXPECT_TRUE(kztest::PumpUntil([&] { return cancel->Done(); }, 5000)) << c.dialog;
    }
    const COleDateTime now = KalenderBarModel::MomentOf(*doc);
    EXPECT_EQ(g_pMainFrame->StepMode(), c.stepMode);
    if (c.message) {
        ASSERT_EQ(capture.Count(), 1u);
        EXPECT_EQ(capture.Messages()[0].text.rfind(c.message, 0), 0u) << capture.Messages()[0].text;
    } else {
        EXPECT_EQ(capture.Count(), 0u) << capture.Messages()[0].text;
    }
    if (c.kindAfter) {
        EXPECT_EQ(doc->ChartKind, c.kindAfter);
    }
    if (c.acted) {
        EXPECT_TRUE(c.acted(doc, c.taken ? typed : before));
    }
    if (c.how == How::TimerButton) {
        // The stepping starts from the moment typed (or kept); a tick may have come since.
        const COleDateTime start = c.taken ? typed : before;
        const double tolerance = c.stepMode == ChartStepping::kPaused ? 1e-6 : 1.0 + 1e-6;
        EXPECT_NEAR(now.GetValue(), start.GetValue(), tolerance)
            << "the chart stands at " << now.Format("%d.%m.%Y %H:%M") << ", not at " << start.Format("%d.%m.%Y %H:%M");
    }
    // The bar shows the chart's moment, not the text typed.
    const COleDateTime shown = KalenderBarModel::MomentOf(*doc);
    EXPECT_EQ(Bar()->DatePicker()->GetValue(), shown.Format("%d.%m.%Y"));
    if (doc->ChartKind != kChartPrognose) {
        EXPECT_EQ(Bar()->TimePicker()->GetValue(), shown.Format("%H:%M"));
    }
    if (g_pMainFrame->ShownDesignerBar())
        Command(ID_CHART_DESIGNER);
}

// The chart computed at that moment: its own date (the Radix's) or its transit date.
bool RadixAt(CKairoscopeDoc* doc, const COleDateTime& t)
{
    return doc->m_mrChart.nDay == t.GetDay() && doc->m_mrChart.nMonth == t.GetMonth() && doc->m_mrChart.nYear == t.GetYear();
}
bool TransitOn(CKairoscopeDoc* doc, const COleDateTime& t) { return SameDay(doc->m_dtTransitMoment, t); }

INSTANTIATE_TEST_SUITE_P(
    Commands, TypedBeforeACommand,
    testing::Values(
        TypedCase{"RadixDateThenZurueck", ID_KIND_RADIX, true, "25121700", How::TimerButton, ID_STEP_BACK, true,
                  nullptr, ChartStepping::kBack},
        TypedCase{"RadixTimeThenVor", ID_KIND_RADIX, false, "2359", How::TimerButton, ID_STEP_FORWARD, true, nullptr,
                  ChartStepping::kForward},
        TypedCase{"TransitDateThenPause", ID_KIND_RADIX + 6, true, "10032027", How::TimerButton, ID_STEP_PAUSE, true,
                  nullptr, ChartStepping::kPaused},
        TypedCase{"TransitTimeThenZurueck", ID_KIND_RADIX + 6, false, "0115", How::TimerButton, ID_STEP_BACK, true,
                  nullptr, ChartStepping::kBack},
        // Refused: the message, then the stepping from the moment the chart kept.
        TypedCase{"TransitNoSuchDateThenVor", ID_KIND_RADIX + 6, true, "31022027", How::TimerButton, ID_STEP_FORWARD,
                  false, "Datum: Den 31.02.2027 gibt es nicht.", ChartStepping::kForward},
        TypedCase{"RadixDateBeforeTheFirstThenStop", ID_KIND_RADIX, true, "19121700", How::TimerButton, ID_STEP_STOP,
                  false, "Datum: nur Daten vom 20.12.1700 bis zum 31.12.9999 sind möglich", 0},
        TypedCase{"RadixNoSuchDateThenTransit", ID_KIND_RADIX, true, "31022027", How::Menu, ID_KIND_RADIX + 6, false,
                  "Datum: Den 31.02.2027 gibt es nicht.", 0, kChartTransit},
        TypedCase{"TransitNoSuchDateThenRadix", ID_KIND_RADIX + 6, true, "30022027", How::Menu, ID_KIND_RADIX, false,
                  "Datum: Den 30.02.2027 gibt es nicht.", 0, kChartRadix},
        // The kind toggle takes the Transit's date along, back to the Radix.
        TypedCase{"TransitDateThenKindToggle", ID_KIND_RADIX + 6, true, "10032027", How::KindToggle,
                  ID_KIND_TOGGLE_BAR, true, nullptr, 0, kChartRadix, TransitOn},
        TypedCase{"TransitNoSuchDateThenKindToggle", ID_KIND_RADIX + 6, true, "31022027", How::KindToggle,
                  ID_KIND_TOGGLE_BAR, false, "Datum: Den 31.02.2027 gibt es nicht.", 0, kChartRadix, TransitOn},
        // "Standard" computes the Transit again, at the moment taken.
        TypedCase{"TransitDateThenStandard", ID_KIND_RADIX + 6, true, "10032027", How::Standard, kCmdResetAll, true,
                  nullptr, 0, kChartTransit, TransitOn},
        TypedCase{"TransitNoSuchTimeThenStandard", ID_KIND_RADIX + 6, false, "2575", How::Standard, kCmdResetAll,
                  false, "Zeit: Die Zeit 25:", 0, kChartTransit},
        // Koch computes the chart at the moment typed.
        TypedCase{"RadixDateThenKoch", ID_KIND_RADIX, true, "25121950", How::Menu, ID_HOUSE_PLACIDUS + 1, true,
                  nullptr, 0, kChartRadix, RadixAt},
        TypedCase{"TransitTimeThenHouseLimitsKey", ID_KIND_RADIX + 6, false, "0115", How::KeyInTheBar,
                  ID_HOUSE_LIMITS, true, nullptr, 0, kChartTransit,
                  [](CKairoscopeDoc* doc, const COleDateTime& t) {
                      return doc->m_dtTransitMoment.GetHour() == t.GetHour() &&
                             doc->m_dtTransitMoment.GetMinute() == t.GetMinute();
                  },
                  "Häusergrenze"},
        TypedCase{"RadixDateThenTextModeKey", ID_KIND_RADIX, true, "25121950", How::KeyInTheBar,
                  ID_TEXT_GRAPHIC_MODE, true, nullptr, 0, kChartRadix,
                  [](CKairoscopeDoc* doc, const COleDateTime& t) { return doc->m_bTextMode && RadixAt(doc, t); }}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// Ctrl+G pressed at once after a click on "Vor", the focus in the floating bar: the
// stepping stops and "Häusergrenzen" opens, as from the main window.
TEST_F(ChartSteppingWindow, CtrlGAfterVorOpensTheHouseLimits)
{
    CKairoscopeDoc* doc = OpenWithCalendar(ID_KIND_RADIX + 6);
    ASSERT_NE(doc, nullptr);
    ClickTool(ID_STEP_FORWARD);
    ASSERT_EQ(g_pMainFrame->StepMode(), ChartStepping::kForward);
    ASSERT_EQ(wxGetTopLevelParent(wxWindow::FindFocus()), Pane().frame) << "the focus is in the floating bar";
    kztest::DialogActor cancel(wxString::FromUTF8("Häusergrenze"), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
    wxUIActionSimulator().Char('g', wxMOD_CONTROL);
    EXPECT_TRUE(kztest::PumpUntil([&] { return cancel.Done(); }, 5000)) << "no \"Häusergrenzen\"";
    EXPECT_EQ(g_pMainFrame->StepMode(), 0);
}

// The application's commands stop a stepping Transit and put the calendar bar away:
// "Neu", "Öffnen" and "Häusergrenzen" (their dialogs cancelled), "Orben" and "Tutorama"
// (their windows closed again afterwards). No tick moves the chart any more.
struct StoppingCommand {
    const char* name;
    int command;
    const char* dialog;  // the dialog the command opens, cancelled; null: a window opens
};
void PrintTo(const StoppingCommand& c, std::ostream* out) { *out << c.name; }

class CommandStopsStepping : public ChartSteppingWindow, public testing::WithParamInterface<StoppingCommand> {};

TEST_P(CommandStopsStepping, AndHidesTheCalendarBar)
{
    const StoppingCommand& c = GetParam();
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    Command(ID_KIND_RADIX + 6);
    ShowCalendarBar();
    ClickTool(ID_STEP_FORWARD);
    ASSERT_EQ(g_pMainFrame->StepMode(), 3);

    std::optional<kztest::DialogActor> cancel;
    if (c.dialog)
        cancel.emplace(wxString::FromUTF8(c.dialog), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
    kztest::ChooseFromMenu(c.command);
    if (cancel) {
        EXPECT_TRUE(kztest::PumpUntil([&] { return cancel->Done(); }, 3000)) << c.dialog;
    }
    kztest::Settle();
    EXPECT_EQ(g_pMainFrame->StepMode(), 0);
    EXPECT_FALSE(Bar()->IsBarShown()) << "the calendar bar is put away";
    EXPECT_FALSE(Pane().IsShown());
    if (Pane().frame) {
        EXPECT_FALSE(Pane().frame->IsShown()) << "its floating window is gone from the screen";
    }
    const COleDateTime moment = doc->m_dtTransitMoment;
    EXPECT_FALSE(g_pMainFrame->StepTimerRunning()) << "no tick steps the chart";
    kztest::Settle();
    EXPECT_EQ(doc->m_dtTransitMoment, moment) << "no tick steps the chart";
    ShootFrame(std::string("stopped-by-") + c.name);

    if (g_pOrbisFrame)
        g_pOrbisFrame->Close(true);
    if (g_bTutorialOpen && g_pTutorialFrame)
        g_pTutorialFrame->Close(true);
    kztest::PumpUntil([] { return !g_pOrbisFrame && !g_bTutorialOpen; }, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandStopsStepping,
    testing::Values(StoppingCommand{"Neu", ID_FILE_NEW_CHART, "Neu"},
                    StoppingCommand{"Oeffnen", ID_OPEN_CHART, "Horoskop öffnen"},
                    StoppingCommand{"Orben", ID_ORBS, nullptr},
                    StoppingCommand{"Haeusergrenzen", ID_HOUSE_LIMITS, "Häusergrenze"},
                    StoppingCommand{"Tutorama", ID_TUTORAMA, nullptr}),
    [](const testing::TestParamInfo<StoppingCommand>& info) { return std::string(info.param.name); });

// Only Radix, Synastrie and Transit step; "Timer" is offered where the bar has a moment.
// Closing the chart while it steps ends the stepping at the next tick.
TEST_F(ChartSteppingWindow, WhichKindsStepAndClosingTheChartEndsTheStepping)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ShowCalendarBar();
    Command(ID_KIND_RADIX + 7);
    ASSERT_EQ(doc->ChartKind, kChartPrognose);
    EXPECT_FALSE(ToolEnabled(ID_STEP_FORWARD)) << "\"Vor\" on a Prognose";
    EXPECT_FALSE(ToolEnabled(ID_STEP_STOP));
    EXPECT_TRUE(MenuEnabled(ID_TIMER_BAR));
    ShootBar("calendar-prognose");
    Command(ID_KIND_RADIX + 3);
    ASSERT_EQ(doc->ChartKind, kChartKombin);
    EXPECT_FALSE(MenuEnabled(ID_TIMER_BAR)) << "\"Timer\" on a Kombin";
    EXPECT_FALSE(ToolEnabled(ID_STEP_FORWARD));
    Command(ID_KIND_RADIX + 5);
    ASSERT_EQ(doc->ChartKind, kChartSynastrie);
    EXPECT_TRUE(MenuEnabled(ID_TIMER_BAR));
    ShowCalendarBar();
    EXPECT_TRUE(ToolEnabled(ID_STEP_FORWARD));

    ClickTool(ID_STEP_FORWARD);
    ASSERT_EQ(g_pMainFrame->StepMode(), 3);
    App().DocManager()->CloseDocuments(true);
    EXPECT_TRUE(kztest::PumpUntil([] { return g_pMainFrame->StepMode() == 0; }, 2500));
}

// "Lupe" is checked by its command and cleared by a right click on the picture; it is
// not offered on a Prognose.
TEST_F(ChartSteppingWindow, MagnifierFromTheMenuAndTheRightButton)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(MenuChecked(ID_MAGNIFIER));
    Command(ID_MAGNIFIER);
    EXPECT_TRUE(doc->m_pChartView->Magnifier());
    EXPECT_TRUE(MenuChecked(ID_MAGNIFIER));
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    doc->m_pChildFrame->Raise();
    wxUIActionSimulator sim;
    sim.MouseMove(canvas->ClientToScreen(wxPoint(4, 4)));
    kztest::Settle();
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    kztest::WaitUntil([&] { return !doc->m_pChartView->Magnifier(); }, "the right click to end the magnifier");
    EXPECT_FALSE(doc->m_pChartView->Magnifier());
    EXPECT_FALSE(MenuChecked(ID_MAGNIFIER));
    Command(ID_KIND_RADIX + 7);
    EXPECT_FALSE(MenuEnabled(ID_MAGNIFIER));
}

// "Liste" on a Prognose lays the forecast list (window 180) over the whole picture and
// follows its size; a second "Liste" removes it and the forecast picture is made again;
// another kind takes the list away too.
TEST_F(ChartSteppingWindow, ForecastListOverThePictureAndBack)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    Command(ID_KIND_RADIX + 7);
    ASSERT_EQ(doc->ChartKind, kChartPrognose);
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    Command(ID_FORECAST_LIST);
    CListPrognoseView* list = doc->m_pChartView->ForecastList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetId(), 180);
    EXPECT_EQ(list->GetParent(), canvas);
    EXPECT_TRUE(list->IsShown());
    EXPECT_EQ(list->GetSize(), canvas->GetClientSize());
    ShootFrame("forecast-list-1100");
    g_pMainFrame->SetSize(g_pMainFrame->GetSize() + wxSize(-220, -120));
    kztest::PumpUntil([&] { return list->GetSize() == canvas->GetClientSize(); }, 1500);
    EXPECT_EQ(list->GetSize(), canvas->GetClientSize());
    ShootFrame("forecast-list-880");
    g_pMainFrame->SetSize(g_pMainFrame->GetSize() + wxSize(220, 120));
    kztest::Settle();

    Command(ID_FORECAST_LIST);
    EXPECT_EQ(doc->m_pChartView->ForecastList(), nullptr);
    EXPECT_EQ(doc->ChartKind, kChartPrognose);
    EXPECT_EQ(wxWindow::FindWindowById(180, canvas), nullptr);
    EXPECT_GE(AngleOf(doc, kKindSecondBodyGlyph, 0), -360.0) << "the forecast picture is back";

    Command(ID_FORECAST_LIST);
    ASSERT_NE(doc->m_pChartView->ForecastList(), nullptr);
    Command(ID_KIND_RADIX);
    EXPECT_EQ(doc->m_pChartView->ForecastList(), nullptr);
    EXPECT_EQ(wxWindow::FindWindowById(180, canvas), nullptr);
}

// The text window of text mode: the rich-text view (50) or, with the HTML setting, the
// HTML view (51), made as children of the picture with an empty rectangle.
TEST_F(ChartSteppingWindow, TextWindowsByTheHtmlSetting)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CKairoscopeView* view = doc->m_pChartView;
    const int ie = IE;
    IE = 0;
    view->OpenTextView();
    ASSERT_NE(view->RichView(), nullptr);
    EXPECT_EQ(view->RichView()->GetId(), 50);
    EXPECT_EQ(view->RichView()->GetParent(), view->Canvas());
    EXPECT_EQ(view->RichView()->Document(), static_cast<CChartDocument*>(doc));
    EXPECT_EQ(view->RichView()->GetSize(), wxSize(0, 0));
    EXPECT_FALSE(view->m_bShowsText);
    IE = 1;
    view->OpenTextView();
    ASSERT_NE(view->HtmlView(), nullptr);
    EXPECT_EQ(view->HtmlView()->GetId(), 51);
    EXPECT_EQ(view->HtmlView()->GetParent(), view->Canvas());
    IE = ie;
}

}  // namespace
