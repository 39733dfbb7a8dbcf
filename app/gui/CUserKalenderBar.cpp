#include "CUserKalenderBar.h"

#include <memory>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "AppStringIds.h"
#include "RichFormatCommands.h"
#include "CEditDate.h"
#include "CEditTime.h"
#include "ChartDocument.h"
#include "KzToolBar.h"
#include "CMainFrame.h"
#include "ChartMomentHook.h"
#include "CommandIds.h"
#include "FormatText.h"
#include "KalenderBarModel.h"
#include "MessageBox.h"
#include "ProgramState.h"
#include "StringTable.h"
#include "ToolbarButtons.h"

namespace {

constexpr const char* kPaneName = "Timer";
constexpr int kMonthCalId = 32888;
constexpr int kDatePickerId = 32889;
constexpr int kTimePickerId = 32890;

wxDateTime ToWx(const COleDateTime& t)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(t.GetDay()),
                      static_cast<wxDateTime::Month>(t.GetMonth() - 1), t.GetYear(),
                      static_cast<wxDateTime::wxDateTime_t>(t.GetHour()),
                      static_cast<wxDateTime::wxDateTime_t>(t.GetMinute()),
                      static_cast<wxDateTime::wxDateTime_t>(t.GetSecond()));
}

COleDateTime FromWx(const wxDateTime& t)
{
    if (!t.IsValid()) {
        COleDateTime none;
        none.SetStatus(COleDateTime::invalid);
        return none;
    }
    return COleDateTime(t.GetYear(), t.GetMonth() + 1, t.GetDay(), t.GetHour(), t.GetMinute(),
                        t.GetSecond());
}

// The command of the menu item (in the menu or its submenus) whose key that is.
int CommandOfMenuKey(const wxMenu& menu, int modifiers, int key)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (const wxMenu* sub = item->GetSubMenu()) {
            if (const int command = CommandOfMenuKey(*sub, modifiers, key); command != wxID_NONE)
                return command;
            continue;
        }
        const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        if (accel && accel->GetFlags() == modifiers && accel->GetKeyCode() == key)
            return item->GetId();
    }
    return wxID_NONE;
}

int CommandOfMenuKey(const wxMenuBar& bar, int modifiers, int key)
{
    for (size_t i = 0; i < bar.GetMenuCount(); ++i)
        if (const int command = CommandOfMenuKey(*bar.GetMenu(i), modifiers, key); command != wxID_NONE)
            return command;
    return wxID_NONE;
}

}  // namespace

CUserKalenderBar::CUserKalenderBar(wxWindow* frame, wxAuiManager& aui)
    : wxPanel(frame, wxID_ANY), m_aui(aui), m_frame(frame)
{
    CreateControls();
    const wxSize size = GetBestSize();
    // Hidden until the "Timer" command; when it shows, it floats at the screen's right edge.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const wxPoint at(screen.GetRight() - size.x - FromDIP(40), screen.y + FromDIP(120));
    m_aui.AddPane(this, wxAuiPaneInfo()
                            .Name(kPaneName)
                            .Caption(wxString::FromUTF8(LoadKzString(IDS_TIMER_BAR)))
                            .Float()
                            .Dockable(false)
                            .FloatingPosition(at)
                            .BestSize(size)
                            .MinSize(size)
                            .Hide());
}

