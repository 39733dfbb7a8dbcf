/*
 * Runs the dialog that edits a chart document's forecast range, period and current day. The
 * constructor builds the controls and fills them from the document. Typing is only recorded at
 * first; Enter or leaving a field then works out the dependent dates through ForecastSettings and
 * shows all three again, which also makes them the new baseline for spotting edits. Applying
 * settles what is still typed, checks every field and only then writes to the document. Choosing a
 * range or clicking the check box writes to the document at once.
 */
#include "CWarningPorgnose.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CEditDate.h"
#include "CWarningList.h"
#include "ChartDocument.h"
#include "ForecastStringIds.h"
#include "MessageBox.h"
#include "SettingValues.h"
#include "StringTable.h"

namespace {

wxString Text(unsigned id) { return wxString::FromUTF8(LoadKzString(id)); }

// The field's day at the time of day the document's value had; the document's value
// while the field holds no date.
COleDateTime DateOf(const CEditDate& field, const COleDateTime& timeOf)
{
    if (!field.Check().empty())
        return timeOf;
    return COleDateTime(field.GetYear(), field.GetMonth(), field.GetDay(), timeOf.GetHour(),
                        timeOf.GetMinute(), timeOf.GetSecond());
}

CEditDate* DateField(wxWindow* parent, int id, unsigned label)
{
    auto* field = new CEditDate(parent, id);
    std::string name = LoadKzString(label);
    // The name is used in messages, so a label such as "von:" becomes "von".
    if (!name.empty() && name.back() == ':')
        name.pop_back();
    field->SetFieldName(name);
    return field;
}

}  // namespace

CWarningPorgnose::CWarningPorgnose(wxWindow* parent, CChartDocument* doc, std::function<void()> saveSettings)
    : wxDialog(parent, wxID_ANY, Text(IDS_FORECAST_DLG_TITLE)), m_pDoc(doc), m_saveSettings(std::move(saveSettings))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxFlexGridSizer(2, wxSize(8, 6));
    wxArrayString ranges;
    // The position in this list is the mode number handed to m_settings and ForecastSettings, so
    // the order of the entries matters.
    for (unsigned id : {834u, 812u, 813u})
        ranges.Add(Text(id));
    m_pRange = new wxChoice(this, IDC_RANGE, wxDefaultPosition, wxDefaultSize, ranges);
    m_pFrom = DateField(this, IDC_FROM, IDS_FORECAST_DLG_FROM);
    m_pTo = DateField(this, IDC_TO, IDS_FORECAST_DLG_TO);
    m_pDay = DateField(this, IDC_DAY, IDS_FORECAST_DLG_DAY);
    m_pActualDay = new wxCheckBox(this, IDC_ACTUAL_DAY, Text(IDS_FORECAST_DLG_TODAY));
    const std::pair<unsigned, wxWindow*> rows[] = {{IDS_FORECAST_DLG_RANGE, m_pRange},
                                                   {IDS_FORECAST_DLG_FROM, m_pFrom},
                                                   {IDS_FORECAST_DLG_TO, m_pTo},
                                                   {IDS_FORECAST_DLG_DAY, m_pDay}};
    for (const auto& [label, control] : rows) {
        left->Add(new wxStaticText(this, wxID_ANY, Text(label)), 0, wxALIGN_CENTER_VERTICAL);
        left->Add(control, 0, wxEXPAND);
    }
    // Fills the label column of the two-column grid, so that the check box stands under the
    // fields.
    left->AddSpacer(0);
    left->Add(m_pActualDay);
    auto* heading = new wxStaticText(this, wxID_ANY, Text(IDS_FORECAST_DLG_HEADING));
    heading->SetFont(heading->GetFont().Bold());
    auto* leftColumn = new wxBoxSizer(wxVERTICAL);
    leftColumn->Add(heading, 0, wxBOTTOM, 8);
    leftColumn->Add(left);
    // The list gets a pointer to the dialog's own settings, the same object whose mode the range
    // choice switches and whose masks Apply stores.
    m_pList = new CWarningList(this, IDC_BODIES, &m_settings);
    m_pList->SetMinSize(wxSize(FromDIP(170), 13 * m_pList->RowHeight() + 4));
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
    // A stored mode outside 0 to 2 selects the first range, and the next line writes the selection
    // back so that settings and control agree: 5 becomes 0 in both.
    m_pRange->SetSelection(m_settings.Mode() >= 0 && m_settings.Mode() <= 2 ? m_settings.Mode() : 0);
    m_settings.SetModeIndex(m_pRange->GetSelection());
    // Needs the selection made above, because the dates are worked out for the range shown. The
    // handlers are bound only afterwards, so this filling runs none of them.
    LoadDates();

    m_pRange->Bind(wxEVT_CHOICE, &CWarningPorgnose::OnRangeChanged, this);
    m_pActualDay->Bind(wxEVT_CHECKBOX, &CWarningPorgnose::OnCurrentDate, this);
    for (CEditDate* field : {m_pFrom, m_pTo, m_pDay}) {
        Bind(EVT_KZ_DATE_ENTERED, [this, field](wxCommandEvent&) { Couple(field); }, field->GetId());
        field->Bind(wxEVT_TEXT, [this, field](wxCommandEvent& event) {
            event.Skip();
            OnTyped(field);
        });
        // After the field has completed a partly typed date on its own leaving.
        field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            CallAfter([this] { CoupleEdited(); });
        });
    }
    Bind(wxEVT_BUTTON, &CWarningPorgnose::OnApply, this, IDC_APPLY);
    Bind(wxEVT_BUTTON, &CWarningPorgnose::OnOK, this, wxID_OK);
    CentreOnParent();
}

