// The data sheet of the chart printouts: the bodies in signs and houses, the houses, the
// aspect table with its legend and the weightings.
#include <algorithm>
#include <cstdio>

#include "AspectTablePlan.h"
#include "CAstroCalc.h"
#include "CHouse.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CPrintRadix.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "PrintoutStrings.h"
#include "StringTable.h"
#include "WeightingCounts.h"

namespace {

// Shared by the titles, the aspect table and the legend, so a change here moves the text of all
// three.
constexpr DWORD kCentred = 0x14;
// Longitudes are compared in whole seconds of arc, of which a circle holds 360 * 3600 = 1,296,000.
constexpr int kFullCircle = 360 * 3600;
// The weightings' title with the gap below it, in half units.
constexpr int kWeightingsTitleHeight = 5;
// The aspect table's glyphs are made smaller down to this fraction of a unit (in
// tenths) to fit a long table above the weightings.
constexpr int kSmallestAspectGlyphs = 5;

bool SameLongitude(int a, int b)
{
    // The remainder of a negative difference is negative or zero in C++, so a full circle is added
    // and the remainder taken again, which gives 0 to 1,295,999. For 0 and 1,296,000 the
    // difference of -1,296,000 ends as 0, and both count as the same point. A difference of a
    // single second already makes them unequal.
    return ((a - b) % kFullCircle + kFullCircle) % kFullCircle == 0;
}

}  // namespace

// Coordinates grow upwards, so a step down the page subtracts. The sheet is planned from both
// ends: the tables use up room from the top, while the height of the weightings, measured before
// they are drawn, limits how far down the aspect table may reach.
void CPrintRadix::PrintDataSheetPage()
{
    // The frame precedes the test for a document, so a page without a chart still gets it. The
    // calls after the test use ChartDoc() without checking it again.
    DrawPageFrame();
    if (!ChartDoc())
        return;
    const int y = PrintPlanetsInSignsAndHouses(Top() - 2 * m_nUnit);
    // The weightings stand 60 units below the page top; a long aspect table pushes them
    // down instead of being drawn over, but never past the page's foot: the table's
    // rows get smaller before that.
    const int lowest = Bottom() + WeightingsHeight();
    // The floor lies one unit above the lowest place for the weightings, which is the gap the next
    // statement takes off again.
    const int end = PrintAspectTable(y - m_nUnit, lowest + m_nUnit);
    // With a unit of 10, Top() at 900 and lowest at 200, a table ending at 280 gives min(300, 270)
    // = 270 and the weightings move down to 270. One ending at 150 would give 140, and the outer
    // max lifts them back to 200.
    PrintWeightings(std::max(lowest, std::min(Top() - 60 * m_nUnit, end - m_nUnit)));
}

// Fills a grid that is measured and thrown away. It goes through the same FillWeightings and the
// same title height as PrintWeightings, so the measured height and the drawn one agree; a row
// added in only one of the two would break that.
int CPrintRadix::WeightingsHeight()
{
    CAdvancedGridCtrl grid;
    FillWeightings(grid, ComputeWeightings(*ChartDoc()));
    return kWeightingsTitleHeight * m_nUnit / 2 + grid.GetFrameHeight(true);
}

// Returns the y one unit below the title. CPrintSolar overrides this to print its own title, and
// the tables then start wherever that version says.
int CPrintRadix::PrintPageHeader(int y)
{
    return y - (DrawTitleRows({PrintoutString(7170), PrintoutString(7171), ChartDoc()->m_pPerson->m_strName}, y,
                              0x6014, 0) +
                m_nUnit);
}

int CPrintRadix::PrintPlanetsInSignsAndHouses(int y)
{
    const CChartDocument& doc = *ChartDoc();
    y = PrintPageHeader(y);
    CAdvancedGridCtrl planets;
    FillPlanetsTable(planets, doc);
    CAdvancedGridCtrl houses;
    FillHousesTable(houses, doc);
    // The planets end on the centre line; names wider than their columns do not push
    // the table off the page.
    DrawGrid(planets, std::max(CentreX() - planets.GetFrameWidth(true), Left() + m_nHalfUnit), y);
    DrawGrid(houses, CentreX() + 10 * m_nUnit, y);
    // The planets grid has 16 rows, and the houses grid 14 or 16 rows of the same heights, so this
    // y lies below both. Changing the row heights of one table calls for the same change in the
    // other.
    return y - planets.GetFrameHeight(true);
}

