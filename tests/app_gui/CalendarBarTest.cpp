// The calendar bar "Timer" as a user meets it: shown and hidden from the menu, dates
// picked in its month calendar with the keyboard, times in its time picker, and what
// that does to a Transit and a Prognose chart. Screenshots go to the build tree's shots/calbar.
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/calctrl.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "CEditDate.h"
#include "CEditTime.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "CUserKalenderBar.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "ChartMomentHook.h"
#include "CommandIds.h"
#include "KzCommandIds.h"
#include "LocaleProbe.h"
#include "MessageCapture.h"
#include "ProgramState.h"
#include "AppTestSupport.h"
#include "WxTestLoop.h"

namespace {

const std::string kShots = KZ_SHOTS "/calbar";

COleDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return COleDateTime(y, mo, d, h, mi, s);
}

COleDateTime FromWx(const wxDateTime& t)
{
    return COleDateTime(t.GetYear(), t.GetMonth() + 1, t.GetDay(), t.GetHour(), t.GetMinute(),
                        t.GetSecond());
}

// A chart document as a chart window would hold it, with its test person.
struct TestChart : CChartDocument {
    TestChart() : person(*m_pPerson)
    {
        person.m_strName = "Erika Mustermann";
        m_mrChart = {31, 5, 1998, 14, 30, At(1998, 5, 31, 14, 30), 14.5, 0.0, 0.0};
        person.m_mrMoment = m_mrChart;
        person.m_dtChart = person.m_dtBirth = At(1998, 5, 31, 14, 30);
    }
    CPerson& person;  // the document's own
};

class CalendarBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(kShots);
        UseUserTimeLocale();  // as the program's start does: German month and day names
        if (!wxDocManager::GetDocumentManager())
            m_manager = std::make_unique<wxDocManager>(0, false);
        m_frame = new CMainFrame(wxDocManager::GetDocumentManager(), "Kairoscope");
        m_frame->SetSize(20, 20, 1000, 700);
        m_frame->Show();
        kztest::WaitUntil([this] { return m_frame->IsShownOnScreen() && !m_frame->BarLayoutPending(); },
                          "the main window shown with its bars laid out");
        kztest::Settle();
        m_bar = dynamic_cast<CUserKalenderBar*>(m_frame->GetCalendarBar());
        ASSERT_NE(m_bar, nullptr);
        SetActiveChartProvider([this]() -> ChartDocState* { return &m_chart; });
        g_nOpenCharts = 1;
        SetChartMomentHandler([this](const ChartMomentChange& change) {
            ++m_redraws;
            m_lastChange = change;
        });
    }
    void TearDown() override
    {
        SetChartMomentHandler(nullptr);
        SetActiveChartProvider(nullptr);
        g_nOpenCharts = 0;
        m_frame->Destroy();
        // The frame goes at idle time, before the manager it points to.
        kztest::WaitUntil([] {
            wxTheApp->ProcessIdle();
            return g_pMainFrame == nullptr;
        }, "the main window deleted");
        m_manager.reset();
    }

    wxAuiPaneInfo& Pane() { return m_frame->Aui().GetPane("Timer"); }

    // "Extras > Timer" by its accelerator Ctrl+F9, as the user presses it.
    void PressTimer()
    {
        m_frame->Raise();
        m_frame->SetFocus();
        kztest::Settle();
        const bool before = Pane().IsShown();
        wxUIActionSimulator().Char(WXK_F9, wxMOD_CONTROL);
        EXPECT_TRUE(kztest::PumpUntil([&] { return Pane().IsShown() != before; }, 2000));
        // Shown, the bar floats in a window of its own; hidden, that window is gone from
        // the screen.
        kztest::WaitUntil(
            [&] {
                const bool onScreen = Pane().frame && Pane().frame->IsShownOnScreen();
                return onScreen != before && !m_frame->BarLayoutPending();
            },
            before ? "the floating calendar bar hidden" : "the floating calendar bar on the screen");
        kztest::Settle();
    }

    bool TimerChecked()
    {
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        const wxMenuItem* item = m_frame->GetMenuBar()->FindItem(ToWxId(ID_TIMER_BAR));
        return item && item->IsChecked();
    }

    // The floating bar at its own size and enlarged, with its caption.
    void ShootBar(const std::string& name)
    {
        wxWindow* floating = Pane().frame;
        ASSERT_NE(floating, nullptr) << "the bar does not float";
        const wxRect normal = floating->GetRect();
        for (const int percent : {100, 150}) {
            // Enlarged it would reach past the screen's right edge: the user drags it in.
            floating->SetSize(percent == 100 ? normal.x : 600, normal.y,
                              normal.width * percent / 100, normal.height * percent / 100);
            floating->Raise();
            kztest::Idle();
            kztest::Settle();
            const wxRect r = floating->GetScreenRect();
            const std::string path = kShots + "/" + name + "_" + std::to_string(percent) + ".png";
            EXPECT_TRUE(kztest::ScreenShot(r.x, r.y, r.width, r.height, path)) << path;
        }
        floating->SetSize(normal);
        kztest::Settle();
    }

    // A day clicked in the month calendar: the calendar selects it and reports it.
    void PickDayInCalendar(const wxDateTime& day)
    {
        wxCalendarCtrl* calendar = m_bar->MonthCalendar();
        calendar->SetDate(day);
        wxCalendarEvent click(calendar, day, wxEVT_CALENDAR_SEL_CHANGED);
        calendar->GetEventHandler()->ProcessEvent(click);
        kztest::Settle();
    }

    void TypeInto(wxWindow* edit, const char* keys)
    {
        Pane().frame->Raise();
        kztest::TypeInto(edit, keys);
    }

    void ClickTool(int command)
    {
        wxAuiToolBar* tools = m_bar->StepButtons();
        Pane().frame->Raise();
        kztest::Settle();
        const wxRect r = tools->GetToolRect(ToWxId(command));
        ASSERT_FALSE(r.IsEmpty()) << command;
        kztest::PointerTo(tools->ClientToScreen(r.GetPosition() + r.GetSize() / 2));
        kztest::EventSeen clicked([command](wxEvent& e) { return e.GetEventType() == wxEVT_TOOL && e.GetId() == ToWxId(command); });
        wxUIActionSimulator().MouseClick();
        kztest::WaitUntil([&] { return clicked.Seen(); }, "the click on the calendar bar's button " + std::to_string(command));
        kztest::Settle();
    }

    COleDateTime DateShown()
    {
        const CEditDate* d = m_bar->DatePicker();
        return COleDateTime(d->GetYear(), d->GetMonth(), d->GetDay(), 0, 0, 0);
    }
    COleDateTime CalendarShown() { return FromWx(m_bar->MonthCalendar()->GetDate()); }
    std::string TimeShown() { return m_bar->TimePicker()->GetValue().utf8_string(); }

    std::unique_ptr<wxDocManager> m_manager;
    CMainFrame* m_frame = nullptr;
    CUserKalenderBar* m_bar = nullptr;
    TestChart m_chart;
    int m_redraws = 0;
    ChartMomentChange m_lastChange;
};

