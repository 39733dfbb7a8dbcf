/*
 * Prints the parts of a solar-return chart that differ from the natal printout: the cover, the
 * title of the data sheet and the block of chart data. Each works out the return moment again from
 * the document and turns it into universal time, so they name the same year. The cover copes with
 * a missing document; the other two need one.
 */
#include "CPrintSolar.h"

#include <cstdio>

#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CPerson.h"
#include "ChartDocument.h"
#include "PrintoutStrings.h"
#include "ReturnMoments.h"
#include "StringTable.h"

namespace {

// The pattern must hold exactly one integer conversion. Text beyond 159 characters is cut off, as
// snprintf keeps the last byte for the terminator.
std::string Format(const std::string& pattern, int value)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern.c_str(), value);
    return text;
}

}  // namespace

void CPrintSolar::PrintCoverPage()
{
    const CChartDocument* doc = ChartDoc();
    DrawPageFrame();
    if (!doc)
        return;
    const CPerson& person = *doc->m_pPerson;
    const MomentRecord universal = ReturnMoments::Universal(*doc, ReturnMoments::Solar(*doc));
    DrawCoverTable({PrintoutString(6570), PrintoutString(7156), Format(PrintoutString(6571), universal.nYear),
                    PrintoutString(7171), person.m_strName, PrintoutString(7157),
                    CDateTime::DateString(person.m_dtBirth), PrintoutString(7158), person.m_prBirth.strPlace,
                    PrintoutString(7159), CDateTime::TimeString(person.m_dtBirth)});
}

int CPrintSolar::PrintPageHeader(int y)
{
    const CChartDocument& doc = *ChartDoc();
    const MomentRecord universal = ReturnMoments::Universal(doc, ReturnMoments::Solar(doc));
    const int height =
        DrawTitleRows({PrintoutString(6505) + "-" + PrintoutString(7170), PrintoutString(7171), doc.m_pPerson->m_strName,
                       PrintoutString(7156) + " " + std::to_string(universal.nYear)},
                      y, 0x6014, 0);
    return y - (height + m_nUnit);
}

void CPrintSolar::PrintChartData()
{
    const CChartDocument& doc = *ChartDoc();
    const MomentRecord universal = ReturnMoments::Universal(doc, ReturnMoments::Solar(doc));
    char caption[160];
    // The pattern must take a string first and the year second.
    std::snprintf(caption, sizeof caption, PrintoutString(6573).c_str(), LoadKzString(131).c_str(), universal.nYear);
    PrintResidenceData(universal, " (GMT)", caption);
}
