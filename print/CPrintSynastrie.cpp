/*
 * Prints a comparison of two charts, the person's and the partner's: a cover, a chart page with
 * birth data and position tables, and a data sheet with planets in houses, aspect grid and
 * weightings. The fill methods take a chart index, where 0 reads the person's values and 1 the
 * partner's, mostly through getters ending in 2. On the data sheet each section returns the y at
 * which the next one starts. The page methods test for a document before calling the helpers,
 * which rely on it.
 */
#include "CPrintSynastrie.h"

#include <algorithm>
#include <cstdio>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "FormatText.h"
#include "PrintOptions.h"
#include "PrintoutStrings.h"
#include "StringTable.h"
#include "TwoChartStrings.h"
#include "WeightingCounts.h"

namespace {

constexpr DWORD kBoxedCentred = 0x1E14;
constexpr DWORD kCentred = 0x14;
constexpr DWORD kLeftTop = 0x2009;
constexpr DWORD kUnsized = 0x6000;

// The weightings' groups: the sign flag, and per chart the bar's column and colour; the
// glyphs stack in the column after the bar's first.
struct WeightingGroup {
    // Tested as a bit against the flags of a body's sign, so one body counts in several groups.
    int flag;
    // Index 0 is the person's bar and index 1 the partner's.
    int bar[2];
    COLORREF colour[2];
    unsigned label;
};
// The partner's bar starts two columns after the person's and has half its brightness, 127 for
// 255. In the first group the person's bar starts in column 1 with glyphs in column 2, the
// partner's in column 3 with glyphs in column 4. PrintWeightings relies on nine entries here.
const WeightingGroup kGroups[] = {
    {kSignCardinal, {1, 3}, {KzRgb(255, 0, 0), KzRgb(127, 0, 0)}, 7172},
    {kSignFixed, {7, 9}, {KzRgb(0, 255, 0), KzRgb(0, 127, 0)}, 7173},
    {kSignMutable, {13, 15}, {KzRgb(0, 0, 255), KzRgb(0, 0, 127)}, 7174},
    {kSignFire, {20, 22}, {KzRgb(255, 0, 0), KzRgb(127, 0, 0)}, 7175},
    {kSignEarth, {26, 28}, {KzRgb(0, 255, 0), KzRgb(0, 127, 0)}, 7176},
    {kSignAir, {32, 34}, {KzRgb(255, 255, 0), KzRgb(127, 127, 0)}, 7177},
    {kSignWater, {38, 40}, {KzRgb(0, 0, 255), KzRgb(0, 0, 127)}, 7178},
    {kSignMale, {45, 47}, {KzRgb(255, 0, 0), KzRgb(127, 0, 0)}, 7179},
    {kSignFemale, {51, 53}, {KzRgb(0, 0, 255), KzRgb(0, 0, 127)}, 7180},
};

// Units the weightings take below the aspectarium: title, bars and labels.
constexpr int kWeightingsHeight = 25;

// The count table's rows: the sign flag each row counts.
const int kCountFlags[9] = {kSignCardinal, kSignFixed, kSignMutable, kSignFire, kSignEarth,
                            kSignAir,      kSignWater, kSignMale,    kSignFemale};

}  // namespace

std::string CPrintSynastrie::PersonName() const
{
    return ChartDoc()->m_pPerson->m_strName;
}

// Without a partner the name is empty, so captions and tables can be filled without a test of
// their own.
std::string CPrintSynastrie::PartnerName() const
{
    const CPartner* partner = ChartDoc()->m_pPartner;
    return partner ? partner->m_strName : std::string();
}

COLORREF CPrintSynastrie::SignColour(int sign) const
{
    return Shade(g_crSignColors[sign]);
}

// FillBodyTable takes its house numbers from here, while FillPlanetsInHouses calls the getters
// directly; a change here does not reach the data sheet.
int CPrintSynastrie::PositionHouse(int chart, int body) const
{
    const CAstroCalc& calc = *ChartDoc()->m_pAstroCalc;
    return chart == 0 ? calc.GetHouse(body) : calc.GetHouse2(body);
}