// Row 0 stays blank, row 1 holds the heading and the bodies start in row 2, so 14 bodies end
// exactly in row 15. Hidden bodies take no row; the rows left over at the foot stay empty and the
// table keeps its height.
void CPrintRadix::FillPlanetsTable(CAdvancedGridCtrl& planets, const CChartDocument& doc)
{
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    const int u = m_nUnit;
    // The columns keep their widths unless a name or degree is wider: then the column
    // grows rather than the text running into the next.
    Prepare(planets, 7, 16, GridFlag::kWidenColumns);
    planets.SetDefaultFont(Face(), u, 400);
    planets.SetAllCellFlags(0x1E14);
    const int planetWidths[] = {u, 5 * u, 6 * u, u, 6 * u, 3 * u, u};
    for (int col = 0; col < 7; ++col)
        planets.SetColWidth(col, planetWidths[col]);
    for (int row = 0; row < 16; ++row)
        planets.SetRowHeight(row, u + u / 4);
    planets.SetRowHeight(1, u + u / 2);
    planets.SetCurCell(0, 1);
    planets.PutCellFlags(0x2009);
    planets.SetCellFont(Face(), u, 400);
    planets.SetText(PrintoutString(7185));
    int row = 2;
    for (int body = 0; body < 14; ++body) {
        if (!doc.m_pLayOut->IsBodyShown(body))
            continue;
        const int sign = calc.GetSign(body);
        // The sign's glyph is a character of the glyph font, counted from 0x50: sign 0 is 'P' and
        // sign 11 is '['. The same offset is used in the houses table.
        PutPlanetRow(planets, row,
                     {doc.m_pPlanet->m_chart1.strGlyph[body], Shade(g_crPlanetColors[body]), LoadKzString(164 + body),
                      CAstroCalc::FormatDMS(calc.GetDegreeInSign(body), FALSE),
                      std::string(1, static_cast<char>(0x50 + sign)), Coloured(g_crSignColors[sign]),
                      LoadKzString(152 + sign), calc.GetHouseOfPlanet(body)});
        ++row;
    }
}

// Also fills the rows of CPrintSynastrie's planets tables, so the seven columns and their order
// have to suit both printouts.
void CPrintRadix::PutPlanetRow(CAdvancedGridCtrl& grid, int row, const PlanetRow& r) const
{
    const int u = m_nUnit;
    const std::string face = Face();
    // SetCurCell comes first because the calls after it name no cell and work on the current one.
    // The face is passed per cell, since a glyph's character shows as a plain letter in the text
    // face.
    auto cell = [&](int col, const std::string& text, const std::string& cellFace, COLORREF colour, bool left) {
        grid.SetCurCell(col, row);
        grid.SetText(text);
        grid.SetCellFont(cellFace, u, 400);
        grid.SetCellTextColor(colour);
        if (left)
            grid.AlignLeft();
    };
    cell(0, r.glyph, kPageGlyphFace, r.glyphColour, false);
    cell(1, r.name, face, 0, true);
    cell(2, r.degrees, face, 0, false);
    cell(3, r.signGlyph, kPageGlyphFace, r.signColour, false);
    cell(4, r.signName, face, 0, true);
    // A negative house leaves the last two columns empty, word and number alike.
    if (r.house >= 0) {
        cell(5, PrintoutString(7186), face, 0, true);
        cell(6, std::to_string(r.house), face, 0, false);
    }
}

