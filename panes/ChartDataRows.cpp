/*
 * Turns the chart document into the rows of the chart data page and clicks on them back into
 * factors. Rows lists item-data codes in display order, and Cells decodes one code and lays out
 * its glyphs and texts. For a click, FactorAt finds the spot hit, using the same house text that
 * is drawn, and FactorOf builds the factor. Drawing and clicking share SignOfRow and HouseOfRow,
 * so a click names what the row shows. Nothing is cached: the document's layout and calculation
 * objects are read on each call and must exist.
 */
#include "ChartDataRows.h"

#include <algorithm>
#include <cstdio>

#include "CAstroCalc.h"
#include "CLayOut.h"
#include "CPlanet.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "ColorTables.h"
#include "StringTable.h"

namespace {
constexpr unsigned kTextBodiesHeader = 7119;
constexpr unsigned kTextAxesHeader = 629;
constexpr unsigned kTextHousesHeader = 7187;
constexpr unsigned kTextHouseShort = 6623;  // "H."
constexpr int kAscendant = 14;
constexpr int kMediumCoeli = 15;
constexpr COLORREF kBlack = 0;

std::string BodyGlyph(int body) { return std::string(1, kBodyGlyphs[body]); }
}  // namespace

bool ChartDataRows::Transit() const { return HasMovingChart(m_doc.ChartKind); }

bool ChartDataRows::BodyShown(int body) const
{
    const CLayOut& layout = *m_doc.m_pLayOut;
    // With a moving chart the rows list the second chart's bodies, so its visibility applies there
    // as well as on the partner's list.
    return (m_bPartner || Transit()) ? layout.IsSecondBodyShown(body) : layout.IsBodyShown(body);
}

std::vector<int> ChartDataRows::Rows() const
{
    std::vector<int> rows;
    // Bodies 14 and 15 are the axes and get a section of their own below. With a moving chart the
    // list stops at body 12 and has neither axes nor houses.
    const int n = Transit() ? 13 : 14;
    std::vector<int> bodies;
    for (int b = 0; b < n; ++b)
        if (BodyShown(b))
            bodies.push_back(b);
    // The shown bodies are collected first so that heading and separator disappear together when
    // there are none.
    if (!bodies.empty()) {
        rows.push_back(kRowBodiesHeader);
        for (int b : bodies)
            rows.push_back(kRowBody + b);
        rows.push_back(kRowSeparator);
    }
    if (Transit())
        return rows;
    if (BodyShown(kAscendant) || BodyShown(kMediumCoeli)) {
        rows.push_back(kRowAxesHeader);
        for (int b : {kAscendant, kMediumCoeli})
            if (BodyShown(b))
                rows.push_back(kRowBody + b);
        rows.push_back(kRowSeparator);
    }
    rows.push_back(kRowHousesHeader);
    for (int h = 0; h < 12; ++h)
        rows.push_back(kRowHouse + h);
    return rows;
}

int ChartDataRows::RowOfBody(const std::vector<int>& rows, int body)
{
    if (body < 0)
        return 0;
    auto it = std::find(rows.begin(), rows.end(), kRowBody + body);
    // An empty list also gives 0, so the result is a usable index only when rows has entries.
    return it == rows.end() ? 0 : static_cast<int>(it - rows.begin());
}

std::vector<ChartDataCell> ChartDataRows::Cells(int itemData) const
{
    switch (itemData) {
    case kRowBodiesHeader: return {{5, 1, false, LoadKzString(kTextBodiesHeader), kBlack, true}};
    case kRowAxesHeader: return {{5, 1, false, LoadKzString(kTextAxesHeader), kBlack, true}};
    case kRowHousesHeader: return {{5, 1, false, LoadKzString(kTextHousesHeader), kBlack, true}};
    default: break;
    }
    // The top four bits hold the row type and the low twelve the index: 0x1005 is body 5 and
    // 0x200B the twelfth house. A separator, 0x8000, matches neither test and gets no cells.
    if ((itemData & 0xF000) == kRowBody && (itemData & 0xFFF) < 16)
        return BodyCells(itemData & 0xFFF);
    if ((itemData & 0xF000) == kRowHouse && (itemData & 0xFFF) < 12)
        return HouseCells(itemData & 0xFFF);
    return {};
}

// Picks one of three sources: the second chart's bodies, the person's bodies in a Synastrie, or
// the bodies of any other chart. BodyCells chooses its distance text by the same three cases, so
// both have to change together or the distance and the house number would stop belonging to each
// other.
int ChartDataRows::HouseOfRow(int body) const
{
    const CAstroCalc& calc = *m_doc.m_pAstroCalc;
    if (Transit() || m_bPartner)
        return calc.GetHouse2(body);
    return m_doc.ChartKind == kChartSynastrie ? calc.GetHouse(body) : calc.GetHouseOfPlanet(body, 1);
}

int ChartDataRows::SignOfRow(int body) const
{
    const CAstroCalc& calc = *m_doc.m_pAstroCalc;
    return Transit() || m_bPartner ? calc.GetSign2(body) : calc.GetSign(body);
}

