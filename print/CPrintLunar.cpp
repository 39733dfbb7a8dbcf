/*
 * Prints the page header and data block of a lunar return, both from the one moment kept in
 * m_lunarMoment. BeginLayout takes that moment anew for each layout, and the header shows its
 * month and year, while the data block converts it to universal time first.
 */
#include "CPrintLunar.h"

#include <cstdio>

#include "CPerson.h"
#include "ChartDocument.h"
#include "PrintoutStrings.h"
#include "ReturnMoments.h"
#include "StringTable.h"

bool CPrintLunar::BeginLayout()
{
    const bool laidOut = CPrint::BeginLayout();
    if (const CChartDocument* doc = ChartDoc())
        m_lunarMoment = ReturnMoments::Lunar(*doc);
    return laidOut;
}

// Needs a chart document when no moment is held yet. The reference leads to the member itself, so
// a later BeginLayout changes what it shows.
const MomentRecord& CPrintLunar::LunarMoment()
{
    // Pages drawn without a layout before them take the return when first asked.
    if (!m_lunarMoment)
        m_lunarMoment = ReturnMoments::Lunar(*ChartDoc());
    return *m_lunarMoment;
}

int CPrintLunar::PrintPageHeader(int y)
{
    const CChartDocument& doc = *ChartDoc();
    const MomentRecord& moment = LunarMoment();
    char last[80];
    std::snprintf(last, sizeof last, "%s %s %04d", PrintoutString(7156).c_str(),
                  ReturnMoments::MonthAbbreviation(moment.nMonth).c_str(), moment.nYear);
    const int height = DrawTitleRows(
        {PrintoutString(6517) + "-" + PrintoutString(7170), PrintoutString(7171), doc.m_pPerson->m_strName, last}, y,
        0x6014, 0);
    // Heights count downwards from y, so the next content starts one unit below the title rows.
    return y - (height + m_nUnit);
}

void CPrintLunar::PrintChartData()
{
    const CChartDocument& doc = *ChartDoc();
    const MomentRecord universal = ReturnMoments::Universal(doc, LunarMoment());
    char caption[160];
    // The format string must take two texts and then a whole number, in this order.
    std::snprintf(caption, sizeof caption, PrintoutString(6574).c_str(), LoadKzString(132).c_str(),
                  ReturnMoments::MonthAbbreviation(universal.nMonth).c_str(), universal.nYear);
    PrintResidenceData(universal, "(GMT)", caption);
}