void CPrintSynastrie::PrintCoverPage()
{
    DrawPageFrame();
    const CChartDocument* doc = ChartDoc();
    if (!doc)
        return;
    const CPerson& person = *doc->m_pPerson;
    std::vector<CoverRow> rows = BirthCoverRows(person.m_strName, person.m_dtBirth, person.m_prBirth.strPlace);
    if (const CPartner* partner = doc->m_pPartner) {
        // The first row is rewritten below, so BirthCoverRows has to return at least one. Without
        // a partner the cover shows the person's rows alone.
        std::vector<CoverRow> other = BirthCoverRows(partner->m_strName, partner->m_dtBirth, partner->m_prBirth.strPlace);
        // "und" stands where the partner's rows repeat "für".
        other.front().text = PrintoutString(7166);
        rows.insert(rows.end(), other.begin(), other.end());
    }
    DrawNamesCover(TwoChartString(6588), rows);
}

void CPrintSynastrie::PrintChartPage()
{
    DrawPageFrame();
    DrawChartGraphic();
    // The graphic is drawn whatever the options say; the birth data and tables need both the
    // option and a document.
    if (!(m_dwOptions & PrintOption::kChartData) || !ChartDoc())
        return;
    PrintChartData();
    PrintPositionTable();
}

// Draws one person's block and hands its height back through the last parameter, which
// PrintChartData needs to place the table below. With no partner the second block is still drawn,
// from an empty name, a default place and a default date.
void CPrintSynastrie::PrintBirthBlock(int chart, bool right, int& height)
{
    const CChartDocument& doc = *ChartDoc();
    const int u = m_nUnit;
    static const PlaceRecord kNoPlace{};
    const CPartner* partner = doc.m_pPartner;
    const bool person = chart == 0;
    const std::string name = person ? PersonName() : PartnerName();
    const PlaceRecord& place = person ? doc.m_pPerson->m_prBirth : (partner ? partner->m_prBirth : kNoPlace);
    const COleDateTime birth = person ? doc.m_pPerson->m_dtBirth : (partner ? partner->m_dtBirth : COleDateTime());

    CAdvancedGridCtrl data;
    Prepare(data, 2, 3, GridFlag::kWidenColumns);
    // Widths start at zero and the columns grow to their texts, so the block is no wider than its
    // data.
    data.SetAllColWidths(0);
    data.SetAllRowHeights(u);
    data.SetDefaultFont(Face(), u, 400);
    data.SetCellText(0, 0, FormatGeoLongitude(place.nLongitude));
    data.SetCellText(1, 0, FormatGeoLatitude(place.nLatitude));
    data.SetCellText(0, 1, CDateTime::DateString(birth));
    char time[160];
    // The pattern must take two integers and a string, in this order; text beyond 159 characters
    // is cut off.
    std::snprintf(time, sizeof time, PrintoutString(7168).c_str(), birth.GetHour(), birth.GetMinute(),
                  place.strZone.c_str());
    data.SetCellText(1, 1, time);
    data.SetCellText(0, 2, TwoChartString(person ? 6593 : 6594));
    height = DrawBirthBlock(name, place.strPlace, data, right);
}

void CPrintSynastrie::PrintChartData()
{
    // The kind table goes below the taller of the two blocks (a long name wraps).
    int personHeight = 0, partnerHeight = 0;
    PrintBirthBlock(0, false, personHeight);
    PrintBirthBlock(1, true, partnerHeight);
    // With a unit of 10, Top() at 700 and heights of 60 and 80, the kind table starts at 700 - 10
    // - 80 = 610.
    DrawKindTable(LoadKzString(135), Top() - m_nUnit - std::max(personHeight, partnerHeight), CellFlag::kLeft);
}

// Counts bodies by the qualities of their signs. A sign carrying kSignCardinal, kSignFire and
// kSignMale adds one to rows 0, 3 and 7. With shownOnly false the hidden bodies among the 16 count
// as well.
void CPrintSynastrie::FillCountTable(CAdvancedGridCtrl& grid, int chart, bool shownOnly)
{
    const int u = m_nUnit;
    const CAstroCalc& calc = *ChartDoc()->m_pAstroCalc;
    const CLayOut& layout = *ChartDoc()->m_pLayOut;
    int counts[9] = {};
    for (int body = 0; body < 16; ++body) {
        if (shownOnly && !(chart == 0 ? layout.IsBodyShown(body) : layout.IsSecondBodyShown(body)))
            continue;
        const int flags = GetSignQualityFlags(chart == 0 ? calc.GetSign(body) : calc.GetSign2(body));
        for (int row = 0; row < 9; ++row)
            if (flags & kCountFlags[row])
                ++counts[row];
    }
    Prepare(grid, 2, 9, 0);
    grid.SetAllRowHeights(u + u / 2);
    // Rows 2 and 6 are half a unit higher than the others, which sets the groups of three, four
    // and two rows apart.
    grid.SetRowHeight(2, u + u / 2 + u / 2);
    grid.SetRowHeight(6, u + u / 2 + u / 2);
    grid.SetColWidth(0, 5 * u);
    grid.SetColWidth(1, u);
    grid.SetDefaultFont(Face(), u, 400);
    for (int row = 0; row < 9; ++row) {
        // The labels are numbered in the order of kCountFlags, so reordering that table would put
        // counts beside the wrong words.
        grid.SetCellText(0, row, PrintoutString(7172 + row));
        grid.SetCellText(1, row, std::to_string(counts[row]));
    }
}