std::vector<ChartDataCell> ChartDataRows::BodyCells(int body) const
{
    if (!BodyShown(body))
        return {};
    const CAstroCalc& calc = *m_doc.m_pAstroCalc;
    const bool second = Transit() || m_bPartner;
    const int sign = SignOfRow(body);
    std::vector<ChartDataCell> cells;
    cells.push_back({5, 0, true, BodyGlyph(body), g_crPlanetColors[body]});
    cells.push_back({40, 2, false, second ? calc.GetPlanetDegreeText2(body) : calc.GetPlanetDegreeText(body), kBlack});
    // A sign index outside 0 to 11 gets no glyph, which also keeps it from indexing the colour
    // table.
    if (sign >= 0 && sign < 12)
        cells.push_back({110, 0, true, second ? calc.GetSignGlyph2(body) : calc.GetSignGlyph(body),
                         g_crSignColors[sign]});
    // Of the rows that Rows lists, only the two axes go without a house text.
    if (body < kAscendant || Transit()) {
        std::string distance;
        if (Transit() || m_bPartner)
            distance = calc.GetHouseDistanceText2(body);
        else if (m_doc.ChartKind == kChartSynastrie)
            distance = calc.GetHouseDistanceText(body);
        else
            distance = calc.GetPlanetHouseDistanceText(body);
        char text[80];
        // snprintf cuts an overlong text at 79 bytes instead of writing past the buffer.
        std::snprintf(text, sizeof text, "%s   %s %d", distance.c_str(), LoadKzString(kTextHouseShort).c_str(),
                      HouseOfRow(body));
        cells.push_back({150, 2, false, text, kBlack});
    }
    return cells;
}

std::vector<ChartDataCell> ChartDataRows::HouseCells(int house) const
{
    const CAstroCalc& calc = *m_doc.m_pAstroCalc;
    std::vector<ChartDataCell> cells;
    cells.push_back({30, 0, false, std::to_string(house + 1), kBlack});
    cells.push_back({55, 0, false, m_bPartner ? calc.GetCuspText2(house) : calc.GetCuspText(house), kBlack});
    // The partner's cusp glyph in the colour of the partner's cusp sign, not the person's.
    const int cuspSign = m_bPartner ? calc.GetCuspSign2(house) : calc.GetCuspSign(house);
    // A cusp sign outside 0 to 11 is drawn in black, so the colour table is not indexed with it.
    cells.push_back({120, 0, true, m_bPartner ? calc.GetCuspSignGlyph2(house) : calc.GetCuspSignGlyph(house),
                     cuspSign >= 0 && cuspSign < 12 ? g_crSignColors[cuspSign] : kBlack});
    int k = 0;
    for (int b = 0; b < 14; ++b) {
        const bool shown = m_bPartner ? m_doc.m_pLayOut->IsSecondBodyShown(b) : m_doc.m_pLayOut->IsBodyShown(b);
        int inHouse;
        if (m_bPartner)
            inHouse = calc.GetHouse(b);
        else
            inHouse = m_doc.ChartKind == kChartSynastrie ? calc.GetHouse2(b) : calc.GetHouseOfPlanet(b, 1);
        // House numbers count from 1 while the row index counts from 0. k advances only for glyphs
        // actually added, so they stand 30 px apart without gaps: the third at x = 210.
        if (shown && inHouse == house + 1)
            cells.push_back({150 + 30 * k++, 0, true, BodyGlyph(b), g_crPlanetColors[b]});
    }
    return cells;
}

ChartDataRows::HouseText ChartDataRows::HouseTextOf(int body) const
{
    const std::vector<ChartDataCell> cells = BodyCells(body);
    // The house text is the fourth cell, after body glyph, degrees and sign glyph. A hidden body
    // or an axis has fewer cells and returns an empty text, which HotSpotsOf turns into no house
    // spot. A cell inserted earlier in BodyCells would shift this index.
    if (cells.size() < 4)
        return {};
    const ChartDataCell& house = cells[3];
    return {house.x, house.text};
}

bool ChartDataRows::HotSpotAt(int x, const HotSpots& spots, RowSpot& spot)
{
    // Both ends are exclusive, so x = 20 already misses the body spot and the default house range
    // of 0 to 0 matches nothing. On a miss spot stays untouched; FactorAt relies on that, having
    // preset it to the body.
    if (x > spots.bodyFrom && x < spots.bodyTo)
        spot = RowSpot::Body;
    else if (x > spots.signFrom && x < spots.signTo)
        spot = RowSpot::Sign;
    else if (x > spots.houseFrom && x < spots.houseTo)
        spot = RowSpot::House;
    else
        return false;
    return true;
}

// A sign or house the chart could not place names no factor of its own: the body's.
ChartFactorCode ChartDataRows::FactorOf(int body, RowSpot spot) const
{
    if (spot == RowSpot::Sign) {
        if (const int sign = SignOfRow(body); sign >= 0 && sign < 12)
            return MakeFactorCode(FactorKindSign, body, sign, 0);
    } else if (spot == RowSpot::House) {
        // Houses enter the code as 1 to 12, signs as 0 to 11.
        if (const int house = HouseOfRow(body); house >= 1 && house <= 12)
            return MakeFactorCode(FactorKindHouse, body, house, 0);
    }
    return body;
}

ChartFactorCode ChartDataChoice::Now(const CChartDocument& doc, int selectedBody, bool partnerShown) const
{
    // A selection that differs from the remembered body wins: with a factor on body 3, selecting 5
    // returns 5, while 3 or -1 keeps following the factor. Without a factor the selection is
    // returned as it is, even -1.
    if (factor == kNoFactor || (selectedBody >= 0 && selectedBody != GetFactorNibble(factor, 0)))
        return selectedBody;
    // Only the kind and body of the old factor are used from here on; its sign or house number is
    // looked up again. A body chosen in sign 4 that now stands in sign 5 therefore returns sign 5.
    const ChartDataRows rows(doc, partner && partnerShown && doc.ChartKind == kChartSynastrie);
    const int body = GetFactorNibble(factor, 0);
    switch (GetFactorKind(factor)) {
    case FactorKindSign: return rows.FactorOf(body, RowSpot::Sign);
    case FactorKindHouse: return rows.FactorOf(body, RowSpot::House);
    default: return body;
    }
}