// The document's period as the range shown lists it: "bis:" the last day of its list,
// the current day among its days, also when the period was set for another range.
void CWarningPorgnose::LoadDates()
{
    ShowDates(ForecastSettings::OfRange(m_pRange->GetSelection(), ForecastSettings::DatesOf(*m_pDoc)));
}

// Every change of the three fields by the program goes through here. RememberShown comes last, so
// text events raised by SetDate leave no entry in m_changed and are not taken for typing.
void CWarningPorgnose::ShowDates(const ForecastSettings::Dates& dates)
{
    m_pFrom->SetDate(dates.from);
    m_pTo->SetDate(dates.to);
    m_pDay->SetDate(dates.day);
    RememberShown();
}

void CWarningPorgnose::RememberShown()
{
    m_shown = {m_pFrom->GetValue(), m_pTo->GetValue(), m_pDay->GetValue()};
    m_changed.clear();
}

void CWarningPorgnose::OnTyped(CEditDate* field)
{
    // Each field stands in the list once, at its latest change: typing in from, to and from again
    // leaves to, from.
    m_changed.erase(std::remove(m_changed.begin(), m_changed.end(), field), m_changed.end());
    m_changed.push_back(field);
}

bool CWarningPorgnose::Edited(const CEditDate* field) const
{
    // The indexes follow the order in which RememberShown stores the texts: from, to, day.
    const wxString& shown = field == m_pFrom ? m_shown[0] : field == m_pTo ? m_shown[1] : m_shown[2];
    // A text typed and then restored is no edit, nor is one that holds no complete date.
    return field->GetValue() != shown && field->Check().empty();
}

void CWarningPorgnose::CoupleEdited()
{
    if (!m_changed.empty() && !m_changed.back()->Check().empty())
        return;
    std::vector<ForecastSettings::Field> order;
    // An earlier field left without a date is passed over here; PickerDates supplies the
    // document's value for it, and ShowDates then replaces its text.
    for (CEditDate* field : m_changed)
        if (Edited(field))
            order.push_back(field == m_pFrom ? ForecastSettings::Field::From
                            : field == m_pTo ? ForecastSettings::Field::To
                                             : ForecastSettings::Field::Day);
    if (!order.empty())
        ShowDates(ForecastSettings::CoupleInOrder(m_pRange->GetSelection(), PickerDates(), order));
}

