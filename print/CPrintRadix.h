#pragma once
// The printout of a Radix chart: the cover, the chart page (chart graphic with the data
// block, the body and house tables with the sign counts, the aspectarium) and the data
// sheet (bodies in signs and houses, houses, aspect table with legend, weightings). The
// solar, lunar and partnership printouts derive from it and replace the cover, the page
// header and the data block. Every block is a table grid built from the chart's state
// when its page is drawn.
#include <string>
#include <vector>

#include "CPrint.h"
#include "MomentRecord.h"

class AspectTablePlan;
struct Weightings;
class CChartDocument;

class CPrintRadix : public CPrint {
public:
    explicit CPrintRadix(CPrintHost* pHost) : CPrint(pHost) {}
    ~CPrintRadix() override = default;

    void PrintDataSheetPage() override;
    void PrintChartPage() override;
    void PrintCoverPage() override;

    // Sections of the data sheet: drawn with their top at y; the y below them.
    virtual int PrintPageHeader(int y);
    virtual int PrintWeightings(int y);
    // The aspect table ends above floor where the page allows it.
    virtual int PrintAspectTable(int y, int floor);
    virtual int PrintPlanetsInSignsAndHouses(int y);
    // Blocks of the chart page at their fixed places.
    virtual void PrintAspectGrid();
    virtual void PrintPositionTable();
    virtual void PrintChartData();

protected:
    // The chart document printed; null when the printout has no chart document.
    const CChartDocument* ChartDoc() const;
    std::string Face() const { return m_PrinterFont.FaceName(); }
    int Left() const { return m_rcPage.left; }
    int Top() const { return m_rcPage.top; }
    int Bottom() const { return m_rcPage.top - kPageRows * m_nUnit; }
    int CentreX() const { return m_rcPage.left + 31 * m_nUnit; }
    // The middle of the page frame: the covers' cells (their frame gap aside) are centred
    // on it, so that their texts stand in the middle between the frame's lines.
    int FrameCentreX() const { return m_rcPage.left + kPageColumns / 2 * m_nUnit; }
    // One row of the planets tables of seven columns: the body's glyph and name, its
    // degrees, the sign's glyph and name, "Haus" and the house (none for a house below 0).
    struct PlanetRow {
        std::string glyph;
        COLORREF glyphColour = 0;
        std::string name;
        std::string degrees;
        std::string signGlyph;
        COLORREF signColour = 0;
        std::string signName;
        int house = -1;
    };
    void PutPlanetRow(CAdvancedGridCtrl& grid, int row, const PlanetRow& r) const;
    // A grid of that size with the printouts' text margins and frame gap.
    void Prepare(CAdvancedGridCtrl& grid, int cols, int rows, DWORD flags) const;
    // A text colour as the chosen colour printing allows: black in black and white;
    // Shade also greys it on a device without colours.
    COLORREF Coloured(COLORREF colour) const;
    COLORREF Shade(COLORREF colour) const;
    // A body's glyph in the body's colour as the printout prints glyphs.
    virtual COLORREF BodyColour(int body) const;
    // The one-column table of 16u x 2u rows that heads the data sheet and its sections; a
    // long name wraps onto further lines of its row. The table's height.
    int DrawTitleRows(std::initializer_list<std::string> rows, int y, DWORD cellFlags, DWORD gridFlags);
    // The kind table below the place: the caption and the chart's house system.
    void DrawKindTable(const std::string& caption, int y, DWORD cellFlags = 0);
    void DrawGrid(CAdvancedGridCtrl& grid, int x, int y);
    // The chart data block at the page's top: the name at the left; the place over a table
    // of two columns, right-aligned at rightUnits; the height of the place or of the
    // wrapped name, below which the kind table goes. The name and the place keep within their room.
    void PrepareTextCell(CAdvancedGridCtrl& grid, const std::string& text, int weight) const;
    void PrepareDataTable(CAdvancedGridCtrl& grid, int rows) const;
    int DrawPlaceBlock(const std::string& name, CAdvancedGridCtrl& place, CAdvancedGridCtrl& data, int rightUnits);
    // The font of the text in column 0 of the row made smaller where the text is wider
    // than room, and the text wrapped as FitCellText does.
    void FitTextCell(CAdvancedGridCtrl& grid, int row, int weight, int room);
    // A cell's text within room: in a smaller font where it is wider, down to a size that
    // stays readable; a text still wider (a very long name) is wrapped onto further lines
    // at that size, and its row grows by those lines.
    void FitCellText(CAdvancedGridCtrl& grid, int col, int row, int height, int weight, int room) const;
    // The name in bold over the place, above the data table, at the page's left or
    // right; the block's height.
    int DrawBirthBlock(const std::string& name, const std::string& place, CAdvancedGridCtrl& data, bool right);
    // The height of a font in which the text fits the room: height, or less in
    // proportion where the text is wider (a long name, or a printer that stands in
    // another face for the printer font).
    int FittedHeight(const std::string& text, int height, int weight, int room) const;
    // The width a text centred on the page may take between the page frame's sides.
    int TextRoom() const;
    // The height of a cover title's font: 2 fh, or less where the title would be wider
    // than the page.
    int CoverTitleHeight(const std::string& title) const;
    // The cover of a single chart: the rows centred in boxes one under another, the
    // first in bold, each within the page's width; the sign glyph below.
    void DrawCoverTable(const std::vector<std::string>& rows);
    // The person's name at the left, the birth place and data at the right (the
    // sidereal time below them when asked for); the height of the place.
    int PrintBirthData(bool siderealTime);
    // A cover of a bold title over a table of names and birth data, each row centred or
    // left-aligned; the name in row 1 does not widen the table (a long one stays centred,
    // in a smaller font where it would be wider than the page). The sign glyph below.
    struct CoverRow {
        std::string text;
        bool left = false;
    };
    void DrawNamesCover(const std::string& title, const std::vector<CoverRow>& rows);
    // The cover rows "für", the name, and the birth's date, place and time.
    static std::vector<CoverRow> BirthCoverRows(const std::string& name, const COleDateTime& birth,
                                                const std::string& place);
    // The data block of a return chart: the residence's place and data tables for the
    // return moment in universal time (timeSuffix follows the time) and the kind table.
    void PrintResidenceData(const MomentRecord& universal, const std::string& timeSuffix, const std::string& caption);

private:
    void FillWeightings(CAdvancedGridCtrl& grid, const Weightings& counts);
    // The weightings' height with their title.
    int WeightingsHeight();
    void FillPlanetsTable(CAdvancedGridCtrl& planets, const CChartDocument& doc);
    void FillHousesTable(CAdvancedGridCtrl& houses, const CChartDocument& doc);
    // size: the height of the table's glyphs and texts.
    void FillAspectTable(CAdvancedGridCtrl& table, const AspectTablePlan& plan, int size);
    void FillAspectLegend(CAdvancedGridCtrl& names, const CChartDocument& doc);
    void PrintBodyTable(const CChartDocument& doc, int& width);
    void PrintHouseTable(const CChartDocument& doc, int& width);
    void PrintCountTable(const CChartDocument& doc, int width);
};
