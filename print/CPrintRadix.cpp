/*
 * Lays out a chart's cover and its chart page as small grids that are filled, fitted to their
 * room, measured and then drawn. PrintChartPage draws the frame and the graphic first and adds the
 * data block, the position tables and the aspect grid only when chart data is asked for. Names,
 * places and titles go through FitCellText, which shrinks and then wraps them, so fitting has to
 * precede measuring and drawing. Heights grow upwards on the page. The block methods use ChartDoc
 * without a test, so the page methods that call them must check it first.
 */
#include "CPrintRadix.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CPrintChartDocument.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "PrintOptions.h"
#include "PrintoutStrings.h"
#include "StringTable.h"
#include "WeightingCounts.h"
#include "LineWrapper.h"

namespace {

constexpr DWORD kBoxedCentred = 0x1E14;
constexpr const char* kGlyphFace = kPageGlyphFace;
// A text that does not fit shrinks to three fifths of its size at the most, then wraps.
constexpr int kReadableShrink = 60;

// A name typed with line ends or tabs is laid out as one line of words.
std::string OnOneLine(std::string text)
{
    // Each separator becomes one space, so a carriage return with a line feed leaves two.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return text;
}

std::string Number(int value)
{
    return std::to_string(value);
}

}  // namespace

const CChartDocument* CPrintRadix::ChartDoc() const
{
    // A document without a person counts as none, so a caller may use m_pPerson as soon as the
    // result is not null. The other pointers of the document are not covered by this test.
    const CChartDocument* doc = ChartDocumentOf(m_pDoc);
    return doc && doc->m_pPerson ? doc : nullptr;
}

void CPrintRadix::Prepare(CAdvancedGridCtrl& grid, int cols, int rows, DWORD flags) const
{
    grid.SetDC(m_pDC);
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    // TextRoom and FitTextCell subtract this horizontal margin twice to get the width left for
    // text, so they have to change along with it.
    grid.SetMargins(m_nTextMargin, m_nTextMargin / 2);
    grid.SetFrameGap(m_nHalfUnit);
    grid.SetFlags(flags);
}

COLORREF CPrintRadix::Coloured(COLORREF colour) const
{
    return Job().colour ? colour : 0;
}

COLORREF CPrintRadix::Shade(COLORREF colour) const
{
    return Job().colour ? PrintColor(colour) : 0;
}

COLORREF CPrintRadix::BodyColour(int body) const { return Shade(g_crPlanetColors[body]); }

void CPrintRadix::DrawGrid(CAdvancedGridCtrl& grid, int x, int y)
{
    // The origin is set even without a device; only the drawing is left out.
    grid.SetOrigin(x, y);
    if (m_pDC)
        grid.Draw(*m_pDC);
}

int CPrintRadix::DrawTitleRows(std::initializer_list<std::string> rows, int y, DWORD cellFlags, DWORD gridFlags)
{
    CAdvancedGridCtrl grid;
    Prepare(grid, 1, static_cast<int>(rows.size()), gridFlags);
    grid.SetAllCellFlags(cellFlags);
    grid.SetAllSizes(16 * m_nUnit, 2 * m_nUnit);
    grid.SetDefaultFont(Face(), m_nFontHeight, 700);
    int row = 0;
    // A row wider than the page (a long name) gets a smaller font or further lines.
    for (const std::string& text : rows) {
        // The text goes into the cell first, because FitCellText reads it back from there.
        grid.SetCellText(0, row, text);
        FitCellText(grid, 0, row++, m_nFontHeight, 700, TextRoom());
    }
    // The table is 16 units wide, so it starts 8 units left of the middle.
    DrawGrid(grid, CentreX() - 8 * m_nUnit, y);
    // Read after the fitting, so that rows grown by wrapping count in the height.
    return grid.GetHeight();
}

void CPrintRadix::DrawKindTable(const std::string& caption, int y, DWORD cellFlags)
{
    const CChartDocument& doc = *ChartDoc();
    CAdvancedGridCtrl grid;
    Prepare(grid, 1, 2, GridFlag::kWidenColumns);
    if (cellFlags)
        grid.SetAllCellFlags(cellFlags);
    // Zero is only the starting width: with kWidenColumns the column grows to its texts.
    grid.SetColWidth(0, 0);
    grid.SetAllRowHeights(m_nFontHeight);
    grid.SetDefaultFont(Face(), m_nFontHeight, 400);
    grid.SetCellText(0, 0, caption);
    grid.SetCellText(0, 1, doc.m_pAstroCalc->GetChartHouseSystemName());
    DrawGrid(grid, Left() + m_nUnit, y);
}

