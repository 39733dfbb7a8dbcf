#pragma once
// The planets page: per body whether its glyph is drawn, its colour, the radius it stands
// on and its glyph size, for the chart and, in the two-chart kinds, for the second chart.
// The selected body is the chart's m_nSelectedPlanet (16: all bodies).
//
// The sliders move values by the slider's movement since the last position applied, so
// that with all bodies selected the bodies keep their spacing. In the two-chart kinds a
// click in a column of the list chooses the chart that the sliders edit, and the sliders
// then show that chart's values.
#include <string>

#include "DesignerPageRules.h"
#include "KzColor.h"

class PlanetPageRules : public DesignerPageRules {
public:
    using DesignerPageRules::DesignerPageRules;

    int Selected() const;
    // Whether the sliders edit the second chart.
    bool EditsSecondChart() const;
    // Whether the list shows a second column, and whether a column has an entry for an
    // item (the transit kinds have no second Glückspunkt, Aszendent, Medium Coeli).
    bool HasSecondColumn() const;
    bool HasEntry(int item, int column) const;
    bool IsShown(int item, int column) const;

    SliderSetting RadiusSlider() const;
    SliderSetting SizeSlider() const;
    std::string RadiusLabel() const;
    std::string SizeLabel() const;

    // The chart changed (kind, selected body): which chart the sliders edit, and with
    // refreshAll the all-shown entries made true to the flags again.
    bool ChartChanged(bool refreshAll, bool secondChart);
    // The sliders' last positions taken from the layout.
    bool RefreshControls();
    bool MoveRadius(int position);
    bool MoveSize(int position);
    // A click on an item of a column (0 first chart, 1 second chart); on its mark the
    // body is shown or hidden.
    bool Select(int item, int column);
    bool ToggleShown(int item, int column);
    bool PickColour(COLORREF colour);

    bool ResetRadius();
    bool ResetSizes();
    bool ResetColours();
    bool SyncAllVisibleFlags();

    int LastRadius() const { return m_nLastRadius; }
    int LastSize() const { return m_nLastSize; }

private:
    bool SecondChart(const CChartDocument& chart) const;
    double& EditedRadius(CChartDocument& chart, int body) const;
    double& EditedSize(CChartDocument& chart, int body) const;

    bool m_bSecondChart = false;
    int m_nLastRadius = 0;
    int m_nLastSize = 0;
};
