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
    const int fh = m_nFontHeight;
    const MomentRecord universal = ReturnMoments::Universal(*doc, ReturnMoments::Solar(*doc));
    CAdvancedGridCtrl grid;
    Prepare(grid, 1, 12, GridFlag::kWidenColumns);
    grid.SetAllRowHeights(3 * fh);
    grid.SetDefaultFont(Face(), 2 * fh, 400);
    grid.SetAllCellFlags(0x1E14);
    const std::string rows[] = {PrintoutString(6570),
                                PrintoutString(7156),
                                Format(PrintoutString(6571), universal.nYear),
                                PrintoutString(7171),
                                person.m_strName,
                                PrintoutString(7157),
                                CDateTime::DateString(person.m_dtBirth),
                                PrintoutString(7158),
                                person.m_prBirth.strPlace,
                                PrintoutString(7159),
                                CDateTime::TimeString(person.m_dtBirth)};
    for (int row = 0; row < 11; ++row)
        grid.SetCellText(0, row, rows[row]);
    grid.SetCurCell(0, 0);
    grid.SetCellFont(Face(), CoverTitleHeight(rows[0]), 700);
    DrawGrid(grid, CentreX() - grid.GetFrameWidth(true) / 2, Top() - 3 * fh);
    DrawCoverSignGlyph();
}

int CPrintSolar::PrintPageHeader(int y)
{
    const CChartDocument& doc = *ChartDoc();
    const MomentRecord universal = ReturnMoments::Universal(doc, ReturnMoments::Solar(doc));
    DrawTitleRows({PrintoutString(6505) + "-" + PrintoutString(7170), PrintoutString(7171), doc.m_pPerson->m_strName,
                   PrintoutString(7156) + " " + std::to_string(universal.nYear)},
                  y, 0x6014, 0);
    return y - (8 * m_nUnit + m_nUnit);
}

void CPrintSolar::PrintChartData()
{
    const CChartDocument& doc = *ChartDoc();
    const MomentRecord universal = ReturnMoments::Universal(doc, ReturnMoments::Solar(doc));
    char caption[160];
    std::snprintf(caption, sizeof caption, PrintoutString(6573).c_str(), LoadKzString(131).c_str(), universal.nYear);
    PrintResidenceData(universal, " (GMT)", caption);
}