// CentreX lies 31 units from the left and the middle of the frame 30, so 29 units to either side
// end at unit 60 at the furthest.
int CPrintRadix::TextRoom() const
{
    // 29 units each side of the middle, within the page frame whichever middle a table
    // is centred on.
    return (kPageColumns - 2) * m_nUnit - 2 * m_nTextMargin;
}

int CPrintRadix::FittedHeight(const std::string& text, int height, int weight, int room) const
{
    // The text is measured once at full height, and its width is taken to shrink in proportion.
    // Height 40, width 800 and room 600 give 30; the result never drops below 1.
    const int width = MeasurePageText(PageFont{Face(), -height, weight}, text).cx;
    return width > room ? std::max(1, height * room / width) : height;
}

int CPrintRadix::CoverTitleHeight(const std::string& title) const
{
    return FittedHeight(title, 2 * m_nFontHeight, 700, TextRoom());
}

void CPrintRadix::DrawCoverTable(const std::vector<std::string>& rows)
{
    const int fh = m_nFontHeight;
    CAdvancedGridCtrl grid;
    // The additional last row gets no text, but its height counts in the frame height that places
    // the sign glyph.
    Prepare(grid, 1, static_cast<int>(rows.size()) + 1, GridFlag::kWidenColumns);
    grid.SetAllRowHeights(3 * fh);
    grid.SetDefaultFont(Face(), 2 * fh, 400);
    grid.SetAllCellFlags(kBoxedCentred);
    // The title in bold; every row, a long name or place too, within the page's width.
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        // The weight goes into the fitting as well, since bold and regular text differ in width.
        const int weight = row == 0 ? 700 : 400;
        grid.SetCurCell(0, row);
        grid.SetText(rows[static_cast<size_t>(row)]);
        FitCellText(grid, 0, row, 2 * fh, weight, TextRoom());
    }
    // The width is read after the fitting, because the column widens to its longest text.
    DrawGrid(grid, FrameCentreX() - grid.GetWidth(true) / 2, Top() - 3 * fh);
    DrawCoverSignGlyph(Top() - 3 * fh - grid.GetFrameHeight(true));
}

void CPrintRadix::PrintCoverPage()
{
    const CChartDocument* doc = ChartDoc();
    DrawPageFrame();
    if (!doc)
        return;
    const CPerson& person = *doc->m_pPerson;
    // Captions alternate with the person's values. The title has to stay first, since
    // DrawCoverTable prints row 0 in bold.
    DrawCoverTable({PrintoutString((m_dwOptions & PrintOption::kShortForm) ? 32806 : 32807), PrintoutString(7156),
                    person.m_strName, PrintoutString(7157), CDateTime::DateString(person.m_dtBirth),
                    PrintoutString(7158), person.m_prBirth.strPlace, PrintoutString(7159),
                    CDateTime::TimeString(person.m_dtBirth)});
}

void CPrintRadix::PrintChartPage()
{
    DrawPageFrame();
    DrawChartGraphic();
    // Frame and graphic appear even without a chart document. The calls below dereference it, so
    // this test must stay ahead of them; they are virtual, and a derived printout can replace one
    // block and keep the order.
    if (!(m_dwOptions & PrintOption::kChartData) || !ChartDoc())
        return;
    PrintChartData();
    PrintPositionTable();
    PrintAspectGrid();
}

void CPrintRadix::PrintChartData()
{
    // The birth data is drawn while the argument is evaluated, and the height it returns puts the
    // kind table below it: top 1000, unit 10 and height 30 give y 960.
    DrawKindTable(PrintoutString(7189), Top() - m_nUnit - PrintBirthData(true));
}