void CPrintRadix::FillHousesTable(CAdvancedGridCtrl& houses, const CChartDocument& doc)
{
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    const int u = m_nUnit;
    const char letter = CAstroCalc::GetHouseSystemLetter();
    // With the letters 'E' and 'V' the axes, bodies 14 and 15, get rows of their own below the
    // twelve houses, hence 16 rows instead of 14. 'E' lists body 15 alone and leaves the last row
    // empty.
    const bool axesListed = letter == 'E' || letter == 'V';
    Prepare(houses, 4, axesListed ? 16 : 14, GridFlag::kWidenColumns);
    houses.SetDefaultFont(Face(), u, 400);
    houses.SetAllCellFlags(0x1E04);
    const int houseWidths[] = {u, 5 * u, u, 6 * u};
    for (int col = 0; col < 4; ++col)
        houses.SetColWidth(col, houseWidths[col]);
    for (int r = 0; r < houses.GetRowCount(); ++r)
        houses.SetRowHeight(r, u + u / 4);
    houses.SetRowHeight(1, u + u / 2);
    houses.SetCurCell(0, 1);
    houses.AlignLeft();
    houses.AddCellFlags(CellFlag::kKeepWidth);
    houses.SetText(PrintoutString(7187) + " (" + calc.GetChartHouseSystemName() + ")");
    auto houseRow = [&](int r, const std::string& label, bool glyphLabel, const std::string& degrees, int sign,
                        const std::string& signGlyph) {
        houses.SetCurCell(0, r);
        houses.SetText(label);
        if (glyphLabel)
            houses.SetCellFont(kPageGlyphFace, u, 400);
        houses.SetCurCell(1, r);
        houses.SetText(degrees);
        houses.SetCurCell(2, r);
        houses.SetText(signGlyph);
        houses.SetCellFont(kPageGlyphFace, u, 400);
        houses.SetCellTextColor(Coloured(g_crSignColors[sign]));
        houses.SetCurCell(3, r);
        houses.AlignLeft();
        houses.SetText(doc.m_pZodiak->m_strSignName[sign]);
    };
    const int* longitudes = doc.m_pPlanet->m_chart1.nLongitude;
    // A cusp lying exactly on body 14 or 15 shows that axis's glyph in place of its house number.
    // If cusp 0 equals the longitude of body 14, row 2 reads "=" instead of "1". Body 14 is tested
    // first and wins should both match.
    for (int h = 0; h < 12; ++h) {
        const int cusp = doc.m_pHouse->m_nCusps[h];
        const int sign = calc.GetCuspSign(h);
        const std::string glyph(1, static_cast<char>(0x50 + sign));
        if (SameLongitude(cusp, longitudes[14]))
            houseRow(h + 2, "=", true, calc.GetCuspText(h), sign, glyph);
        else if (SameLongitude(cusp, longitudes[15]))
            houseRow(h + 2, ">", true, calc.GetCuspText(h), sign, glyph);
        else
            houseRow(h + 2, std::to_string(h + 1), false, calc.GetCuspText(h), sign, glyph);
    }
    int r = 14;
    if (axesListed)
        for (int body = 14; body <= 15; ++body)
            if (!(body == 14 && letter == 'E'))
                houseRow(r++, std::string(1, kBodyGlyphs[body]), true, calc.GetPlanetDegreeText(body),
                         calc.GetSign(body), calc.GetSignGlyph(body));
}

// Returns the y below the taller of table and legend. The floor is a wish rather than a promise:
// at the smallest size the table is drawn even if it reaches further down.
int CPrintRadix::PrintAspectTable(int y, int floor)
{
    const CChartDocument& doc = *ChartDoc();
    const int u = m_nUnit;
    DrawTitleRows({LoadKzString(209)}, y, kCentred, GridFlag::kCellLines);
    y -= 2 * u + u;

    // The legend and the table stand side by side within the page; where six blocks are
    // too wide for it, fewer and longer blocks take the entries. A table that would
    // reach below the floor is filled again in smaller glyphs.
    CAdvancedGridCtrl names;
    FillAspectLegend(names, doc);
    CAdvancedGridCtrl table;
    for (int tenths = 10; tenths >= kSmallestAspectGlyphs; --tenths) {
        // With a unit of 20 the glyphs are tried at 20, 18, 16, 14, 12 and 10. Each size starts
        // again with the full number of blocks, because smaller glyphs may let more blocks fit the
        // width.
        const int size = u * tenths / 10;
        for (int blocks = AspectTablePlan::kBlocks; blocks >= 1; --blocks) {
            // The grid keeps the filling of the last try, and that is what gets drawn. If even one
            // block is too wide, the single block stays.
            FillAspectTable(table, AspectTablePlan(doc, blocks), size);
            if (table.GetFrameWidth(true) + names.GetFrameWidth(true) - u <= kPageColumns * u)
                break;
        }
        if (y - table.GetFrameHeight(true) >= floor)
            break;
    }
    // The two frames overlap by one unit. With widths of 400 and 100 and a unit of 10, w is 490:
    // the table runs from -245 to 155 about the centre and the legend from 145 to 245.
    const int w = table.GetFrameWidth(true) + names.GetFrameWidth(true) - u;
    DrawGrid(table, CentreX() - w / 2, y);
    DrawGrid(names, CentreX() + w / 2 - names.GetFrameWidth(true), y);
    return y - std::max(table.GetFrameHeight(true), names.GetFrameHeight(true));
}