// Sets three tables side by side at the foot of the page: bodies, houses and counts. They are
// filled before any is drawn, because each one's place depends on the widths of those before it.
void CPrintSynastrie::PrintPersonTables(int chart)
{
    const CAstroCalc& calc = *ChartDoc()->m_pAstroCalc;
    const int u = m_nUnit;
    const bool first = chart == 0;
    const std::string glyphFace = kPageGlyphFace;

    CAdvancedGridCtrl bodies;
    // Fourteen leaves out bodies 14 and 15, the axes, which appear in the houses table instead.
    FillBodyTable(bodies, chart, 14);

    const char letter = CAstroCalc::GetHouseSystemLetter();
    CAdvancedGridCtrl houses;
    // The moving-chart printouts leave out the separate rows for the axes.
    const bool axesListed = !MovingChart() && (letter == 'E' || letter == 'V');
    Prepare(houses, 3, axesListed ? CAstroCalc::GetHouseSystemCode() : 12, 0);
    houses.SetAllRowHeights(u + u / 2);
    const int houseWidths[] = {u, 4 * u, u};
    for (int col = 0; col < 3; ++col)
        houses.SetColWidth(col, houseWidths[col]);
    houses.SetDefaultFont(Face(), u, 400);
    // Writes one row of the houses table. The label's face is set in either case, since it is a
    // glyph for an axis and a plain number otherwise.
    auto put = [&](int r, const std::string& label, bool glyphLabel, const std::string& degrees,
                   const std::string& signGlyph, COLORREF colour) {
        houses.SetCurCell(0, r);
        houses.SetText(label);
        houses.SetCellFont(glyphLabel ? glyphFace : Face(), u, 400);
        houses.SetCellText(1, r, degrees);
        houses.SetCurCell(2, r);
        houses.SetText(signGlyph);
        houses.SetCellFont(glyphFace, u, 400);
        houses.SetCellTextColor(colour);
        for (int col = 0; col < 3; ++col) {
            houses.SetCurCell(col, r);
            houses.AlignCenter();
        }
    };
    // Axes are recognised by comparing printed texts, not longitudes, so the cusp and planet
    // getters have to format alike. Two positions that print the same count as equal.
    const std::string ascendant = first ? calc.GetPlanetSignDegreeText(14) : calc.GetPlanetSignDegreeText2(14);
    const std::string medium = first ? calc.GetPlanetSignDegreeText(15) : calc.GetPlanetSignDegreeText2(15);
    for (int h = 0; h < 12; ++h) {
        const std::string text = first ? calc.GetCuspText(h) : calc.GetCuspText2(h);
        const int sign = first ? calc.GetCuspSign(h) : calc.GetCuspSign2(h);
        const std::string glyph(1, CKosmos::GetSignGlyphChar(sign));
        // Only the tenth cusp is compared with body 15 and only the first with body 14; the other
        // cusps show their numbers even when their texts match an axis.
        if (h == 9 && text == medium)
            put(h, ">", true, text, glyph, SignColour(sign));
        else if (h == 0 && text == ascendant)
            put(h, "=", true, text, glyph, SignColour(sign));
        else
            put(h, std::to_string(h + 1), false, text, glyph, SignColour(sign));
    }
    // The axes follow the twelve houses. For 'E' body 14 is skipped and body 15 takes row 12; for
    // 'V' they take rows 12 and 13.
    int r = 12;
    if (axesListed)
        for (int body = 14; body <= 15; ++body)
            if (!(body == 14 && letter == 'E')) {
                const int sign = first ? calc.GetSign(body) : calc.GetSign2(body);
                put(r++, std::string(1, kBodyGlyphs[body]), true,
                    first ? calc.GetPlanetDegreeText(body) : calc.GetPlanetDegreeText2(body),
                    first ? calc.GetSignGlyph(body) : calc.GetSignGlyph2(body), Coloured(g_crSignColors[sign]));
            }

    CAdvancedGridCtrl counts;
    FillCountTable(counts, chart, !MovingChart());

    const int bw = bodies.GetFrameWidth(true), hw = houses.GetFrameWidth(true), cw = counts.GetFrameWidth(true);
    if (first) {
        // Each table's top is the foot of the page plus its own height, so tables of different
        // heights stand on one line.
        DrawGrid(bodies, Left() + u, Bottom() + bodies.GetFrameHeight(true));
        DrawGrid(houses, Left() + u + bw, Bottom() + houses.GetFrameHeight(true));
        DrawGrid(counts, Left() + u + bw + hw, Bottom() + counts.GetFrameHeight(true));
    } else {
        // The partner's tables mirror the person's from the right edge, 60 units from the left.
        // With a unit of 10, Left() at 0 and widths of 70, 60 and 60, the person's tables start at
        // 10, 80 and 140 and the partner's at 530, 470 and 410.
        const int right = Left() + 60 * u;
        DrawGrid(bodies, right - bw, Bottom() + bodies.GetFrameHeight(true));
        DrawGrid(houses, right - bw - hw, Bottom() + houses.GetFrameHeight(true));
        DrawGrid(counts, right - bw - hw - cw, Bottom() + counts.GetFrameHeight(true));
    }
}