int CPrintRadix::PrintBirthData(bool siderealTime)
{
    const CChartDocument& doc = *ChartDoc();
    const CPerson& person = *doc.m_pPerson;

    CAdvancedGridCtrl place, data;
    PrepareDataTable(data, siderealTime ? 3 : 2);
    data.SetCellText(0, 0, FormatGeoLongitude(person.m_prBirth.nLongitude));
    data.SetCellText(1, 0, FormatGeoLatitude(person.m_prBirth.nLatitude));
    data.SetCellText(0, 1, CDateTime::DateString(person.m_dtBirth));
    char time[120];
    // The format from the string table has to take two integers and a text in this order. A result
    // longer than 119 characters is cut.
    std::snprintf(time, sizeof time, PrintoutString(7168).c_str(), person.m_dtBirth.GetHour(),
                  person.m_dtBirth.GetMinute(), person.m_prBirth.strZone.c_str());
    data.SetCellText(1, 1, time);
    if (siderealTime)
        data.SetCellText(0, 2, PrintoutString(7184) + ": " + person.m_strSiderealTime);
    PrepareTextCell(place, person.m_prBirth.strPlace, 400);
    return DrawPlaceBlock(person.m_strName, place, data, 60);
}

void CPrintRadix::PrepareTextCell(CAdvancedGridCtrl& grid, const std::string& text, int weight) const
{
    // Width and height both start at 0 and grow, so the frame closes around the text and its
    // measured size can be used to place neighbours.
    Prepare(grid, 1, 1, GridFlag::kWidenColumns | GridFlag::kHeightenRows);
    grid.SetColWidth(0, 0);
    grid.SetRowHeight(0, 0);
    grid.SetDefaultFont(Face(), m_nFontHeight, weight);
    grid.SetCellText(0, 0, text);
}

void CPrintRadix::PrepareDataTable(CAdvancedGridCtrl& grid, int rows) const
{
    Prepare(grid, 2, rows, GridFlag::kWidenColumns);
    grid.SetAllColWidths(0);
    grid.SetAllRowHeights(m_nUnit);
    grid.SetDefaultFont(Face(), m_nUnit, 400);
}

void CPrintRadix::FitTextCell(CAdvancedGridCtrl& grid, int row, int weight, int room)
{
    // Here room is the outer width of the cell, while FitCellText expects the width of the text
    // alone.
    FitCellText(grid, 0, row, m_nFontHeight, weight, room - 2 * m_nTextMargin);
}

void CPrintRadix::FitCellText(CAdvancedGridCtrl& grid, int col, int row, int height, int weight, int room) const
{
    // The cell has to be filled already. Line ends are removed before measuring, so that the
    // wrapping below alone decides where lines break.
    const std::string text = OnOneLine(grid.GetCellText(col, row));
    grid.SetCurCell(col, row);
    const int fitted = FittedHeight(text, height, weight, room);
    // At height 20 the limit is 12. With a room of 600, a text 1000 wide still fits at 12 on one
    // line; one 1200 wide would need 10 and is wrapped at 12 instead.
    const int readable = std::max(1, height * kReadableShrink / 100);
    if (fitted >= readable) {
        grid.SetText(text);
        grid.SetCellFont(Face(), fitted, weight);
        return;
    }
    const PageFont font{Face(), -readable, weight};
    std::string wrapped;
    // The words are measured in the very font the cell gets below; another size would put the
    // breaks in the wrong places.
    const std::vector<std::string> lines = WrapWords(font, text, room);
    // A space left at a break would push a centred line off the middle.
    for (const std::string& line : lines)
        wrapped += (wrapped.empty() ? "" : "\n") + WithoutTrailingSpaces(line);
    grid.SetText(wrapped);
    grid.SetCellFont(Face(), readable, weight);
    const int lineHeight = MeasurePageText(font, "Ag").cy;
    // The existing height holds the first line and each further one adds to it: row 30, line
    // height 14 and three lines give 58. A row still at 0 counts as the font's height. Fitting a
    // wrapped cell a second time would add the lines again.
    const int rowHeight = grid.GetRowHeight(row);
    grid.SetRowHeight(row, std::max(rowHeight, readable) + static_cast<int>(lines.size() - 1) * lineHeight);
}