namespace {

// The weightings' categories in the order of the weightings list, with the column their
// glyphs stack in, their bar and their label.
struct WeightingColumn {
    int glyphColumn;
    int barColumn;
    // A COLORREF keeps red in its lowest byte, so 0xFF is red, 0xFF00 green, 0xFF0000 blue and
    // 0xFFFF yellow.
    COLORREF colour;
    // Neighbours within a group alternate between rows 20 and 21, which keeps labels wider than
    // their bars apart.
    int labelRow;
    unsigned label;
};
const WeightingColumn kWeightingColumns[kCategoryCount] = {
    {2, 1, 0xFF, 20, 7172},       {4, 3, 0xFF00, 21, 7173},     {6, 5, 0xFF0000, 20, 7174},
    {11, 10, 0xFF, 20, 7175},     {13, 12, 0xFF00, 21, 7176},   {15, 14, 0xFFFF, 20, 7177},
    {17, 16, 0xFF0000, 21, 7178}, {22, 21, 0xFF, 20, 7179},     {24, 23, 0xFF0000, 21, 7180},
    {29, 28, 0xFFFF, 20, 6562},   {31, 30, 0xFF0000, 21, 6563}, {33, 32, 0xFF, 20, 6564},
    {35, 34, 0xFF00, 21, 6565},
};

}  // namespace

int CPrintRadix::PrintWeightings(int y)
{
    const int u = m_nUnit;
    DrawTitleRows({PrintoutString(6561)}, y, kCentred, GridFlag::kCellLines);
    // Multiplying before halving keeps the half unit: a unit of 10 gives 25, where 5 / 2 * 10
    // would give 20.
    y -= kWeightingsTitleHeight * u / 2;
    CAdvancedGridCtrl grid;
    FillWeightings(grid, ComputeWeightings(*ChartDoc()));
    DrawGrid(grid, CentreX() - grid.GetFrameWidth(true) / 2, y);
    return y - grid.GetFrameHeight(true);
}

void CPrintRadix::FillWeightings(CAdvancedGridCtrl& grid, const Weightings& counts)
{
    const int u = m_nUnit;
    Prepare(grid, 38, 22, GridFlag::kCellLines);
    grid.SetDefaultFont(Face(), u, 400);
    grid.SetAllCellFlags(0x100000);
    // Sets the common sizes first; the single rows and columns changed below would be overwritten
    // if this came later.
    grid.SetAllSizes(u + u / 2, u + u / 4);
    grid.SetRowHeight(19, u + u / 2);
    // The group titles stand in this row of height zero, so they add nothing to the height that
    // WeightingsHeight measures.
    grid.SetRowHeight(0, 0);
    grid.SetAllFillColors(0);
    for (int r = 1; r <= 4; ++r)
        grid.SetRowHeight(r, u / 2);
    for (int col : {8, 9, 19, 20, 26, 27})
        grid.SetColWidth(col, u / 2);
    // Each body's glyph stands in the next free row of its column upwards from row 18;
    // the bars are drawn around the glyphs afterwards.
    for (int category = 0; category < kCategoryCount; ++category) {
        const std::string& glyphs = counts.glyphs[category];
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const int body = CAstroCalc::GetBodyOfGlyph(glyphs[i]);
            // The first glyph stands in row 18 and the fourteenth in row 5; further ones climb
            // into the half-height rows 4 to 1, so a column has room for 18.
            grid.SetCurCell(kWeightingColumns[category].glyphColumn, 18 - static_cast<int>(i));
            grid.SetText(std::string(1, glyphs[i]));
            grid.SetCellFont(kPageGlyphFace, u, 400);
            grid.AlignRight();
            // A glyph that belongs to none of the 16 bodies is printed in black instead of reading
            // past the colours.
            grid.SetCellTextColor(body >= 0 && body < 16 ? BodyColour(body) : 0);
        }
    }
    for (int category = 0; category < kCategoryCount; ++category) {
        const WeightingColumn& c = kWeightingColumns[category];
        DrawBar3D(grid, c.barColumn, static_cast<int>(counts.glyphs[category].size()), c.colour);
        grid.SetCellText(c.barColumn, c.labelRow, PrintoutString(c.label));
    }
    const std::pair<int, unsigned> titles[] = {{2, 6566}, {12, 6567}, {21, 6568}, {29, 6569}};
    for (const auto& [col, id] : titles) {
        grid.SetCurCell(col, 0);
        grid.SetText(PrintoutString(id));
        grid.SetCellFont(Face(), m_nFontHeight, 400);
    }
}