// Supplies the degrees for both FillBodyTable and the listed bodies of FillPlanetsInHouses. The
// partner's value is formatted here from the degree within the sign.
std::string CPrintSynastrie::DegreeText(int chart, int body) const
{
    const CAstroCalc& calc = *ChartDoc()->m_pAstroCalc;
    return chart == 0 ? calc.GetPlanetDegreeText(body) : CAstroCalc::FormatDMS(calc.GetDegreeInSign2(body), FALSE);
}

// The grid has bodyCount rows however many bodies are shown. Hidden ones are skipped without a
// gap, so the empty rows gather at the end and the table's height does not depend on the layout.
void CPrintSynastrie::FillBodyTable(CAdvancedGridCtrl& bodies, int chart, int bodyCount)
{
    const CChartDocument& doc = *ChartDoc();
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    const CLayOut& layout = *doc.m_pLayOut;
    const int u = m_nUnit;
    const bool first = chart == 0;
    const std::string glyphFace = kPageGlyphFace;
    Prepare(bodies, 4, bodyCount, 0);
    bodies.SetAllRowHeights(u + u / 2);
    const int bodyWidths[] = {u, 4 * u, u, u};
    for (int col = 0; col < 4; ++col)
        bodies.SetColWidth(col, bodyWidths[col]);
    bodies.SetDefaultFont(Face(), u, 400);
    int row = 0;
    for (int body = 0; body < bodyCount; ++body) {
        if (!(first ? layout.IsBodyShown(body) : layout.IsSecondBodyShown(body)))
            continue;
        const int sign = first ? calc.GetSign(body) : calc.GetSign2(body);
        const auto& glyphs = first ? doc.m_pPlanet->m_chart1.strGlyph : doc.m_pPlanet->m_chart2.strGlyph;
        bodies.SetCurCell(0, row);
        bodies.SetText(glyphs[body]);
        bodies.SetCellFont(glyphFace, u, 400);
        bodies.SetCellTextColor(BodyColour(body));
        bodies.SetCellText(1, row, DegreeText(chart, body));
        bodies.SetCurCell(2, row);
        bodies.SetText(std::string(1, CKosmos::GetSignGlyphChar(sign)));
        bodies.SetCellFont(glyphFace, u, 400);
        bodies.SetCellTextColor(SignColour(sign));
        bodies.SetCurCell(3, row);
        bodies.SetText(std::to_string(PositionHouse(chart, body)));
        bodies.SetCellFont(Face(), u, 400);
        for (int col = 0; col < 4; ++col) {
            bodies.SetCurCell(col, row);
            bodies.AlignCenter();
        }
        ++row;
    }
}