// A new start or end moves the other by the range's length and makes it the current
// day; a new current day stays within the period.
void CWarningPorgnose::Couple(CEditDate* field)
{
    if (!field->Check().empty())
        return;
    const ForecastSettings::Dates dates = PickerDates();
    const int mode = m_pRange->GetSelection();
    // Only the changed date and the range are passed on, so whatever the other two fields held is
    // replaced. A changed day leaves the period alone: with 1 May to 31 May, 10 June becomes 31
    // May.
    if (field == m_pFrom)
        ShowDates(ForecastSettings::FromChanged(mode, dates.from));
    else if (field == m_pTo)
        ShowDates(ForecastSettings::ToChanged(mode, dates.to));
    else
        ShowDates({dates.from, dates.to, ForecastSettings::ClampDay(dates.day, dates.from, dates.to)});
}

ForecastSettings::Dates CWarningPorgnose::PickerDates() const
{
    // The fields hold days only, so each takes its time of day from the matching document value: 5
    // March typed over a moment at 14:30 gives 5 March, 14:30.
    return {DateOf(*m_pFrom, m_pDoc->m_dtPeriodStart), DateOf(*m_pTo, m_pDoc->LastPeriodDay()),
            DateOf(*m_pDay, m_pDoc->m_dtTransitMoment)};
}

bool CWarningPorgnose::Apply()
{
    // A date typed and not yet left counts as left.
    CoupleEdited();
    // All three fields are checked before anything is written, so a refusal leaves document and
    // masks as they were. The first field with a problem ends the check.
    for (const CEditDate* field : {m_pFrom, m_pTo, m_pDay}) {
        if (const std::string problem = field->Check(); !problem.empty()) {
            KzMessageBox(problem, "Kairoscope", MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    m_settings.StoreMasks();
    ForecastSettings::ApplyDates(*m_pDoc, PickerDates(), m_pRange->GetSelection());
    m_pList->Refresh();
    // Saving comes last, when masks and dates have both been taken over; an empty function is
    // allowed and skips it.
    if (m_saveSettings)
        m_saveSettings();
    return true;
}

// A new range starts its new period at once, all three dates shown as OK takes them.
void CWarningPorgnose::OnRangeChanged(wxCommandEvent&)
{
    const int mode = m_pRange->GetSelection();
    // The settings must change mode before the list is refreshed below, since the list draws from
    // them.
    m_settings.SetModeIndex(mode);
    ForecastSettings::SetMode(*m_pDoc, mode, COleDateTime::GetCurrentTime());
    m_bPeriodWritten = true;
    // Read back from the document after SetMode, so dates typed but not yet coupled are dropped.
    ShowDates(ForecastSettings::DatesOf(*m_pDoc));
    ForecastSettings::ApplyDates(*m_pDoc, ForecastSettings::DatesOf(*m_pDoc), mode);
    m_pList->Refresh();
}

void CWarningPorgnose::OnCurrentDate(wxCommandEvent&)
{
    // Set before SetMode starts the new period, and without waiting for Apply.
    PrActualDay = m_pActualDay->GetValue() ? 1 : 0;
    ForecastSettings::SetMode(*m_pDoc, m_pRange->GetSelection(), COleDateTime::GetCurrentTime());
    m_bPeriodWritten = true;
    ShowDates(ForecastSettings::DatesOf(*m_pDoc));
}

void CWarningPorgnose::OnApply(wxCommandEvent&) { Apply(); }

void CWarningPorgnose::OnOK(wxCommandEvent&)
{
    // A refused date keeps the dialog open with the typed texts in place.
    if (Apply())
        EndModal(wxID_OK);
}
