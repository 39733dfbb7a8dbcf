#pragma once
// The floating "Timer" bar of the main frame: a month calendar, a date picker and a time
// picker that show and set the active chart's moment, and the buttons that step the
// chart through time. A date or time typed is taken with Enter, when its field is left,
// before any command acts and with the answer to a question about the chart's changed
// text. What a pick does to the chart is decided by KalenderBarModel; the chart window
// recomputes and redraws through the chart-moment handler.
#include <optional>

#include <wx/calctrl.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include "COleDateTime.h"
#include "CalendarBarLink.h"
#include "ChartTextRoad.h"
#include "KalenderBarModel.h"
#include "TypedMoment.h"

class CEditDate;
class CEditTime;
class wxAuiManager;
class wxAuiToolBar;
class wxTextCtrl;

class CUserKalenderBar : public wxPanel, public CalendarBarLink {
public:
    // The bar becomes a hidden floating pane "Timer" of the frame's manager.
    CUserKalenderBar(wxWindow* frame, wxAuiManager& aui);

    void SetFromChart(CChartDocument* doc, const COleDateTime& moment) override;
    void HideBar() override;
    void ShowBar();
    bool IsBarShown() const;

    CChartDocument* Document() const { return m_pDoc; }
    wxCalendarCtrl* MonthCalendar() const { return m_monthCal; }
    CEditDate* DatePicker() const { return m_dtDate; }
    CEditTime* TimePicker() const { return m_dtTime; }
    wxAuiToolBar* StepButtons() const { return m_steps; }
    // A date or time typed and not yet taken, taken now (or refused with the bar's
    // message) before a command acts on the chart.
    TypedMoment::Outcome TakeTyped();
    // A question about the chart's changed text was answered: a date or time typed and
    // not yet taken went with it, taken once the text was left (after the road that
    // asked has gone on), shown as the chart's again when the text was kept.
    void FollowTextAnswer(bool left);

private:
    void CreateControls();
    void ShowMoment(unsigned chartKind, const COleDateTime& moment);
    // The moment given while the bar was hidden, into its controls as it is shown.
    void PutPendingMoment();
    void PutMoment(const KalenderBarModel::Shown& shown);
    // The chart a pick changes: the active one while the bar is visible, else none.
    CChartDocument* ActiveChart() const;
    TypedMoment::Outcome DateChosen(const COleDateTime& date);
    // The time typed, read before anything may ask about a changed text.
    TypedMoment::Outcome TimeChosen();
    COleDateTime DateTyped() const;
    // A field whose text may differ from the chart's moment: taken, refused or unchanged.
    TypedMoment::Outcome TakeField(wxTextCtrl* field);
    // Both fields show the chart's moment again, whatever was typed.
    void DropTyped();
    // A changed text of the chart's text mode asked about before the pick moves the
    // chart; kept, the bar shows the chart's moment again.
    bool MayMove(CChartDocument* doc, ChartTextRoad::Way way);

    void OnMonthCalendar(wxCalendarEvent& event);
    void OnDatePicker(wxCommandEvent& event);
    void OnTimePicker(wxCommandEvent& event);
    void OnStepButton(wxCommandEvent& event);
    void OnStepButtonUpdate(wxUpdateUIEvent& event);
    void OnIdle(wxIdleEvent& event);
    // The main menu's keys, pressed while the focus is in the floating bar.
    void OnCharHook(wxKeyEvent& event);

    wxAuiManager& m_aui;
    wxWindow* m_frame;
    wxAuiToolBar* m_steps = nullptr;
    CEditDate* m_dtDate = nullptr;
    CEditTime* m_dtTime = nullptr;
    wxCalendarCtrl* m_monthCal = nullptr;
    CChartDocument* m_pDoc = nullptr;
    bool m_bShowing = false;  // the controls are being set: their events are no picks
    // What the fields show of the chart's moment, to tell a text typed there.
    wxString m_strShownDate, m_strShownTime;
    // Setting the controls (the month calendar among them) costs every kind switch: a
    // hidden bar takes the moment once it is shown.
    std::optional<KalenderBarModel::Shown> m_pendingMoment;
    wxTextCtrl* m_pLeftField = nullptr;  // lost the focus; decided once it has settled
    wxTimer m_clickWait;                 // a click in progress when the field was left
};