void CPrintSynastrie::PrintPositionTable()
{
    PrintPersonTables(0);
    PrintPersonTables(1);
}

void CPrintSynastrie::PrintDataSheetPage()
{
    DrawPageFrame();
    if (!ChartDoc())
        return;
    int y = Top() - 2 * m_nUnit;
    y = PrintPlanetsInHouses(y);
    // This has to run before the weightings: it sizes its cells from the y it receives so that
    // room for them remains below.
    y = PrintAspectarium(y);
    PrintWeightings(y);
}

int CPrintSynastrie::DrawSectionTitle(const std::string& title, int y)
{
    DrawTitleRows({title}, y, kCentred, GridFlag::kCellLines);
    // The step down is a fixed three units, whatever height the title was drawn with.
    return y - (2 * m_nUnit + m_nUnit);
}

void CPrintSynastrie::FillPlanetsInHouses(CAdvancedGridCtrl& grid, int chart, bool narrow)
{
    const CChartDocument& doc = *ChartDoc();
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    const CLayOut& layout = *doc.m_pLayOut;
    const int u = m_nUnit;
    const bool first = chart == 0;
    const char letter = CAstroCalc::GetHouseSystemLetter();
    const bool axesListed = letter == 'E' || letter == 'V';
    // Bodies 14 and 15 are included when the layout shows them, and may then appear again among
    // the axes below.
    std::vector<int> listed;
    for (int body = 0; body < 16; ++body)
        if (first ? layout.IsBodyShown(body) : layout.IsSecondBodyShown(body))
            listed.push_back(body);
    // 'V' adds both axes and 'E' only body 15. With 16 listed bodies and 'V' the grid needs 3 + 16
    // + 2 = 21 rows, more than its minimum of 19.
    std::vector<int> axes;
    if (axesListed)
        for (int body = 14; body <= 15; ++body)
            if (!(body == 14 && letter == 'E'))
                axes.push_back(body);
    // Three heading rows and one row for every listed body: a table never has fewer rows
    // than its bodies, so none is written over another.
    const int rows = std::max(axesListed ? 19 : 18, 3 + static_cast<int>(listed.size() + axes.size()));
    // A name or degree wider than its column widens it rather than running into the next.
    Prepare(grid, 7, rows, GridFlag::kWidenColumns);
    // Halving the margin beside the texts lets the widened columns come out narrower;
    // PrintPlanetsInHouses asks for this when the pair does not fit.
    if (narrow)
        grid.SetMarginX(m_nTextMargin / 2);
    grid.SetDefaultFont(Face(), u, 400);
    grid.SetAllCellFlags(kCentred);
    // Narrow columns that the texts widen: two tables of every body side by side still
    // fit the page.
    const int widths[] = {u, 4 * u, 4 * u, u, 4 * u, 2 * u, u};
    for (int col = 0; col < 7; ++col)
        grid.SetColWidth(col, widths[col]);
    grid.SetAllRowHeights(u);
    // The first caption's line keeps its descenders above the second caption.
    grid.SetRowHeight(0, u + u / 4);
    grid.SetRowHeight(1, u + u / 2);
    // The first caption names the chart's own person, the second the other one, so the names swap
    // between the two tables.
    const std::string own = first ? PersonName() : PartnerName();
    const std::string other = first ? PartnerName() : PersonName();
    grid.SetCurCell(0, 0);
    grid.PutCellFlags(kLeftTop);
    grid.SetText(TwoChartString(7121) + " " + own);
    grid.SetCurCell(0, 1);
    grid.PutCellFlags(kLeftTop);
    grid.SetText(FormatText(TwoChartString(6590).c_str(), other));
    // The two tables stand side by side: a caption keeps to its half of the page.
    const int half = (kPageColumns - 1) * u / 2 - m_nHalfUnit;
    for (int row = 0; row < 2; ++row) {
        grid.SetCurCell(0, row);
        // The caption is read back from the grid to be measured, so its text has to be set before
        // this loop. Margins on both sides are taken off the room.
        grid.SetCellFont(Face(), FittedHeight(grid.GetCellText(0, row), u, 400, half - 2 * m_nTextMargin), 400);
    }

    // Rows 0 and 1 hold the captions and row 2 stays empty.
    int row = 3;
    for (int body : listed) {
        const int sign = first ? calc.GetSign(body) : calc.GetSign2(body);
        const auto& glyphs = first ? doc.m_pPlanet->m_chart1.strGlyph : doc.m_pPlanet->m_chart2.strGlyph;
        PutPlanetRow(grid, row++,
                     {glyphs[body], BodyColour(body), LoadKzString(164 + body), DegreeText(chart, body),
                      std::string(1, CKosmos::GetSignGlyphChar(sign)), SignColour(sign), LoadKzString(152 + sign),
                      first ? calc.GetHouse(body) : calc.GetHouse2(body)});
    }
    for (int body : axes) {
        const int sign = first ? calc.GetSign(body) : calc.GetSign2(body);
        // The house is left out of the braces, so it takes the default that PlanetRow gives it.
        // PutPlanetRow prints no house for a negative one.
        PutPlanetRow(grid, row++,
                     {std::string(1, kBodyGlyphs[body]), 0, LoadKzString(164 + body),
                      first ? calc.GetPlanetDegreeText(body) : calc.GetPlanetDegreeText2(body),
                      first ? calc.GetSignGlyph(body) : calc.GetSignGlyph2(body), Coloured(g_crSignColors[sign]),
                      doc.m_pZodiak->m_strSignName[sign]});
    }
}