int CPrintRadix::DrawBirthBlock(const std::string& name, const std::string& place, CAdvancedGridCtrl& data, bool right)
{
    const int u = m_nUnit, fh = m_nFontHeight;
    CAdvancedGridCtrl names;
    Prepare(names, 1, 2, GridFlag::kWidenColumns);
    names.SetColWidth(0, 0);
    names.SetAllRowHeights(fh);
    // Bold is the default for both rows; the place turns regular through the cell font that
    // FitTextCell sets.
    names.SetDefaultFont(Face(), fh, 700);
    names.SetCellText(0, 0, name);
    names.SetCellText(0, 1, place);
    // Each block keeps to its half of the page; the right one ends at the page's edge.
    const int x = right ? Left() + kPageColumns * u - data.GetFrameWidth(true) : Left() + u;
    // A wide data table may begin left of the middle, and the names then start at the middle
    // instead. With left 0, unit 10, 60 columns and a table 350 wide, x is 250, but the names
    // start at 310 with a room of 290, the same as in the left block.
    const int room = right ? Left() + kPageColumns * u - std::max(x, CentreX()) : CentreX() - u - x;
    FitTextCell(names, 0, 700, room);
    FitTextCell(names, 1, 400, room);
    // Taken after both fittings, since a wrapped name or place pushes the data table down.
    const int namesHeight = names.GetFrameHeight(true);
    DrawGrid(names, right ? std::max(x, CentreX()) : x, Top() - u);
    DrawGrid(data, x, Top() - u - namesHeight);
    return namesHeight + data.GetFrameHeight(true);
}

int CPrintRadix::DrawPlaceBlock(const std::string& name, CAdvancedGridCtrl& place, CAdvancedGridCtrl& data,
                                int rightUnits)
{
    const int u = m_nUnit;
    // The width of the data table fixes this edge, so it must be filled before the call. With left
    // 0, unit 10, 60 units and a table 200 wide, x is 400, which leaves 200 for the place and 380
    // for the name.
    const int x = Left() + rightUnits * u - data.GetFrameWidth(true);
    // The place reaches to the page's right edge at the most, the name to a unit before
    // the place: neither runs over the other or off the page.
    FitTextCell(place, 0, 400, Left() + kPageColumns * u - x);
    CAdvancedGridCtrl line;
    PrepareTextCell(line, name, 700);
    FitTextCell(line, 0, 700, x - u - (Left() + u));
    DrawGrid(line, Left() + u, Top() - u);
    const int placeHeight = place.GetFrameHeight(true);
    DrawGrid(place, x, Top() - u);
    DrawGrid(data, x, Top() - u - placeHeight);
    // The kind table goes under the name, which a long name wraps onto further lines: then
    // half a unit below them, clear of a glyph the device draws taller than the line.
    const int nameHeight = line.GetFrameHeight(true);
    // The height of the data table is not included. A name 45 high beside a place of 20, with a
    // half unit of 5, gives 50; a name on one line normally gives the place's 20.
    return nameHeight > placeHeight ? nameHeight + m_nHalfUnit : placeHeight;
}

void CPrintRadix::PrintPositionTable()
{
    const CChartDocument& doc = *ChartDoc();
    // The tables are set from right to left, and width carries the space already taken, so the
    // order of the calls is fixed. At unit 10, tables 70, 80 and 60 wide start 530, 450 and 390
    // from the left.
    int width = 0;
    PrintBodyTable(doc, width);
    PrintHouseTable(doc, width);
    PrintCountTable(doc, width);
}

void CPrintRadix::PrintBodyTable(const CChartDocument& doc, int& width)
{
    const int u = m_nUnit;
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    CAdvancedGridCtrl grid;
    Prepare(grid, 4, 14, GridFlag::kWidenColumns);
    grid.SetAllRowHeights(u + u / 2);
    const int widths[] = {u, 4 * u, u, u};
    for (int col = 0; col < 4; ++col)
        grid.SetColWidth(col, widths[col]);
    grid.SetDefaultFont(Face(), u, 400);
    int row = 0;
    for (int body = 0; body < 14; ++body) {
        // The row advances only for a shown body, so a hidden one leaves no gap; the unused rows
        // stay empty at the end of the grid.
        if (!doc.m_pLayOut->IsBodyShown(body))
            continue;
        const int sign = calc.GetSign(body);
        grid.SetCurCell(0, row);
        grid.SetText(doc.m_pPlanet->m_chart1.strGlyph[body]);
        grid.SetCellFont(kGlyphFace, u, 400);
        grid.SetCellTextColor(Coloured(g_crPlanetColors[body]));
        grid.SetCurCell(1, row);
        grid.SetText(CAstroCalc::FormatDMS(calc.GetDegreeInSign(body), FALSE));
        grid.SetCurCell(2, row);
        // The signs follow one another in the glyph face from 0x50, so sign 3 is 0x53.
        grid.SetText(std::string(1, static_cast<char>(0x50 + sign)));
        grid.SetCellFont(kGlyphFace, u, 400);
        grid.SetCellTextColor(Coloured(g_crSignColors[sign]));
        grid.SetCurCell(3, row);
        grid.SetText(Number(calc.GetHouseOfPlanet(body)));
        grid.SetCellFont(Face(), u, 400);
        for (int col = 0; col < 4; ++col) {
            grid.SetCurCell(col, row);
            grid.AlignCenter();
        }
        ++row;
    }
    width = grid.GetFrameWidth(true);
    // DrawGrid takes the top edge, so adding the height to the page's bottom makes the table stand
    // on it: bottom 100 and height 210 give a top of 310.
    DrawGrid(grid, Left() + 60 * u - width, Bottom() + grid.GetFrameHeight(true));
}

