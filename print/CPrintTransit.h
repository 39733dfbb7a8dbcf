#pragma once
// The printout of the Transit and Sekundär-Direktionen charts: the person's radix (inner
// circle) with the moving chart of the document's moment (outer circle). It keeps the
// synastry printout's pages and fills them with the radix and the moving chart; the
// moving chart lists the bodies Sonne to Mondknoten.
#include "CPrintSynastrie.h"

class CPrintTransit : public CPrintSynastrie {
public:
    explicit CPrintTransit(CPrintHost* pHost) : CPrintSynastrie(pHost) {}
    ~CPrintTransit() override = default;

    void PrintCoverPage() override;
    void PrintChartData() override;
    void PrintPositionTable() override;
    int PrintWeightings(int y) override;
    int PrintAspectarium(int y) override;
    int PrintPlanetsInHouses(int y) override;

    // The moving chart's bodies in the radix houses: a caption row, a free row and one row
    // per shown moving body.
    void FillMovingPlanets(CAdvancedGridCtrl& grid);
    // The moving bodies down the first column, the radix bodies along the bottom row.
    void FillTransitAspectarium(CAdvancedGridCtrl& grid);

protected:
    COLORREF BodyColour(int body) const override;
    COLORREF SignColour(int sign) const override;
    // The moving body's degrees with their sign, as the moving chart's tables write them.
    std::string DegreeText(int chart, int body) const override;
    // A radix body's own radix house.
    int PositionHouse(int chart, int body) const override;
    bool MovingChart() const override { return true; }

private:
    bool Directed() const;
    // The kind's name as the chart title writes it.
    std::string KindName() const;
};