int CPrintSynastrie::PrintPlanetsInHouses(int y)
{
    const int u = m_nUnit;
    const int y1 = y - (DrawTitleRows({TwoChartString(7120) + "-" + PrintoutString(7170), PrintoutString(7171),
                                       PersonName() + " " + PrintoutString(7166) + " " + PartnerName()},
                                      y, kCentred, GridFlag::kCellLines) +
                        u);
    CAdvancedGridCtrl person, partner;
    FillPlanetsInHouses(person, 0);
    FillPlanetsInHouses(partner, 1);
    // Side by side a unit apart about the centre line; where widened columns would push
    // the pair over an edge of the frame, it moves inwards, and where the pair is wider
    // than the frame its columns keep less room beside their texts.
    if (person.GetWidth(true) + u + partner.GetWidth(true) > 60 * u - 2 * m_nHalfUnit) {
        // Both tables are filled again from new grids, since columns already widened with the full
        // margin would otherwise carry over.
        FillPlanetsInHouses(person = CAdvancedGridCtrl(), 0, true);
        FillPlanetsInHouses(partner = CAdvancedGridCtrl(), 1, true);
    }
    const int pair = person.GetWidth(true) + u + partner.GetWidth(true);
    // With a unit of 10, a half unit of 5, Left() at 0 and the centre at 300, widths of 250 and
    // 320 make a pair of 580. Centring asks for x = 45, the right edge allows 600 - 5 - 580 = 15,
    // so x is 15. The outer max keeps x at 5 or more and comes last, so the left edge wins.
    const int x = std::max(std::min(CentreX() - person.GetWidth(true) - u / 2, Left() + 60 * u - m_nHalfUnit - pair),
                           Left() + m_nHalfUnit);
    DrawGrid(person, x, y1);
    DrawGrid(partner, x + person.GetWidth(true) + u, y1);
    return y1 - (std::max(person.GetHeight(true), partner.GetHeight(true)) + u);
}