void CPrintRadix::PrintHouseTable(const CChartDocument& doc, int& width)
{
    const int u = m_nUnit;
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    const char letter = CAstroCalc::GetHouseSystemLetter();
    // The row count comes from GetHouseSystemCode. It has to reach 12 for the cusps, 13 with
    // letter E and 14 with V, because put writes that many rows.
    CAdvancedGridCtrl grid;
    // Columns widen to their texts: a two-digit house number stays clear of its degrees.
    Prepare(grid, 3, CAstroCalc::GetHouseSystemCode(), GridFlag::kWidenColumns);
    grid.SetAllRowHeights(u + u / 2);
    const int widths[] = {u, 4 * u, u};
    for (int col = 0; col < 3; ++col)
        grid.SetColWidth(col, widths[col]);
    grid.SetDefaultFont(Face(), u, 400);
    // These are kept as texts to be compared with the cusp texts, so a match means equality at the
    // printed precision.
    const std::string ascendant = calc.GetPlanetSignDegreeText(14);
    const std::string medium = calc.GetPlanetSignDegreeText(15);
    auto put = [&](int row, const std::string& label, bool glyphLabel, const std::string& degrees, int sign,
                   const std::string& signGlyph) {
        grid.SetCurCell(0, row);
        grid.SetText(label);
        grid.SetCellFont(glyphLabel ? kGlyphFace : Face().c_str(), u, 400);
        grid.SetCurCell(1, row);
        grid.SetText(degrees);
        grid.SetCurCell(2, row);
        grid.SetText(signGlyph);
        grid.SetCellFont(kGlyphFace, u, 400);
        grid.SetCellTextColor(Coloured(g_crSignColors[sign]));
        for (int col = 0; col < 3; ++col) {
            grid.SetCurCell(col, row);
            grid.AlignCenter();
        }
    };
    for (int h = 0; h < 12; ++h) {
        const std::string text = calc.GetCuspText(h);
        const int sign = calc.GetCuspSign(h);
        const std::string glyph(1, CKosmos::GetSignGlyphChar(sign));
        // Houses count from 0 here. The tenth and the first get an axis glyph instead of their
        // number only where the cusp prints the same as body 15 or 14.
        if (h == 9 && text == medium)
            put(h, ">", true, text, sign, glyph);
        else if (h == 0 && text == ascendant)
            put(h, "=", true, text, sign, glyph);
        else
            put(h, Number(h + 1), false, text, sign, glyph);
    }
    int row = 12;
    // With E only body 15 follows the cusps, in row 12; with V bodies 14 and 15 take rows 12 and
    // 13. Other letters add nothing.
    if (letter == 'E' || letter == 'V')
        for (int body = 14; body <= 15; ++body)
            if (!(body == 14 && letter == 'E'))
                put(row++, std::string(1, kBodyGlyphs[body]), true,
                    CAstroCalc::FormatDMS(calc.GetDegreeInSign(body), FALSE), calc.GetSign(body),
                    calc.GetSignGlyph(body));
    const int houseWidth = grid.GetFrameWidth(true);
    DrawGrid(grid, Left() + 60 * u - width - houseWidth, Bottom() + grid.GetFrameHeight(true));
    width += houseWidth;
}

