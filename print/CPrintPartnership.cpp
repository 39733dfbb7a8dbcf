#include "CPrintPartnership.h"

#include <cstdio>

#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CPartner.h"
#include "CPerson.h"
#include "ChartDocument.h"
#include "PrintoutStrings.h"

namespace {

constexpr DWORD kCentredOnTable = 0x201E10;

std::string Joined(unsigned id, const std::string& text)
{
    return PrintoutString(id) + " " + text;
}

}  // namespace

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
    static const PlaceRecord kNoPlace{};
    const CPartner* partner = ChartDoc()->m_pPartner;
    if (!partner)
        return {"", COleDateTime(), &kNoPlace};
    return {partner->m_strName, partner->m_dtBirth, &partner->m_prBirth};
}

void CPrintPartnership::PrintCoverPage()
{
    DrawPageFrame();
    if (!ChartDoc())
        return;
    const int fh = m_nFontHeight;
    CAdvancedGridCtrl title;
    Prepare(title, 1, 1, GridFlag::kWidenColumns);
    title.SetAllRowHeights(3 * fh);
    const std::string coverTitle = PrintoutString(m_captions.coverTitle);
    title.SetDefaultFont(Face(), CoverTitleHeight(coverTitle), 700);
    title.SetAllCellFlags(0x1E14);
    title.SetCellText(0, 0, coverTitle);

    CAdvancedGridCtrl names;
    Prepare(names, 1, 15, GridFlag::kWidenColumns);
    names.SetAllRowHeights(fh * 25 / 8);
    names.SetColWidth(0, 0);
    names.SetDefaultFont(Face(), fh * 15 / 8, 600);
    names.SetAllCellFlags(kCentredOnTable);
    const Birth person = Person(), partner = Partner();
    const std::pair<std::string, bool> rows[] = {
        {PrintoutString(7156), false},
        {person.name, false},
        {Joined(7157, FormatMomentDate(person.moment)), true},
        {Joined(7158, person.place->strPlace), true},
        {Joined(7159, FormatMomentTime(person.moment)), true},
        {PrintoutString(7166), false},
        {partner.name, false},
        {Joined(7157, FormatMomentDate(partner.moment)), true},
        {Joined(7158, partner.place->strPlace), true},
        {Joined(7159, FormatMomentTime(partner.moment)), true},
    };
    for (int row = 0; row < 10; ++row) {
        names.SetCurCell(0, row);
        names.SetText(rows[row].first);
        if (rows[row].second)
            names.AlignLeft();
    }
    // The person's name does not widen the table: a long one stays centred and reaches
    // beyond its sides.
    names.SetCurCell(0, 1);
    names.AddCellFlags(CellFlag::kKeepWidth);

    const int titleHeight = title.GetFrameHeight(true);
    DrawGrid(title, CentreX() - title.GetFrameWidth(true) / 2, Top() - 3 * fh);
    DrawGrid(names, CentreX() - names.GetFrameWidth(true) / 2, Top() - 3 * fh - titleHeight);
    DrawCoverSignGlyph();
}

int CPrintPartnership::PrintPageHeader(int y)
{
    const Birth person = Person(), partner = Partner();
    DrawTitleRows({PrintoutString(m_captions.headerWord) + "-" + PrintoutString(7170), PrintoutString(7171),
                   person.name + " " + PrintoutString(7166) + " " + partner.name, ""},
                  y, 0x6014, 0);
    return y - (8 * m_nUnit + m_nUnit);
}

void CPrintPartnership::PrintBirthTables(const Birth& birth, bool right, int& height)
{
    const int u = m_nUnit, fh = m_nFontHeight;
    CAdvancedGridCtrl name;
    Prepare(name, 1, 2, GridFlag::kWidenColumns);
    name.SetColWidth(0, 0);
    name.SetAllRowHeights(fh);
    name.SetDefaultFont(Face(), fh, 700);
    name.SetCellText(0, 0, birth.name);
    name.SetCurCell(0, 1);
    name.SetText(birth.place->strPlace);
    name.SetCellFont(Face(), fh, 400);

    CAdvancedGridCtrl data;
    Prepare(data, 2, 2, GridFlag::kWidenColumns);
    data.SetAllColWidths(0);
    data.SetAllRowHeights(u);
    data.SetDefaultFont(Face(), u, 400);
    data.SetCellText(0, 0, FormatGeoLongitude(birth.place->nLongitude));
    data.SetCellText(1, 0, FormatGeoLatitude(birth.place->nLatitude));
    data.SetCellText(0, 1, FormatMomentDate(birth.moment));
    char time[160];
    std::snprintf(time, sizeof time, PrintoutString(7168).c_str(), birth.moment.GetHour(), birth.moment.GetMinute(),
                  birth.place->strZone.c_str());
    data.SetCellText(1, 1, time);

    const int x = right ? Left() + 60 * u - data.GetFrameWidth(true) : Left() + u;
    const int nameHeight = name.GetFrameHeight(true);
    DrawGrid(name, x, Top() - u);
    DrawGrid(data, x, Top() - u - nameHeight);
    height = nameHeight + data.GetFrameHeight(true);
}

void CPrintPartnership::PrintChartData()
{
    int height = 0;
    PrintBirthTables(Person(), false, height);
    // The caption stands below the partner's block, whose height it follows.
    PrintBirthTables(Partner(), true, height);
    DrawKindTable(PrintoutString(m_captions.dataCaption), Top() - m_nUnit - height, CellFlag::kLeft);
}