// Builds an 18 by 18 grid with the bodies' glyphs along the foot and down the left side. An entry
// of bodies a and b goes to column a + 1 and row b + 1, so 3 and 5 meet in column 4, row 6.
void CPrintSynastrie::FillAspectarium(CAdvancedGridCtrl& grid, int cell)
{
    const CChartDocument& doc = *ChartDoc();
    const int fh = m_nFontHeight;
    // A cell size of zero or less stands for the font height.
    if (cell <= 0)
        cell = fh;
    Prepare(grid, 18, 18, GridFlag::kCellLines);
    grid.SetDefaultFont(kPageGlyphFace, cell, 400);
    grid.SetAllCellFlags(kBoxedCentred);
    grid.SetAllSizes(cell, cell);
    for (int body = 0; body < 16; ++body) {
        const std::string glyph(1, kBodyGlyphs[body]);
        grid.SetCurCell(body + 1, 17);
        grid.SetText(glyph);
        grid.SetCellTextColor(BodyColour(body));
        grid.SetCurCell(0, body + 1);
        grid.SetText(glyph);
        grid.SetCellTextColor(BodyColour(body));
    }
    const CAspect& list = *doc.m_pAspect;
    // The count is capped at the size of the list's arrays, so a larger count cannot read past
    // their end.
    for (int k = 0; k < std::min(doc.m_nAspectCount, kAspectListSize); ++k) {
        const int a = list.m_nBodyA[k], b = list.m_nBodyB[k], x = list.m_nAspect[k];
        // These numbers index the 16 bodies, the 11 aspect colours and the grid's cells; an entry
        // outside those ranges is skipped.
        if (a < 0 || a > 15 || b < 0 || b > 15 || x < 0 || x > 10)
            continue;
        if (!doc.m_pLayOut->IsBodyShown(a) || !doc.m_pLayOut->IsAspectShown(x))
            continue;
        grid.SetCurCell(a + 1, b + 1);
        grid.SetText(LoadKzString(617 + x));
        grid.SetCellTextColor(Shade(g_crAspectColors[x]));
    }
    grid.SetCurCell(1, 0);
    grid.SetText(PartnerName());
    // The partner's name starts in column 1 and may run across the 17 columns to the right edge,
    // less the margins.
    grid.SetCellFont(Face(), FittedHeight(PartnerName(), fh, 400, 17 * cell - 2 * m_nTextMargin), 400);
    grid.AlignLeft();
    grid.SetCurCell(17, 17);
    grid.SetText(PersonName());
    grid.SetCellFont(Face(), fh, 400);
    grid.AlignLeft();
    grid.AlignTop();
    // Removes the lines of the outer ring, which holds the glyphs and names, so that the ruled
    // field is the inner 16 by 16 cells. The corners are visited twice, which changes nothing.
    for (int i = 0; i < 18; ++i)
        for (const auto& [col, row] : {std::pair{i, 0}, std::pair{i, 17}, std::pair{0, i}, std::pair{17, i}}) {
            grid.SetCurCell(col, row);
            grid.SetCellLines(0);
        }
}

// The parameter first is the row of the first aspect, so rows must be at least first + 11.
// PrintAspectarium passes 18 and 1, which puts the aspects in rows 1 to 11 beside the grid.
void CPrintSynastrie::FillAspectLegend(CAdvancedGridCtrl& legend, int rows, int first, int nameWidth)
{
    const int u = m_nUnit, fh = m_nFontHeight;
    Prepare(legend, 2, rows, 0);
    legend.SetDefaultFont(kPageGlyphFace, fh, 400);
    legend.SetAllCellFlags(kCentred);
    legend.SetColWidth(0, fh);
    legend.SetColWidth(1, nameWidth);
    legend.SetAllRowHeights(fh);
    for (int x = 0; x < 11; ++x) {
        legend.SetCurCell(0, first + x);
        legend.SetText(LoadKzString(617 + x));
        // The moving-chart printouts keep the aspects' colours in black and white too.
        legend.SetCellTextColor(MovingChart() ? g_crAspectColors[x] : Coloured(g_crAspectColors[x]));
        legend.SetCurCell(1, first + x);
        legend.SetText(LoadKzString(606 + x));
        legend.SetCellFont(Face(), u, 400);
        legend.AlignLeft();
    }
}

int CPrintSynastrie::PrintAspectarium(int y)
{
    const int u = m_nUnit, fh = m_nFontHeight;
    const int y1 = DrawSectionTitle(TwoChartString(6578), y);
    // The weightings below need their room on the same page: where many shown bodies
    // make the planets tables long, the aspectarium's cells get smaller (down to a unit).
    const int room = y1 - u - kWeightingsHeight * u - Bottom();
    CAdvancedGridCtrl table;
    // With a unit of 10, a font height of 15, y1 at 480 and Bottom() at 0, the room is 480 - 10 -
    // 250 = 220 and 220 / 18 gives cells of 12. A room of 400 is held at 15 and one of 100 at 10.
    // std::clamp requires that the font height is not below the unit.
    FillAspectarium(table, std::clamp(room / 18, u, fh));
    CAdvancedGridCtrl legend;
    FillAspectLegend(legend, 18, 1, 8 * fh);
    // The total width includes a gap of four units between grid and legend.
    const int w = table.GetFrameWidth(true) + legend.GetFrameWidth(true) + 4 * u;
    // The person's name under the legend, from the table's last column to the legend's
    // right end.
    table.SetCurCell(17, 17);
    // FillAspectarium set this name at full font height; the room for it is known only now that
    // the legend has its width.
    table.SetCellFont(Face(),
                      FittedHeight(PersonName(), fh, 400,
                                   table.GetColWidth(17) + 4 * u + legend.GetFrameWidth(true) - 2 * m_nTextMargin),
                      400);
    DrawGrid(legend, CentreX() + w / 2 - legend.GetFrameWidth(true), y1);
    DrawGrid(table, CentreX() - w / 2, y1);
    return y1 - (table.GetFrameHeight(true) + u);
}