void CPrintRadix::PrintCountTable(const CChartDocument& doc, int width)
{
    const int u = m_nUnit;
    const Weightings counts = ComputeWeightings(doc);
    // Qualities, elements and energies have to stay in this order, because each row takes its
    // caption from the string ids 7172 to 7180.
    const int values[9] = {counts.qualities[0].m_nValue, counts.qualities[1].m_nValue,
                           counts.qualities[2].m_nValue, counts.elements[0].m_nValue,
                           counts.elements[1].m_nValue, counts.elements[2].m_nValue,
                           counts.elements[3].m_nValue, counts.energies[0].m_nValue,
                           counts.energies[1].m_nValue};
    CAdvancedGridCtrl grid;
    Prepare(grid, 2, 9, GridFlag::kWidenColumns);
    grid.SetAllRowHeights(u + u / 2);
    // A gap after the qualities and after the elements.
    grid.SetRowHeight(2, u + u / 2 + u / 2);
    grid.SetRowHeight(6, u + u / 2 + u / 2);
    grid.SetColWidth(0, 5 * u);
    grid.SetColWidth(1, u);
    grid.SetDefaultFont(Face(), u, 400);
    for (int row = 0; row < 9; ++row) {
        grid.SetCellText(0, row, PrintoutString(7172 + row));
        grid.SetCellText(1, row, Number(values[row]));
    }
    const int countWidth = grid.GetFrameWidth(true);
    DrawGrid(grid, Left() + 60 * u - width - countWidth, Bottom() + grid.GetFrameHeight(true));
}

void CPrintRadix::PrintAspectGrid()
{
    const CChartDocument& doc = *ChartDoc();
    const int fh = m_nFontHeight;
    CAdvancedGridCtrl grid;
    Prepare(grid, 17, 16, GridFlag::kCellLines);
    grid.SetDefaultFont(kGlyphFace, fh, 400);
    grid.SetAllCellFlags(kBoxedCentred);
    grid.SetAllSizes(fh, fh);
    // The bodies label the diagonal, and an aspect stands below it, in the column of one body and
    // the row of the other.
    for (int body = 0; body < 16; ++body) {
        grid.SetCurCell(body, body);
        grid.SetText(std::string(1, kBodyGlyphs[body]));
        grid.SetCellTextColor(Coloured(g_crPlanetColors[body]));
    }
    const CAspect& list = *doc.m_pAspect;
    // The count is capped at the size of the list, so no index runs past its arrays.
    for (int k = 0; k < std::min(doc.m_nAspectCount, kAspectListSize); ++k) {
        const int a = list.m_nBodyA[k], b = list.m_nBodyB[k], x = list.m_nAspect[k];
        // A pair is entered only with the smaller body first: 2 and 5 go to column 2, row 5. As a
        // is below b, one test against each end of the range bounds them both.
        if (a >= b || a < 0 || b > 15 || !doc.m_pLayOut->IsAspectShown(x))
            continue;
        grid.SetCurCell(a, b);
        grid.SetText(LoadKzString(617 + x));
        grid.SetCellTextColor(Coloured(g_crAspectColors[x]));
    }
    // The diagonal and everything right of it lose their lines, the seventeenth column in every
    // row, which leaves the ruled triangle of the aspects.
    for (int row = 0; row < 16; ++row)
        for (int col = row; col < 17; ++col) {
            grid.SetCurCell(col, row);
            grid.SetCellLines(0);
        }
    DrawGrid(grid, Left() + m_nUnit, Bottom() + grid.GetFrameHeight(true));
}

void CPrintRadix::PrintResidenceData(const MomentRecord& universal, const std::string& timeSuffix,
                                  const std::string& caption)
{
    const CChartDocument& doc = *ChartDoc();
    const CPerson& person = *doc.m_pPerson;
    const PlaceRecord& residence = person.m_prResidence;

    CAdvancedGridCtrl place, data;
    PrepareDataTable(data, 2);
    data.SetCellText(0, 0, FormatGeoLongitude(residence.nLongitude));
    data.SetCellText(1, 0, FormatGeoLatitude(residence.nLatitude));
    // The date belongs to universal time and may differ from the local one: 00:30 at a place one
    // hour ahead is printed as 23:30 of the day before.
    data.SetCellText(0, 1, CDateTime::DateString(CAstroCalc::MakeDateTime(universal)));
    char time[160];
    std::snprintf(time, sizeof time, PrintoutString(7168).c_str(), universal.nHour, universal.nMinute,
                  timeSuffix.c_str());
    data.SetCellText(1, 1, time);
    PrepareTextCell(place, residence.strPlace, 400);

    // The block ends at unit 54 here, not at 60 as the birth data does. It is drawn first, as its
    // height places the kind table.
    DrawKindTable(caption, Top() - m_nUnit - DrawPlaceBlock(person.m_strName, place, data, 54));
}
