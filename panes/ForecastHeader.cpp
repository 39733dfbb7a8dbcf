#include "ForecastHeader.h"

#include <cmath>

#include "CDateTime.h"
#include "ChartNames.h"
#include "FormatText.h"
#include "ForecastStringIds.h"
#include "StringTable.h"

namespace {

// A bar's end on the period's end within a second: the period is a sum of steps.
bool SameMoment(double a, double b) { return std::fabs(a - b) < 0.5 / 86400.0; }

std::string MomentText(const COleDateTime& value)
{
    const bool midnight = value.GetHour() == 0 && value.GetMinute() == 0;
    return midnight ? CDateTime::DateString(value)
                    : CDateTime::DateString(value) + " " + CDateTime::TimeString(value);
}

}  // namespace

COleDateTime ForecastHeader::CellMoment(int cell) const
{
    if (m_nRange == kForecastYear)
        return AddCalendarMonths(m_dtStart, cell);
    return m_dtStart + COleDateTimeSpan(0, cell * m_grid.nHoursPerCell, 0, 0);
}

std::vector<ForecastHeader::Cell> ForecastHeader::Cells(const COleDateTime& transitMoment) const
{
    std::vector<Cell> cells;
    // The cell whose days hold the chart's day: a year's cell runs from its first day to
    // the next cell's, the last one to the list's end, so that every day of a year begun
    // in mid-month has its cell.
    const COleDateTime day = DateOnly(transitMoment);
    const COleDateTime end = DateOnly(m_dtStart) + COleDateTimeSpan(0, m_grid.PeriodHours(), 0, 0);
    for (int c = 0; c < m_grid.Cells(); ++c) {
        Cell cell;
        cell.dtDate = CellMoment(c);
        const COleDateTime next = c + 1 < m_grid.Cells() ? DateOnly(CellMoment(c + 1)) : end;
        if (m_nRange != kForecastDay)
            cell.bHighlighted = DateOnly(cell.dtDate) <= day && day < next;
        cell.strLabel = Label(cell.dtDate);
        cell.strShortLabel = m_nRange == kForecastEightDays ? std::to_string(cell.dtDate.GetDay()) : cell.strLabel;
        cells.push_back(cell);
    }
    return cells;
}

std::string ForecastHeader::Label(const COleDateTime& date) const
{
    switch (m_nRange) {
    case kForecastEightDays: return CDateTime::DateString(date);
    case kForecastMonth: return std::to_string(date.GetDay());
    case kForecastYear: return LoadKzString(IDS_FORECAST_MONTH_JAN + static_cast<unsigned>(date.GetMonth() - 1));
    default: return {};
    }
}

COleDateTime ForecastHeader::LastDay() const
{
    return DateOnly(m_dtStart) + COleDateTimeSpan(0, m_grid.PeriodHours() - 24, 0, 0);
}

double ForecastHeader::CellWidth(int width) const
{
    return m_grid.Cells() > 0 ? (width - kLeftMargin) / static_cast<double>(m_grid.Cells()) : 0.0;
}

int ForecastHeader::CellAt(int x, int y, int width) const
{
    const double cellWidth = CellWidth(width);
    if (y < 0 || y >= kHeight || x < kLeftMargin || cellWidth <= 0.0)
        return -1;
    const int cell = static_cast<int>((x - kLeftMargin) / cellWidth);
    return cell < m_grid.Cells() ? cell : -1;
}

COleDateTime ForecastHeader::ClickMoment(int cell) const
{
    if (m_nRange == kForecastDay || cell < 0 || cell >= m_grid.Cells()) {
        COleDateTime none;
        none.SetStatus(COleDateTime::invalid);
        return none;
    }
    return CellMoment(cell);
}

int ForecastHeader::XOf(const COleDateTime& moment, int width) const
{
    const double days = m_grid.PeriodDays();
    if (days <= 0.0)
        return kLeftMargin;
    const double perDay = (width - kLeftMargin) / days;
    return kLeftMargin + static_cast<int>((moment.Linear() - m_dtStart.Linear()) * perDay);
}

std::string ForecastHeader::Tooltip(const ForecastLines::CLineElement& bar) const
{
    std::string text = FormatText(LoadKzString(IDS_FORECAST_TOOLTIP), GetAspectName(bar.m_nAspect).c_str(),
                                  GetBodyName(bar.m_nBody).c_str(), GetBodyName(bar.m_nSecond).c_str());
    text += SameMoment(bar.m_dtFrom.Linear(), m_dtStart.Linear()) ? "  <-" : "  ";
    // A bar that goes on past the period names the period's last day, as the printed
    // transit list does, and the arrow.
    const bool runsOn = bar.m_bRunsOn || SameMoment(bar.m_dtTo.Linear() - m_dtStart.Linear(), m_grid.PeriodDays());
    if (!runsOn)
        return text + MomentText(bar.m_dtFrom) + " - " + MomentText(bar.m_dtTo);
    return text + MomentText(bar.m_dtFrom) + " - " + CDateTime::DateString(LastDay()) + " ->";
}
