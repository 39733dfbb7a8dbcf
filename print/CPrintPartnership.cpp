/*
 * Prints the cover, page header and data block of printouts about two people, with the wording of
 * the kind taken from m_captions. Person and Partner bring the two records of the document into
 * the same Birth form, so the same code draws both. A Birth only points to its place, so the
 * document must outlive it.
 */
#include "CPrintPartnership.h"

#include <algorithm>
#include <cstdio>

#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CPartner.h"
#include "CPerson.h"
#include "ChartDocument.h"
#include "PrintoutStrings.h"

std::string CPrintPartnership::FormatMomentDate(const COleDateTime& moment)
{
    return CDateTime::DateString(moment);
}

std::string CPrintPartnership::FormatMomentTime(const COleDateTime& moment)
{
    return CDateTime::TimeString(moment);
}

CPrintPartnership::Birth CPrintPartnership::Person() const
{
    const CPerson& person = *ChartDoc()->m_pPerson;
    return {person.m_strName, person.m_dtBirth, &person.m_prBirth};
}

CPrintPartnership::Birth CPrintPartnership::Partner() const
{
    // The empty place is static because the returned Birth keeps its address. Without a partner
    // the pages still get a usable record, with an empty name.
    static const PlaceRecord kNoPlace{};
    const CPartner* partner = ChartDoc()->m_pPartner;
    if (!partner)
        return {"", COleDateTime(), &kNoPlace};
    return {partner->m_strName, partner->m_dtBirth, &partner->m_prBirth};
}

void CPrintPartnership::PrintCoverPage()
{
    DrawPageFrame();
    // The frame is drawn even without a document, but Person and Partner read the document
    // unchecked, so the test must come before them.
    if (!ChartDoc())
        return;
    const Birth person = Person(), partner = Partner();
    std::vector<CoverRow> rows = BirthCoverRows(person.name, person.moment, person.place->strPlace);
    std::vector<CoverRow> other = BirthCoverRows(partner.name, partner.moment, partner.place->strPlace);
    // Both blocks start with the same heading row; the partner's is replaced here. Five rows each
    // make ten, within the fifteen that DrawNamesCover prints.
    other.front().text = PrintoutString(7166);
    rows.insert(rows.end(), other.begin(), other.end());
    DrawNamesCover(PrintoutString(m_captions.coverTitle), rows);
}

int CPrintPartnership::PrintPageHeader(int y)
{
    const Birth person = Person(), partner = Partner();
    const int height = DrawTitleRows({PrintoutString(m_captions.headerWord) + "-" + PrintoutString(7170),
                                      PrintoutString(7171), person.name + " " + PrintoutString(7166) + " " + partner.name,
                                      ""},
                                     y, 0x6014, 0);
    return y - (height + m_nUnit);
}

// Draws one person's block, with the coordinates in the first row of the table and date and time
// in the second, and hands its height back through the last parameter.
void CPrintPartnership::PrintBirthTables(const Birth& birth, bool right, int& height)
{
    const int u = m_nUnit;
    CAdvancedGridCtrl data;
    Prepare(data, 2, 2, GridFlag::kWidenColumns);
    data.SetAllColWidths(0);
    data.SetAllRowHeights(u);
    data.SetDefaultFont(Face(), u, 400);
    data.SetCellText(0, 0, FormatGeoLongitude(birth.place->nLongitude));
    data.SetCellText(1, 0, FormatGeoLatitude(birth.place->nLatitude));
    data.SetCellText(0, 1, FormatMomentDate(birth.moment));
    char time[160];
    // The format string must take two whole numbers and then a text; a result longer than 159
    // characters is cut.
    std::snprintf(time, sizeof time, PrintoutString(7168).c_str(), birth.moment.GetHour(), birth.moment.GetMinute(),
                  birth.place->strZone.c_str());
    data.SetCellText(1, 1, time);
    height = DrawBirthBlock(birth.name, birth.place->strPlace, data, right);
}

void CPrintPartnership::PrintChartData()
{
    // The caption stands below the taller of the two blocks (a long name wraps).
    int personHeight = 0, partnerHeight = 0;
    PrintBirthTables(Person(), false, personHeight);
    PrintBirthTables(Partner(), true, partnerHeight);
    // With a unit of 10 and blocks of 40 and 55, the caption stands 65 below Top().
    DrawKindTable(PrintoutString(m_captions.dataCaption), Top() - m_nUnit - std::max(personHeight, partnerHeight),
                  CellFlag::kLeft);
}