// Here u is the glyph size chosen by PrintAspectTable, which may be smaller than m_nUnit.
void CPrintRadix::FillAspectTable(CAdvancedGridCtrl& table, const AspectTablePlan& plan, int u)
{
    // PrintAspectTable fills the same object repeatedly, so each try starts from a new grid and
    // inherits no columns widened by the last one.
    table = CAdvancedGridCtrl();
    Prepare(table, AspectTablePlan::kBlocks * AspectTablePlan::kColumnsPerBlock, plan.RowCount(),
            GridFlag::kWidenColumns | GridFlag::kHeightenRows);
    table.SetDefaultFont(kPageGlyphFace, u, 400);
    table.SetAllCellFlags(kCentred);
    // Sizes start at zero and grow with the texts. The grid has columns for the full number of
    // blocks, and those of blocks a smaller plan does not use take no width.
    table.SetAllSizes(0, 0);
    for (const AspectTableEntry& e : plan.Entries()) {
        const int c = e.block * AspectTablePlan::kColumnsPerBlock;
        table.SetCurCell(c, e.row);
        table.SetText(std::string(1, kBodyGlyphs[e.bodyA]));
        table.SetCellTextColor(Shade(g_crPlanetColors[e.bodyA]));
        table.SetCurCell(c + 1, e.row);
        table.SetText(LoadKzString(617 + e.aspect));
        table.SetCellTextColor(Coloured(g_crAspectColors[e.aspect]));
        table.SetCurCell(c + 2, e.row);
        table.SetText(std::string(1, kBodyGlyphs[e.bodyB]));
        table.SetCellTextColor(Shade(g_crPlanetColors[e.bodyB]));
        table.SetCurCell(c + 3, e.row);
        table.SetText(AspectTablePlan::FormatOrb(e.deviation));
        table.SetCellFont(Face(), u, 400);
        table.AlignLeft();
    }
}

void CPrintRadix::FillAspectLegend(CAdvancedGridCtrl& names, const CChartDocument& doc)
{
    // An aspect's glyph takes its colour when the table holds an entry of it.
    COLORREF legend[11] = {};
    // Only the aspects of the entries matter here, not their blocks, so the plan's default layout
    // will do. Aspects without an entry keep 0, which is black.
    const AspectTablePlan plan(doc);
    for (const AspectTableEntry& e : plan.Entries())
        legend[e.aspect] = Shade(g_crAspectColors[e.aspect]);
    const int u = m_nUnit, fh = m_nFontHeight;
    Prepare(names, 2, 11, 0);
    names.SetDefaultFont(Face(), fh, 400);
    names.SetAllCellFlags(kCentred);
    names.SetColWidth(0, fh);
    names.SetColWidth(1, 6 * fh);
    names.SetAllRowHeights(fh);
    for (int x = 0; x < 11; ++x) {
        // String 617 + x is the aspect's glyph and 606 + x its name, for x from 0 to 10; the row
        // number is the aspect's number.
        names.SetCurCell(0, x);
        names.SetText(LoadKzString(617 + x));
        names.SetCellFont(kPageGlyphFace, fh, 400);
        names.SetCellTextColor(legend[x]);
        names.SetCurCell(1, x);
        names.SetText(LoadKzString(606 + x));
        names.SetCellFont(Face(), u, 400);
        names.AlignLeft();
    }
}