// Draws the bars of both charts into one grid, so that the person's and the partner's bar of a
// group stand next to each other, and returns the y below it.
int CPrintSynastrie::PrintWeightings(int y)
{
    const CChartDocument& doc = *ChartDoc();
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    const CLayOut& layout = *doc.m_pLayOut;
    const int u = m_nUnit;
    DrawTitleRows({PrintoutString(6561)}, y, kCentred, GridFlag::kCellLines);
    const int y1 = y - 2 * u;
    CAdvancedGridCtrl grid;
    // For an even unit the rows add up to 19.5 units: 1 for row 0, 2 for the four half rows, 14
    // for rows 5 to 18, 1.5 for row 19 and 1 for row 20. With the title's two units that makes
    // 21.5 of the 25 that PrintAspectarium sets aside.
    Prepare(grid, 57, 21, GridFlag::kCellLines);
    grid.SetDefaultFont(Face(), u, 400);
    grid.SetAllCellFlags(CellFlag::kLinesInFillColour);
    grid.SetAllSizes(u, u);
    grid.SetAllFillColors(0);
    grid.SetRowHeight(19, u + u / 2);
    for (int r = 1; r <= 4; ++r)
        grid.SetRowHeight(r, u / 2);
    for (int chart = 0; chart < 2; ++chart) {
        // The counters start afresh for each chart, since each chart has bars of its own.
        int stacked[9] = {};
        for (int body = 0; body < 16; ++body) {
            if (!(chart == 0 ? layout.IsBodyShown(body) : layout.IsSecondBodyShown(body)))
                continue;
            const int flags = GetSignQualityFlags(chart == 0 ? calc.GetSign(body) : calc.GetSign2(body));
            for (int g = 0; g < 9; ++g) {
                if (!(flags & kGroups[g].flag))
                    continue;
                // Glyphs pile up from row 18. Should the 16 bodies share one group, the last would
                // stand in row 18 - 15 = 3.
                grid.SetCurCell(kGroups[g].bar[chart] + 1, 18 - stacked[g]);
                grid.SetText(std::string(1, kBodyGlyphs[body]));
                grid.SetCellFont(kPageGlyphFace, u, 400);
                grid.AlignRight();
                grid.SetCellTextColor(BodyColour(body));
                ++stacked[g];
            }
        }
        // The bars follow once the glyphs are stacked, because a bar's height is the final count
        // of its group.
        for (int g = 0; g < 9; ++g)
            DrawBar3D(grid, kGroups[g].bar[chart], stacked[g], kGroups[g].colour[chart]);
    }
    for (const WeightingGroup& g : kGroups)
        grid.SetCellText(g.bar[0], 20, PrintoutString(g.label));
    // "links: ..." and "rechts: ..." share the title row, each within half of it.
    const int half = grid.GetWidth(true) / 2 - 2 * m_nTextMargin;
    const std::string left = FormatText(TwoChartString(6591).c_str(), PersonName());
    const std::string right = FormatText(TwoChartString(6592).c_str(), PartnerName());
    grid.SetCurCell(1, 0);
    grid.PutCellFlags(kUnsized);
    grid.SetText(left);
    grid.SetCellFont(Face(), FittedHeight(left, u, 400, half), 400);
    // Asks how many columns the left caption covers, so it must follow that caption's text and
    // font while its cell is still current. A span of 20 puts the right caption in column 21; the
    // minimum of 1 keeps it out of the left caption's cell.
    const int span = std::max(grid.GetSpanColumns(true), 1);
    grid.SetCurCell(1 + span, 0);
    grid.PutCellFlags(kUnsized);
    grid.SetText(right);
    grid.SetCellFont(Face(), FittedHeight(right, u, 400, half), 400);
    DrawGrid(grid, CentreX() - grid.GetFrameWidth(true) / 2, y1);
    return y1 - grid.GetFrameHeight(true);
}
