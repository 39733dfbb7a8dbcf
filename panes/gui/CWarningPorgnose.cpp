/*
 * Runs the forecast settings dialog: a range, three dates, a today check box and the body list.
 * The three date pickers correct only each other until Apply, while the range choice and the check
 * box write to the document at once through ForecastSettings::SetMode. Pickers show days alone, so
 * PickerDates takes the time of day from the document's current values. Apply stores the body
 * masks and the dates and then calls the save callback; OK does the same and closes.
 */
#include "CWarningPorgnose.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CWarningList.h"
#include "ChartDocument.h"
#include "ForecastStringIds.h"
#include "SettingValues.h"
#include "StringTable.h"

namespace {

wxString Text(unsigned id) { return wxString::FromUTF8(LoadKzString(id)); }

wxDateTime ToWxDate(const COleDateTime& value)
{
    // COleDateTime counts months from 1, wxDateTime from 0, so March goes from 3 to 2. The time of
    // day is dropped here.
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(value.GetDay()),
                      static_cast<wxDateTime::Month>(value.GetMonth() - 1), value.GetYear());
}

// The picker's day at the time of day the document's value had.
COleDateTime FromWxDate(const wxDateTime& date, const COleDateTime& timeOf)
{
    // With 14:30 in the document and 5 March in the picker, the result is 5 March, 14:30.
    return COleDateTime(date.GetYear(), date.GetMonth() + 1, date.GetDay(), timeOf.GetHour(),
                        timeOf.GetMinute(), timeOf.GetSecond());
}

}  // namespace

CWarningPorgnose::CWarningPorgnose(wxWindow* parent, CChartDocument* doc, std::function<void()> saveSettings)
    : wxDialog(parent, wxID_ANY, Text(IDS_FORECAST_DLG_TITLE)), m_pDoc(doc), m_saveSettings(std::move(saveSettings))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxFlexGridSizer(2, wxSize(8, 6));
    wxArrayString ranges;
    // The order matters: the position of an entry in the choice is the mode number 0 to 2 passed
    // to ForecastSettings.
    for (unsigned id : {834u, 812u, 813u})
        ranges.Add(Text(id));
    m_pRange = new wxChoice(this, IDC_RANGE, wxDefaultPosition, wxDefaultSize, ranges);
    const long pickerStyle = wxDP_DROPDOWN | wxDP_SHOWCENTURY;
    m_pFrom = new wxDatePickerCtrl(this, IDC_FROM, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize, pickerStyle);
    m_pTo = new wxDatePickerCtrl(this, IDC_TO, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize, pickerStyle);
    m_pDay = new wxDatePickerCtrl(this, IDC_DAY, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize, pickerStyle);
    m_pActualDay = new wxCheckBox(this, IDC_ACTUAL_DAY, Text(IDS_FORECAST_DLG_TODAY));
    const std::pair<unsigned, wxWindow*> rows[] = {{IDS_FORECAST_DLG_RANGE, m_pRange},
                                                   {IDS_FORECAST_DLG_FROM, m_pFrom},
                                                   {IDS_FORECAST_DLG_TO, m_pTo},
                                                   {IDS_FORECAST_DLG_DAY, m_pDay}};
    for (const auto& [label, control] : rows) {
        left->Add(new wxStaticText(this, wxID_ANY, Text(label)), 0, wxALIGN_CENTER_VERTICAL);
        left->Add(control, 0, wxEXPAND);
    }
    // Fills the label column, so that the check box lands in the second column under the pickers.
    left->AddSpacer(0);
    left->Add(m_pActualDay);
    auto* heading = new wxStaticText(this, wxID_ANY, Text(IDS_FORECAST_DLG_HEADING));
    heading->SetFont(heading->GetFont().Bold());
    auto* leftColumn = new wxBoxSizer(wxVERTICAL);
    leftColumn->Add(heading, 0, wxBOTTOM, 8);
    leftColumn->Add(left);
    // The list keeps a pointer to the dialog's own settings, so both work on the same masks and
    // mode.
    m_pList = new CWarningList(this, IDC_BODIES, &m_settings);
    // Room for 13 rows of 20 pixels plus 4, which makes 264 before scaling.
    m_pList->SetMinSize(FromDIP(wxSize(170, 13 * 20 + 4)));
    columns->Add(leftColumn, 0, wxALL, 10);
    columns->Add(m_pList, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
    top->Add(columns, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(IDS_FORECAST_DLG_CANCEL)), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, IDC_APPLY, Text(IDS_FORECAST_DLG_APPLY)));
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    m_pActualDay->SetValue(PrActualDay != 0);
    LoadDates();
    // A stored mode outside 0 to 2 falls back to the first range, and the next line writes the
    // choice back so that the settings and the control agree.
    m_pRange->SetSelection(m_settings.Mode() >= 0 && m_settings.Mode() <= 2 ? m_settings.Mode() : 0);
    m_settings.SetModeIndex(m_pRange->GetSelection());

    // The handlers are bound after the controls have their first values, so filling them runs none
    // of the handlers.
    m_pRange->Bind(wxEVT_CHOICE, &CWarningPorgnose::OnRangeChanged, this);
    m_pActualDay->Bind(wxEVT_CHECKBOX, &CWarningPorgnose::OnCurrentDate, this);
    m_pFrom->Bind(wxEVT_DATE_CHANGED, &CWarningPorgnose::OnFromChanged, this);
    m_pTo->Bind(wxEVT_DATE_CHANGED, &CWarningPorgnose::OnToChanged, this);
    m_pDay->Bind(wxEVT_DATE_CHANGED, &CWarningPorgnose::OnDayChanged, this);
    Bind(wxEVT_BUTTON, &CWarningPorgnose::OnApply, this, IDC_APPLY);
    Bind(wxEVT_BUTTON, &CWarningPorgnose::OnOK, this, wxID_OK);
    CentreOnParent();
}

