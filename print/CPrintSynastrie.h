#pragma once
// The printout of a synastry chart: the person (inner circle) compared with the partner
// (outer circle). The cover names both; the chart page carries a data block and the
// body, house and count tables of each; the data sheet shows each one's bodies in the
// other's houses, the cross aspectarium and the weightings of both. The transit
// printout derives from it and keeps its page composition.
#include <string>

#include "CPrintRadix.h"

class CPrintSynastrie : public CPrintRadix {
public:
    explicit CPrintSynastrie(CPrintHost* pHost) : CPrintRadix(pHost) {}
    ~CPrintSynastrie() override = default;

    void PrintCoverPage() override;
    void PrintChartPage() override;
    void PrintDataSheetPage() override;

    void PrintChartData() override;
    void PrintPositionTable() override;
    int PrintWeightings(int y) override;
    virtual int PrintAspectarium(int y);
    virtual int PrintPlanetsInHouses(int y);

    // The chart's bodies in the other chart's houses, for chart 0 (the person) or 1 (the
    // partner): the two caption rows, a free row and one row per shown body; every body
    // keeps its row, however many are shown.
    // narrow: the columns keep less room beside their texts.
    void FillPlanetsInHouses(CAdvancedGridCtrl& grid, int chart, bool narrow = false);
    // The cross aspectarium: the partner's bodies down the first column, the person's
    // along the bottom row, each shown aspect where the two meet; cells of that size
    // (0: the font height).
    void FillAspectarium(CAdvancedGridCtrl& grid, int cell = 0);

protected:
    std::string PersonName() const;
    std::string PartnerName() const;
    // The centred title table of 16u by 2u rows at y; the y below it and one unit.
    int DrawSectionTitle(const std::string& title, int y);
    // The legend of the aspects beside an aspectarium: glyph and name of each aspect from
    // row `first` on, columns fh and nameWidth wide.
    void FillAspectLegend(CAdvancedGridCtrl& legend, int rows, int first, int nameWidth);
    // The nine sign counts of a chart (qualities, elements, energies) as the count table
    // prints them, over the shown bodies of the chart or over all 16.
    void FillCountTable(CAdvancedGridCtrl& grid, int chart, bool shownOnly);
    // A sign's glyph, in the sign's colour as the printout prints glyphs.
    virtual COLORREF SignColour(int sign) const;
    // The house a body's row names in the position tables: the other chart's house.
    virtual int PositionHouse(int chart, int body) const;
    // Whether chart 1 is a moving chart rather than a partner: then the radix house
    // table keeps its 12 rows and the count tables count every body, shown or not.
    virtual bool MovingChart() const { return false; }
    // The body, house and count tables of chart 0 at the left or chart 1 at the right.
    void PrintPersonTables(int chart);
    // A body's degrees as the chart's tables write them.
    virtual std::string DegreeText(int chart, int body) const;
    // The shown bodies of the chart among the first bodyCount: glyph, degrees, sign and
    // house, one row each.
    void FillBodyTable(CAdvancedGridCtrl& bodies, int chart, int bodyCount);

private:
    void PrintBirthBlock(int chart, bool right, int& height);
};