void CUserKalenderBar::CreateControls()
{
    m_steps = new KzToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND);
    FillToolbar(*m_steps, CalendarStepButtons());
    m_steps->Bind(wxEVT_TOOL, &CUserKalenderBar::OnStepButton, this);
    m_steps->Bind(wxEVT_UPDATE_UI, &CUserKalenderBar::OnStepButtonUpdate, this);

    // Typed dates and times take effect with Enter, or when their field is left.
    m_dtDate = new CEditDate(this, ToWxId(kDatePickerId));
    m_dtTime = new CEditTime(this, ToWxId(kTimePickerId));
    m_monthCal = new wxCalendarCtrl(this, ToWxId(kMonthCalId), wxDefaultDateTime, wxDefaultPosition,
                                    wxDefaultSize, wxCAL_MONDAY_FIRST | wxCAL_SHOW_HOLIDAYS);
    m_monthCal->Bind(wxEVT_CALENDAR_SEL_CHANGED, &CUserKalenderBar::OnMonthCalendar, this);
    m_dtDate->Bind(EVT_KZ_DATE_ENTERED, &CUserKalenderBar::OnDatePicker, this);
    m_dtTime->Bind(EVT_KZ_TIME_ENTERED, &CUserKalenderBar::OnTimePicker, this);
    // A field left without Enter is taken then, once the focus has settled elsewhere.
    for (wxTextCtrl* field : {static_cast<wxTextCtrl*>(m_dtDate), static_cast<wxTextCtrl*>(m_dtTime)})
        field->Bind(wxEVT_KILL_FOCUS, [this, field](wxFocusEvent& event) {
            event.Skip();
            m_pLeftField = field;
        });
    Bind(wxEVT_IDLE, &CUserKalenderBar::OnIdle, this);
    Bind(wxEVT_CHAR_HOOK, &CUserKalenderBar::OnCharHook, this);
    m_clickWait.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxWakeUpIdle(); });

    const int gap = FromDIP(4);
    auto* pickers = new wxBoxSizer(wxHORIZONTAL);
    pickers->Add(m_dtDate, 1, wxRIGHT, gap);
    pickers->Add(m_dtTime, 1);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_steps, 0, wxEXPAND);
    column->Add(pickers, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    column->Add(m_monthCal, 1, wxEXPAND | wxALL, gap);
    SetSizerAndFit(column);
}

void CUserKalenderBar::SetFromChart(CChartDocument* doc, const COleDateTime& moment)
{
    if (moment.GetStatus() != COleDateTime::valid)
        return;
    m_pDoc = doc;
    ShowMoment(doc ? doc->ChartKind : 0, moment);
}

void CUserKalenderBar::ShowMoment(unsigned chartKind, const COleDateTime& moment)
{
    const auto shown = KalenderBarModel::ShownFor(chartKind, moment);
    if (!shown)
        return;
    m_pendingMoment.reset();
    if (!IsBarShown()) {
        m_pendingMoment = *shown;
        return;
    }
    PutMoment(*shown);
}

void CUserKalenderBar::PutPendingMoment()
{
    if (!m_pendingMoment)
        return;
    const KalenderBarModel::Shown shown = *m_pendingMoment;
    m_pendingMoment.reset();
    PutMoment(shown);
}

void CUserKalenderBar::PutMoment(const KalenderBarModel::Shown& shown)
{
    m_bShowing = true;
    m_dtDate->SetDate(shown.date);
    m_monthCal->SetDate(ToWx(shown.date));
    m_dtTime->SetTime(shown.time);
    m_bShowing = false;
    m_strShownDate = m_dtDate->GetValue();
    m_strShownTime = m_dtTime->GetValue();
}

// Left by Tab or a click elsewhere in the program, a field shows what the chart has: a
// date or time typed there is taken as with Enter, or, refused, the chart's moment
// comes back. While the focus is outside the program (a message box of the field's own,
// another program) or a question about a changed text is open, nothing is decided yet
// (the answer decides, FollowTextAnswer); back in the field, nothing was left. A click
// whose button is still down is waited for: what it chooses (a factor, a page) is
// part of the same road and asks first, with the typed moment following its answer.
void CUserKalenderBar::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // Shown by another road than its command, the bar takes the moment here.
    if (m_pendingMoment && IsBarShown())
        PutPendingMoment();
    wxTextCtrl* field = m_pLeftField;
    const wxWindow* focus = FindFocus();
    if (!field || !focus || (g_pMainFrame && g_pMainFrame->TextRoadAsking()))
        return;
    const wxMouseState mouse = wxGetMouseState();
    if (mouse.LeftIsDown() || mouse.MiddleIsDown() || mouse.RightIsDown()) {
        // Its release may go to another window (the manager's title bar): look again soon.
        m_clickWait.StartOnce(50);
        return;
    }
    m_pLeftField = nullptr;
    if (focus != field)
        TakeField(field);
}

TypedMoment::Outcome CUserKalenderBar::TakeTyped()
{
    m_pLeftField = nullptr;
    const TypedMoment::Outcome date = TakeField(m_dtDate);
    if (date == TypedMoment::Outcome::Kept)
        return date;
    const TypedMoment::Outcome time = TakeField(m_dtTime);
    return time == TypedMoment::Outcome::Nothing ? date : time;
}

