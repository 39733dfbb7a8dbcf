#pragma once
// The rows of the chart data page's two lists and what a row shows, decided from the
// chart: a heading over the bodies, one row per shown body, the main axes, and the twelve
// houses with cusp and occupants. Also the hot spots of a body row (body glyph, sign
// glyph, house) and the factor a click on a row names.
#include <string>
#include <vector>

#include "ChartFactorCode.h"
#include "KzColor.h"
#include "KzTypes.h"

class CChartDocument;

// Item data of the rows.
constexpr int kRowBodiesHeader = 0x4001;
constexpr int kRowAxesHeader = 0x4002;
constexpr int kRowHousesHeader = 0x4003;
constexpr int kRowBody = 0x1000;   // + body
constexpr int kRowHouse = 0x2000;  // + house index 0..11
constexpr int kRowSeparator = 0x8000;

// The part of a body row that names a factor of its own: the body's glyph, the sign's
// glyph, the house column.
enum class RowSpot { Body = 0, Sign = 1, House = 2 };

// One glyph or text cell of a row, at its x position.
struct ChartDataCell {
    int x = 0;
    int dy = 0;  // below the row's top
    bool glyph = false;
    std::string text;  // UTF-8, or codes of the symbol font when glyph
    COLORREF colour = 0;
    bool bold = false;
};

class ChartDataRows {
public:
    ChartDataRows(const CChartDocument& doc, bool partnerList) : m_doc(doc), m_bPartner(partnerList) {}

    std::vector<int> Rows() const;
    // Index of the row whose item data is the body's row, the first row when the body
    // has none or is -1.
    static int RowOfBody(const std::vector<int>& rows, int body);
    // The cells of a row; houses are the last twelve rows of the list.
    std::vector<ChartDataCell> Cells(int itemData) const;

    // Where on a body row the pointer picks a text, as the row is drawn: the body's glyph,
    // the sign's glyph and the house column (the distance past the cusp and "H. n"), whose
    // end follows the width the row's font gives its text.
    struct HotSpots {
        int bodyFrom = 0, bodyTo = 20;
        int signFrom = 110, signTo = 130;
        int houseFrom = 0, houseTo = 0;  // none on a row without a house
    };
    // measure: the width a text of the row takes in the font it is drawn in.
    template <typename Measure>
    HotSpots HotSpotsOf(int body, Measure measure) const
    {
        HotSpots spots;
        const HouseText house = HouseTextOf(body);
        if (!house.text.empty()) {
            spots.houseFrom = house.x;
            spots.houseTo = house.x + measure(house.text);
        }
        return spots;
    }
    // The spot of a body row at x, or none.
    static bool HotSpotAt(int x, const HotSpots& spots, RowSpot& spot);
    // The factor a click at x (from the row's left edge) on a row names, whichever row
    // was selected before: on a body row the body in the sign its glyph shows, the body in
    // the house its house column shows, and the body itself anywhere else on the row;
    // kNoFactor on headings, separators and house rows.
    template <typename Measure>
    ChartFactorCode FactorAt(int itemData, int x, Measure measure) const
    {
        if ((itemData & 0xF000) != kRowBody || !BodyShown(itemData & 0xFFF))
            return kNoFactor;
        const int body = itemData & 0xFFF;
        RowSpot spot = RowSpot::Body;
        HotSpotAt(x, HotSpotsOf(body, measure), spot);
        return FactorOf(body, spot);
    }
    // The factor of a body row's spot: the body, the body in the sign or in the house the
    // row shows.
    ChartFactorCode FactorOf(int body, RowSpot spot) const;
    // The house and the sign a body row shows.
    int HouseOfRow(int body) const;
    int SignOfRow(int body) const;

private:
    // A body row's house text and where it is drawn.
    struct HouseText {
        int x = 0;
        std::string text;
    };
    HouseText HouseTextOf(int body) const;
    bool Transit() const;
    bool BodyShown(int body) const;
    std::vector<ChartDataCell> BodyCells(int body) const;
    std::vector<ChartDataCell> HouseCells(int house) const;

    const CChartDocument& m_doc;
    bool m_bPartner;
};

// The factor whose text the chart data page shows: the one chosen last on one of its
// lists, followed to the chart as it now stands (another kind, moment or house system):
// the body in the sign or the house its row shows now, on the partner's list while that
// list is the one shown, else on the person's. A body chosen since elsewhere (the chart
// picture, the tree) shows its own text.
struct ChartDataChoice {
    ChartFactorCode factor = kNoFactor;
    bool partner = false;  // chosen on the partner's list

    // selectedBody: the body the document's panes have chosen now, -1 none;
    // partnerShown: the page shows the partner's list (a Synastrie's second tab).
    ChartFactorCode Now(const CChartDocument& doc, int selectedBody, bool partnerShown) const;
};
