/*
 * Prints a moving chart against a person's radix, with one test of the chart kind switching titles
 * and captions between direction and transit. The Fill methods only build grids, and the Print
 * methods place them. Vertical positions grow upwards, so going down the page means subtracting,
 * and the methods that take a y pass back the y where the next block may start. Apart from the
 * cover, the code uses the document without testing it, so one must be set before these pages are
 * printed.
 */
#include "CPrintTransit.h"

#include <algorithm>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "FormatText.h"
#include "PrintoutStrings.h"
#include "StringTable.h"
#include "TwoChartStrings.h"

namespace {

constexpr DWORD kBoxedCentred = 0x1E14;
constexpr DWORD kCentred = 0x14;
constexpr int kMovingBodies = 13;
constexpr unsigned kTransitName = 133, kLifeYear = 825, kOn = 7250;

}  // namespace

bool CPrintTransit::Directed() const
{
    return ChartDoc()->ChartKind == kChartSekDirektion;
}

std::string CPrintTransit::KindName() const
{
    // The stored index starts at 0 and the printed number at 1, so index 29 prints as 30.
    if (Directed())
        return FormatText("%s  %d %s", LoadKzString(kLifeYear), ChartDoc()->m_nLifeYearIndex + 1, LoadKzString(kOn));
    return LoadKzString(kTransitName);
}

// Every glyph of the moving-chart printout is printed as the device prints colours,
// grey in black and white, the weightings' glyphs too.
COLORREF CPrintTransit::BodyColour(int body) const
{
    return PrintColor(g_crPlanetColors[body]);
}

COLORREF CPrintTransit::SignColour(int sign) const
{
    return PrintColor(g_crSignColors[sign]);
}

std::string CPrintTransit::DegreeText(int chart, int body) const
{
    // One calculator holds both charts: the getters ending in 2 read the moving chart, the plain
    // ones the radix.
    const CAstroCalc& calc = *ChartDoc()->m_pAstroCalc;
    return chart == 0 ? calc.GetPlanetDegreeText(body) : calc.GetPlanetDegreeText2(body);
}

int CPrintTransit::PositionHouse(int chart, int body) const
{
    const CAstroCalc& calc = *ChartDoc()->m_pAstroCalc;
    return chart == 0 ? calc.GetHouseOfPlanet(body) : calc.GetHouse2(body);
}

void CPrintTransit::PrintCoverPage()
{
    DrawPageFrame();
    const CChartDocument* doc = ChartDoc();
    if (!doc)
        return;
    const CPerson& person = *doc->m_pPerson;
    const COleDateTime& moment = doc->m_dtTransitMoment;
    std::vector<CoverRow> rows = BirthCoverRows(person.m_strName, person.m_dtBirth, person.m_prBirth.strPlace);
    rows.push_back(
        {TwoChartString(6576) + " " + CDateTime::DateString(moment) + " " + CDateTime::TimeString(moment), true});
    DrawNamesCover(Directed() ? PrintoutString(32708) : TwoChartString(6575), rows);
}

void CPrintTransit::PrintChartData()
{
    // The birth data goes first because its height decides where the kind table starts.
    const int placeHeight = PrintBirthData(false);
    const COleDateTime& moment = ChartDoc()->m_dtTransitMoment;
    DrawKindTable(KindName() + "   " + CDateTime::DateString(moment) + "  " + CDateTime::TimeString(moment),
                  Top() - m_nUnit - placeHeight);
}

void CPrintTransit::PrintPositionTable()
{
    const int u = m_nUnit;
    // Index 0 draws the radix tables; the two grids below belong to the moving chart.
    PrintPersonTables(0);

    CAdvancedGridCtrl bodies;
    FillBodyTable(bodies, 1, kMovingBodies);
    CAdvancedGridCtrl counts;
    FillCountTable(counts, 1, false);
    // The body table ends 60 units from the left margin and the count table ends where the body
    // table begins. A grid is placed by its top edge, so adding its own height to Bottom() rests
    // it on the page's foot whatever its number of rows.
    const int right = Left() + 60 * u, bw = bodies.GetFrameWidth(true);
    DrawGrid(bodies, right - bw, Bottom() + bodies.GetFrameHeight(true));
    DrawGrid(counts, right - bw - counts.GetFrameWidth(true), Bottom() + counts.GetFrameHeight(true));
}

