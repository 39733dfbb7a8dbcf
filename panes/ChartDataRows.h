#pragma once
// The rows of the chart data page's two lists and what a row shows, decided from the
// chart: a heading over the bodies, one row per shown body, the main axes, and the twelve
// houses with cusp and occupants. Also the hot spots of the selected row (body glyph, sign
// glyph, house) and the text code a click there chooses.
#include <string>
#include <vector>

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

// Where the mouse rests on the selected row decides which text a click shows.
enum class HoverMode { Body = 0, Sign = 1, House = 2 };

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
    // the sign's glyph and the house ("H. n"). The house stands behind the distance text,
    // so its place follows the width the row's font gives that text.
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
            spots.houseFrom = house.x + measure(house.text.substr(0, house.labelAt));
            spots.houseTo = house.x + measure(house.text);
        }
        return spots;
    }
    // The hover mode the pointer at x sets on the selected row, or none.
    static bool HotSpotAt(int x, const HotSpots& spots, HoverMode& mode);
    // The text code of a body row clicked in a hover mode: the body; 0x1000 + sign;
    // 0x2000 + house number shown in the row.
    int TextCode(int body, HoverMode mode) const;
    // The house a body row shows.
    int HouseOfRow(int body) const;

private:
    // A body row's house text, where it is drawn and where its "H." begins.
    struct HouseText {
        int x = 0;
        std::string text;
        size_t labelAt = 0;
    };
    HouseText HouseTextOf(int body) const;
    bool Transit() const;
    bool BodyShown(int body) const;
    std::vector<ChartDataCell> BodyCells(int body) const;
    std::vector<ChartDataCell> HouseCells(int house) const;

    const CChartDocument& m_doc;
    bool m_bPartner;
};