TypedMoment::Outcome CUserKalenderBar::TakeField(wxTextCtrl* field)
{
    const bool isDate = field == m_dtDate;
    const std::string problem = isDate ? m_dtDate->Check() : m_dtTime->Check();
    const TypedMoment::Field typed = TypedMoment::Judge(
        (isDate ? m_strShownDate : m_strShownTime).utf8_string(), field->GetValue().utf8_string(), problem);
    if (typed == TypedMoment::Field::Shown)
        return TypedMoment::Outcome::Nothing;
    CChartDocument* doc = ActiveChart();
    if (doc && typed == TypedMoment::Field::Take)
        return isDate ? DateChosen(DateTyped()) : TimeChosen();
    // No date or time: the field shows the chart's again, and the user hears why.
    const COleDateTime kept = doc ? KalenderBarModel::MomentOf(*doc) : COleDateTime();
    if (!doc || kept.GetStatus() != COleDateTime::valid) {
        field->ChangeValue(isDate ? m_strShownDate : m_strShownTime);
        return TypedMoment::Outcome::Nothing;
    }
    const std::string shown = (isDate ? m_strShownDate : m_strShownTime).utf8_string();
    SetFromChart(doc, kept);
    const unsigned id = isDate ? IDS_TYPED_DATE_NOT_TAKEN : IDS_TYPED_TIME_NOT_TAKEN;
    KzMessageBox(FormatText(LoadKzString(id), problem, shown), "Kairoscope", MB_OK | MB_ICONWARNING);
    return TypedMoment::Outcome::Refused;
}

void CUserKalenderBar::FollowTextAnswer(bool left)
{
    if (!left) {
        DropTyped();
        return;
    }
    // Typed for this chart: a chart closed on the way leaves nothing for another to take.
    CallAfter([this, doc = ActiveChart()] {
        if (doc && ActiveChart() == doc)
            TakeTyped();
        else
            DropTyped();
    });
}

void CUserKalenderBar::DropTyped()
{
    m_pLeftField = nullptr;
    if (m_dtDate->GetValue() != m_strShownDate)
        m_dtDate->ChangeValue(m_strShownDate);
    if (m_dtTime->GetValue() != m_strShownTime)
        m_dtTime->ChangeValue(m_strShownTime);
}

COleDateTime CUserKalenderBar::DateTyped() const
{
    return COleDateTime(m_dtDate->GetYear(), m_dtDate->GetMonth(), m_dtDate->GetDay(), 0, 0, 0);
}

void CUserKalenderBar::HideBar()
{
    wxAuiPaneInfo& pane = m_aui.GetPane(this);
    if (pane.IsOk() && pane.IsShown()) {
        pane.Hide();
        m_aui.Update();
    }
}

void CUserKalenderBar::ShowBar()
{
    wxAuiPaneInfo& pane = m_aui.GetPane(this);
    if (pane.IsOk() && !pane.IsShown()) {
        // The native calendar knows its size only once realised: the floating window
        // takes the whole bar each time it opens.
        InvalidateBestSize();
        const wxSize size = GetBestSize();
        pane.BestSize(size).MinSize(size).FloatingSize(size + wxSize(0, FromDIP(24)));
        PutPendingMoment();
        pane.Show();
        m_aui.Update();
    }
}

bool CUserKalenderBar::IsBarShown() const
{
    const wxAuiPaneInfo& pane = m_aui.GetPane(const_cast<CUserKalenderBar*>(this));
    return pane.IsOk() && pane.IsShown();
}

CChartDocument* CUserKalenderBar::ActiveChart() const
{
    if (!IsBarShown())
        return nullptr;
    // Every active chart window's document is a chart document.
    return static_cast<CChartDocument*>(GetActiveChartDocument());
}

TypedMoment::Outcome CUserKalenderBar::DateChosen(const COleDateTime& date)
{
    CChartDocument* doc = ActiveChart();
    if (!doc)
        return TypedMoment::Outcome::Nothing;
    // The date field and the month calendar take the same dates.
    if (!KalenderBarModel::DatePickerTakes(date)) {
        const COleDateTime kept = KalenderBarModel::MomentOf(*doc);
        SetFromChart(doc, kept);
        KzMessageBox(KalenderBarModel::DateRefusedMessage(kept), "Kairoscope", MB_OK | MB_ICONINFORMATION);
        return TypedMoment::Outcome::Refused;
    }
    if (!MayMove(doc, ChartTextRoad::Way::Date))
        return TypedMoment::Outcome::Kept;
    const COleDateTime moment = KalenderBarModel::ChooseDate(*doc, date);
    // The other date control follows; a Prognose date may have been moved into its period.
    SetFromChart(doc, moment);
    NotifyChartMomentChanged({doc, moment, true});
    return TypedMoment::Outcome::Taken;
}