void CPrintTransit::FillMovingPlanets(CAdvancedGridCtrl& grid)
{
    const CChartDocument& doc = *ChartDoc();
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    const CLayOut& layout = *doc.m_pLayOut;
    const int u = m_nUnit;
    // The grid needs its row count before it is filled, so the shown bodies are counted first.
    // Both loops must use the same test: ten shown bodies give 12 rows, and the last body lands in
    // row 11.
    int shown = 0;
    for (int body = 0; body < kMovingBodies; ++body)
        shown += layout.IsSecondBodyShown(body) ? 1 : 0;
    Prepare(grid, 7, 2 + shown, GridFlag::kWidenColumns);
    grid.SetDefaultFont(Face(), u, 400);
    grid.SetAllCellFlags(kCentred);
    const int widths[] = {u, 5 * u, 6 * u, u, 6 * u, 3 * u, u};
    for (int col = 0; col < 7; ++col)
        grid.SetColWidth(col, widths[col]);
    grid.SetAllRowHeights(u + m_nHalfUnit / 2);
    grid.SetRowHeight(1, u + u / 2);
    const COleDateTime& moment = doc.m_dtTransitMoment;
    std::string caption = FormatText("%s %s %02d.%02d.%04d", TwoChartString(Directed() ? 6581 : 6577),
                                     PrintoutString(7250), moment.GetDay(), moment.GetMonth(), moment.GetYear());
    if (Directed()) {
        std::string kind = KindName();
        // The last two characters are overwritten with blanks, not removed, so the length stays
        // the same. The min covers a name of a single character, which becomes one blank.
        if (!kind.empty()) {
            // The kind name ends in "am", which the date before it already says.
            kind.replace(kind.size() >= 2 ? kind.size() - 2 : 0, 2, std::min<size_t>(kind.size(), 2), ' ');
            caption += ",  " + kind;
        }
    }
    grid.SetCurCell(0, 0);
    grid.PutCellFlags(0x2011);
    grid.SetText(caption);

    int row = 2;
    for (int body = 0; body < kMovingBodies; ++body) {
        if (!layout.IsSecondBodyShown(body))
            continue;
        // Signs count from 0 and pick both glyph and name: sign 3 gives the character 0x53 and
        // string 155. The body names start at 164, right after the twelve sign names.
        const int sign = calc.GetSign2(body);
        // The sign glyphs keep the signs' colours in black and white too.
        PutPlanetRow(grid, row++,
                     {doc.m_pPlanet->m_chart2.strGlyph[body], BodyColour(body), LoadKzString(164 + body),
                      calc.GetPlanetDegreeText2(body), std::string(1, static_cast<char>(0x50 + sign)),
                      g_crSignColors[sign], LoadKzString(152 + sign), calc.GetHouse2(body)});
    }
}

int CPrintTransit::PrintPlanetsInHouses(int y)
{
    const int u = m_nUnit;
    const std::string heading = Directed() ? PrintoutString(32708) : TwoChartString(7124);
    const int y1 =
        y - (DrawTitleRows({heading + " " + PrintoutString(7156) + " " + PersonName()}, y, kCentred, GridFlag::kCellLines) +
             u);
    CAdvancedGridCtrl grid;
    FillMovingPlanets(grid);
    DrawGrid(grid, CentreX() - grid.GetFrameWidth(true) / 2 - m_nHalfUnit / 2, y1);
    return y1 - (grid.GetHeight(true) + u);
}