TEST_F(CalendarBarTest, TransitChartFollowsTheCalendar)
{
    kztest::MessageCapture capture;
    m_chart.ChartKind = kChartTransit;
    m_chart.m_dtTransitMoment = At(2026, 12, 12, 14, 35, 20);

    // Hidden at first; the menu shows it, floating, with the chart's moment.
    EXPECT_FALSE(Pane().IsShown());
    EXPECT_FALSE(TimerChecked());
    PressTimer();
    ASSERT_TRUE(Pane().IsShown());
    EXPECT_TRUE(Pane().IsFloating());
    EXPECT_TRUE(TimerChecked());
    EXPECT_EQ(m_bar->Document(), &m_chart);
    EXPECT_EQ(DateShown(), At(2026, 12, 12));
    EXPECT_EQ(CalendarShown(), At(2026, 12, 12));
    EXPECT_EQ(m_bar->DatePicker()->GetValue(), "12.12.2026");
    EXPECT_EQ(TimeShown(), "14:35");
    ShootBar("transit");

    // 19 December in the calendar: the chart moves to 19 December, same time of day, the
    // date picker follows and the chart window is asked to redraw.
    PickDayInCalendar(wxDateTime(19, wxDateTime::Dec, 2026));
    EXPECT_EQ(m_chart.m_dtTransitMoment, At(2026, 12, 19, 14, 35, 20));
    EXPECT_EQ(DateShown(), At(2026, 12, 19));
    ASSERT_GE(m_redraws, 1);
    EXPECT_EQ(m_lastChange.doc, &m_chart);
    EXPECT_TRUE(m_lastChange.dateChanged);
    EXPECT_EQ(m_lastChange.moment, At(2026, 12, 19, 14, 35, 20));

    // 09:15 typed into the time field: the time changes, the date stays.
    const int redraws = m_redraws;
    TypeInto(m_bar->TimePicker(), "0915");
    EXPECT_EQ(m_redraws, redraws + 1);
    EXPECT_FALSE(m_lastChange.dateChanged);
    EXPECT_EQ(TimeShown(), "09:15");
    EXPECT_EQ(m_chart.m_dtTransitMoment, At(2026, 12, 19, 9, 15));

    // A date typed into the date field: the calendar follows.
    TypeInto(m_bar->DatePicker(), "03012027");
    EXPECT_EQ(m_chart.m_dtTransitMoment, At(2027, 1, 3, 9, 15));
    EXPECT_EQ(CalendarShown(), At(2027, 1, 3));

    // The date field takes the dates the month calendar takes, from 20.12.1700 on: early
    // in the 18th century the chart moves and the calendar follows.
    TypeInto(m_bar->DatePicker(), "01011701");
    EXPECT_EQ(capture.Count(), 0u);
    EXPECT_EQ(m_chart.m_dtTransitMoment, At(1701, 1, 1, 9, 15));
    EXPECT_EQ(CalendarShown(), At(1701, 1, 1));
    TypeInto(m_bar->DatePicker(), "03012027");
    ASSERT_EQ(m_chart.m_dtTransitMoment, At(2027, 1, 3, 9, 15));

    // The day before is refused in German, naming the field and the first date taken;
    // the chart and both controls keep their moment. So does the month calendar.
    const COleDateTime kept = m_chart.m_dtTransitMoment;
    TypeInto(m_bar->DatePicker(), "19121700");
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Messages()[0].text,
              "Datum: nur Daten vom 20.12.1700 bis zum 31.12.9999 sind möglich; das Horoskop behält sein Datum "
              "03.01.2027.");
    EXPECT_EQ(m_chart.m_dtTransitMoment, kept);
    EXPECT_EQ(DateShown(), At(2027, 1, 3));
    EXPECT_EQ(CalendarShown(), At(2027, 1, 3));
    PickDayInCalendar(wxDateTime(31, wxDateTime::Jan, 1700));
    EXPECT_EQ(capture.Count(), 2u);
    EXPECT_EQ(m_chart.m_dtTransitMoment, kept);
    EXPECT_EQ(CalendarShown(), At(2027, 1, 3));

    // "Vor" clicked on the floating bar reaches the frame: the chart steps forward.
    ClickTool(ID_STEP_FORWARD);
    EXPECT_EQ(m_frame->StepMode(), 3);

    // The menu again hides it, which ends the stepping; a hidden bar takes no picks.
    PressTimer();
    EXPECT_FALSE(Pane().IsShown());
    EXPECT_FALSE(TimerChecked());
    EXPECT_EQ(m_frame->StepMode(), 0);
    wxCalendarEvent pick(m_bar->MonthCalendar(), wxDateTime(1, wxDateTime::Jan, 2030),
                         wxEVT_CALENDAR_SEL_CHANGED);
    m_bar->MonthCalendar()->GetEventHandler()->ProcessEvent(pick);
    EXPECT_EQ(m_chart.m_dtTransitMoment, kept);
}