bool CUserKalenderBar::MayMove(CChartDocument* doc, ChartTextRoad::Way way)
{
    if (!g_pMainFrame)
        return true;
    const ChartTextRoad::Plan plan = g_pMainFrame->TakeTextRoad(way, doc);
    if (plan.showKept)
        SetFromChart(doc, KalenderBarModel::MomentOf(*doc));
    return plan.go;
}

void CUserKalenderBar::OnMonthCalendar(wxCalendarEvent& event)
{
    if (!m_bShowing)
        DateChosen(FromWx(event.GetDate()));
}

void CUserKalenderBar::OnDatePicker(wxCommandEvent&)
{
    if (!m_bShowing)
        DateChosen(DateTyped());
}

void CUserKalenderBar::OnTimePicker(wxCommandEvent&)
{
    if (!m_bShowing)
        TimeChosen();
}

TypedMoment::Outcome CUserKalenderBar::TimeChosen()
{
    CChartDocument* doc = ActiveChart();
    if (!doc)
        return TypedMoment::Outcome::Nothing;
    // The edit holds hours and minutes; the seconds start again from 0. Read before the
    // question about a changed text: its answer may show the chart's moment again.
    const int hour = m_dtTime->GetHour(), minute = m_dtTime->GetMinute();
    if (!MayMove(doc, ChartTextRoad::Way::Time))
        return TypedMoment::Outcome::Kept;
    const COleDateTime moment = KalenderBarModel::ChooseTime(*doc, hour, minute, 0);
    // A Prognose chart's time picker goes back to 00:00.
    SetFromChart(doc, moment);
    NotifyChartMomentChanged({doc, moment, false});
    return TypedMoment::Outcome::Taken;
}

// Floating, the bar is a window of its own, which the main menu's keys do not reach: a
// key of a menu command (Ctrl+G after a click on "Vor") is that command of the frame, as
// if the frame had the focus. The keys that edit the field's text stay the field's.
void CUserKalenderBar::OnCharHook(wxKeyEvent& event)
{
    event.Skip();
    const int modifiers = event.GetModifiers() & (wxMOD_CONTROL | wxMOD_ALT | wxMOD_SHIFT);
    const auto* frame = dynamic_cast<const wxFrame*>(m_frame);
    if (!(modifiers & (wxMOD_CONTROL | wxMOD_ALT)) || !frame || !frame->GetMenuBar())
        return;
    const int command = CommandOfMenuKey(*frame->GetMenuBar(), modifiers, event.GetKeyCode());
    const bool formatsText = RichFormatCommands::IsFormatCommand(RichFormatCommands::CommandOf(command));
    if (command == wxID_NONE || !TypedMoment::TakenBefore(FromWxId(command), formatsText))
        return;
    // A command the frame disables now does nothing, as its key in the frame does.
    wxUpdateUIEvent update(command);
    update.SetEventObject(m_frame);
    m_frame->GetEventHandler()->ProcessEvent(update);
    if (update.GetSetEnabled() && !update.GetEnabled())
        return;
    event.Skip(false);
    wxCommandEvent menu(wxEVT_MENU, command);
    menu.SetEventObject(this);
    m_frame->GetEventHandler()->ProcessEvent(menu);
}

// The buttons are the frame's commands, wherever the floating bar lies.
void CUserKalenderBar::OnStepButton(wxCommandEvent& event)
{
    wxCommandEvent command(wxEVT_MENU, event.GetId());
    command.SetEventObject(this);
    m_frame->GetEventHandler()->ProcessEvent(command);
}

// Floating, the bar is no child of the frame: the frame and the chart decide whether
// its buttons are enabled and checked, as for their commands.
void CUserKalenderBar::OnStepButtonUpdate(wxUpdateUIEvent& event)
{
    m_frame->GetEventHandler()->ProcessEvent(event);
}