void CPrintTransit::FillTransitAspectarium(CAdvancedGridCtrl& grid)
{
    const CChartDocument& doc = *ChartDoc();
    const int u = m_nUnit, fh = m_nFontHeight;
    // Columns 1 to 16 stand for the radix bodies and rows 1 to 13 for the moving ones. Column 0
    // and row 14 hold their glyphs, while row 0 and column 17 are there for the captions.
    Prepare(grid, 18, 15, GridFlag::kCellLines);
    grid.SetDefaultFont(kPageGlyphFace, fh, 400);
    grid.SetAllCellFlags(kBoxedCentred);
    grid.SetAllSizes(fh, fh);
    for (int body = 0; body < 16; ++body) {
        const std::string glyph(1, kBodyGlyphs[body]);
        grid.SetCurCell(body + 1, 14);
        grid.SetText(glyph);
        grid.SetCellTextColor(BodyColour(body));
        if (body < kMovingBodies) {
            grid.SetCurCell(0, body + 1);
            grid.SetText(glyph);
            grid.SetCellTextColor(BodyColour(body));
        }
    }
    // The transit kinds' aspect list holds the radix body first and the moving body second.
    const CAspect& list = *doc.m_pAspect;
    // The count is capped at the list's size so that k stays inside its arrays.
    for (int k = 0; k < std::min(doc.m_nAspectCount, kAspectListSize); ++k) {
        const int radix = list.m_nBodyA[k], moving = list.m_nBodyB[k], x = list.m_nAspect[k];
        // These values index colours, strings and cells, so an entry outside the table's ranges is
        // dropped before any of them is used.
        if (radix < 0 || radix > 15 || moving < 0 || moving >= kMovingBodies || x < 0 || x > 10)
            continue;
        if (!doc.m_pLayOut->IsBodyShown(radix) || !doc.m_pLayOut->IsAspectShown(x))
            continue;
        // The shift by one skips the margins: radix body 4 and moving body 2 meet in column 5, row
        // 3.
        grid.SetCurCell(radix + 1, moving + 1);
        grid.SetText(LoadKzString(617 + x));
        grid.SetCellTextColor(PrintColor(g_crAspectColors[x]));
    }
    // Clears the lines of the four margins so that only the inner 16 by 13 field stays boxed. The
    // loop runs to 17 for the columns, and the row test drops the rows 15 to 17 that the grid does
    // not have.
    for (int i = 0; i < 18; ++i)
        for (const auto& [col, row] : {std::pair{i, 0}, std::pair{i, 14}, std::pair{0, i}, std::pair{17, i}})
            if (row < 15) {
                grid.SetCurCell(col, row);
                grid.SetCellLines(0);
            }
    grid.SetRowHeight(0, 0);
    grid.SetCurCell(0, 0);
    grid.SetText(TwoChartString(Directed() ? 6582 : 6579));
    grid.SetCellFont(Face(), u, 400);
    grid.AlignBottom();
    grid.SetCurCell(17, 14);
    grid.SetText(TwoChartString(6580));
    grid.SetCellFont(Face(), u, 400);
    grid.AlignLeft();
}

int CPrintTransit::PrintAspectarium(int y)
{
    const int u = m_nUnit, fh = m_nFontHeight;
    DrawTitleRows({TwoChartString(6578)}, y, kCentred, GridFlag::kCellLines);
    // The table starts a fixed three and a half units below y, 35 for a unit of 10; the title's
    // own height is not used.
    const int y1 = y - (2 * u + u + u / 2);
    CAdvancedGridCtrl table;
    FillTransitAspectarium(table);
    CAdvancedGridCtrl legend;
    FillAspectLegend(legend, 11, 0, 6 * fh);
    // Legend and table overlap by one unit. With a table 300 wide, a legend of 120 and a unit of
    // 10, w is 410: the legend ends 85 left of the centre and the table starts 95 left of it.
    const int w = table.GetFrameWidth(true) + legend.GetFrameWidth(true) - u;
    DrawGrid(legend, CentreX() - w / 2, y1);
    DrawGrid(table, CentreX() + w / 2 - table.GetFrameWidth(true), y1);
    return y1 - (table.GetFrameHeight(true) + u);
}

int CPrintTransit::PrintWeightings(int y)
{
    // The natal weightings chart, counted over the moving bodies in the radix houses.
    return CPrintRadix::PrintWeightings(y);
}