// While the bar is hidden the chart's moment changes with every kind switch; whichever
// road shows it then, its fields and month calendar show the moment given last, and
// one given while it is shown is shown at once.
TEST_F(CalendarBarTest, AHiddenBarShowsTheMomentGivenLastWhenShown)
{
    m_chart.ChartKind = kChartTransit;
    m_chart.m_dtTransitMoment = At(2026, 12, 12, 14, 35, 20);
    struct Road {
        const char* name;
        std::function<void()> show;
    };
    const Road roads[] = {
        {"its command", [&] { m_bar->ShowBar(); }},
        // As the docking manager would show it by itself, with the main loop going idle.
        {"the docking manager", [&] {
             Pane().Show();
             m_frame->Aui().Update();
             kztest::Settle();
             kztest::Idle();
         }},
    };
    int day = 1;
    for (const Road& road : roads) {
        ASSERT_FALSE(Pane().IsShown()) << road.name;
        for (const int hour : {3, 17, 8})
            m_bar->SetFromChart(&m_chart, At(2027, 2, day, hour, 40, 0));
        road.show();
        kztest::WaitUntil([&] { return Pane().frame && Pane().frame->IsShownOnScreen(); }, "the bar shown");
        EXPECT_EQ(DateShown(), At(2027, 2, day)) << road.name;
        EXPECT_EQ(CalendarShown(), At(2027, 2, day)) << road.name;
        EXPECT_EQ(TimeShown(), "08:40") << road.name;
        m_bar->SetFromChart(&m_chart, At(2027, 3, day, 21, 5, 0));
        EXPECT_EQ(DateShown(), At(2027, 3, day)) << road.name << ", shown";
        EXPECT_EQ(TimeShown(), "21:05") << road.name << ", shown";
        m_bar->HideBar();
        kztest::Settle();
        ++day;
    }
}

TEST_F(CalendarBarTest, PrognosePickAfterThePeriodTakesItsListsLastDay)
{
    kztest::MessageCapture capture;
    m_chart.ChartKind = kChartPrognose;
    m_chart.m_dtPeriodStart = At(2026, 3, 1);
    m_chart.m_dtPeriodEnd = At(2026, 3, 9);
    m_chart.m_dtTransitMoment = At(2026, 3, 3);

    PressTimer();
    ASSERT_TRUE(Pane().IsShown());
    EXPECT_EQ(DateShown(), At(2026, 3, 3));
    EXPECT_EQ(TimeShown(), "00:00");

    // 17 March lies after the period: the chart and the bar take its list's last day,
    // 8 March, midnight (the period ends where 9 March begins).
    PickDayInCalendar(wxDateTime(17, wxDateTime::Mar, 2026));
    EXPECT_EQ(m_chart.m_dtTransitMoment, At(2026, 3, 8));
    EXPECT_EQ(m_chart.m_dtTransitMoment.Format("%H:%M:%S"), "00:00:00");
    EXPECT_EQ(DateShown(), At(2026, 3, 8));
    EXPECT_EQ(CalendarShown(), At(2026, 3, 8));
    EXPECT_EQ(TimeShown(), "00:00");
    ShootBar("prognose");

    // A time typed in cannot move a Prognose day off midnight.
    TypeInto(m_bar->TimePicker(), "1830");
    EXPECT_EQ(m_chart.m_dtTransitMoment, At(2026, 3, 8));
    EXPECT_EQ(TimeShown(), "00:00");

    // Leaving the chart for other work (the info box) hides the bar.
    m_frame->StopSteppingAndHideCalendar();
    kztest::WaitUntil([this] { return !(Pane().frame && Pane().frame->IsShownOnScreen()); },
                      "the floating calendar bar hidden");
    kztest::Settle();
    EXPECT_FALSE(Pane().IsShown());
    EXPECT_EQ(capture.Count(), 0u);
}

}  // namespace