void CWarningPorgnose::LoadDates() { ShowDates(ForecastSettings::DatesOf(*m_pDoc)); }

void CWarningPorgnose::ShowDates(const ForecastSettings::Dates& dates)
{
    m_pFrom->SetValue(ToWxDate(dates.from));
    m_pTo->SetValue(ToWxDate(dates.to));
    m_pDay->SetValue(ToWxDate(dates.day));
}

ForecastSettings::Dates CWarningPorgnose::PickerDates() const
{
    return {FromWxDate(m_pFrom->GetValue(), m_pDoc->m_dtPeriodStart),
            FromWxDate(m_pTo->GetValue(), m_pDoc->m_dtPeriodEnd),
            FromWxDate(m_pDay->GetValue(), m_pDoc->m_dtTransitMoment)};
}

void CWarningPorgnose::Apply()
{
    // The masks and dates are stored before the callback runs, so that it finds the new values.
    // The callback may be empty.
    m_settings.StoreMasks();
    ForecastSettings::ApplyDates(*m_pDoc, PickerDates(), m_pRange->GetSelection());
    m_pList->Refresh();
    if (m_saveSettings)
        m_saveSettings();
}

void CWarningPorgnose::OnRangeChanged(wxCommandEvent&)
{
    const int mode = m_pRange->GetSelection();
    m_settings.SetModeIndex(mode);
    // The pickers are read before SetMode changes the document, since their times of day come from
    // it and the user's start and day have to be put back afterwards.
    const ForecastSettings::Dates before = PickerDates();
    ForecastSettings::SetMode(*m_pDoc, mode, COleDateTime::GetCurrentTime());
    m_pTo->SetValue(ToWxDate(m_pDoc->m_dtPeriodEnd));
    // Start and current day keep what the pickers show; the new end stands.
    ForecastSettings::ApplyDates(*m_pDoc, {before.from, m_pDoc->m_dtPeriodEnd, before.day}, mode);
    m_pList->Refresh();
}

void CWarningPorgnose::OnCurrentDate(wxCommandEvent&)
{
    // Ticked, the day picker shows the document's transit moment; unticked, it shows the start of
    // the period.
    PrActualDay = m_pActualDay->GetValue() ? 1 : 0;
    ForecastSettings::SetMode(*m_pDoc, m_pRange->GetSelection(), COleDateTime::GetCurrentTime());
    ShowDates({m_pDoc->m_dtPeriodStart, m_pDoc->m_dtPeriodEnd,
               PrActualDay ? m_pDoc->m_dtTransitMoment : m_pDoc->m_dtPeriodStart});
}

void CWarningPorgnose::OnFromChanged(wxDateEvent&)
{
    const ForecastSettings::Dates dates = PickerDates();
    // Only the new start and the range go in; the end and the day shown come from the result.
    // OnToChanged works the same way from the end.
    ShowDates(ForecastSettings::FromChanged(m_pRange->GetSelection(), dates.from));
}

void CWarningPorgnose::OnToChanged(wxDateEvent&)
{
    const ForecastSettings::Dates dates = PickerDates();
    ShowDates(ForecastSettings::ToChanged(m_pRange->GetSelection(), dates.to));
}

void CWarningPorgnose::OnDayChanged(wxDateEvent&)
{
    const ForecastSettings::Dates dates = PickerDates();
    // The day is fitted to the period the pickers show, not the one in the document.
    m_pDay->SetValue(ToWxDate(ForecastSettings::ClampDay(dates.day, dates.from, dates.to)));
}

void CWarningPorgnose::OnApply(wxCommandEvent&) { Apply(); }

void CWarningPorgnose::OnOK(wxCommandEvent&)
{
    Apply();
    // The event is not skipped, so the dialog's default OK handling does not run and the dialog
    // has to be ended here.
    EndModal(wxID_OK);
}
