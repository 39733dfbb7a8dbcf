#pragma once
// The layout page: which circles are drawn, the scale, where the houses and their
// numbers stand, the radii of the centre circle, the aspect circle and the house
// numbers, the rings' fill colours, the chart's background and whether the rings are
// filled at all. Most changes end by recomputing and repainting every open chart.
#include <string>

#include "DesignerPageRules.h"
#include "KzColor.h"

// A check box of the page and the display flag it sets.
struct LayoutCheck {
    int nId;
    int nBit;
    const char* pszCaption;
};
constexpr int kLayoutCheckCount = 10;
extern const LayoutCheck kLayoutChecks[kLayoutCheckCount];

constexpr int kCheckScaleShown = 19000;
constexpr int kCheckHousesInside = 19008;
constexpr int kCheckCusps = 19009;
constexpr int kCheckHouseNumbers = 19010;
constexpr int kCheckOuterCircle = 19006;

// Colour targets of the radio buttons: the zodiac band, the scale band, the house band,
// the aspect disc, the centre disc, and the background.
constexpr int kTargetCount = 6;
constexpr int kTargetBackground = 5;
// The ring colour (index into g_crRingColors) of targets 0 to 4.
constexpr int kRingOfTarget[5] = {4, 0, 1, 2, 3};

class LayoutPageRules : public DesignerPageRules {
public:
    using DesignerPageRules::DesignerPageRules;

    // Check boxes: shown state, enabled state (by chart kind), and a click. A click whose
    // state equals the last applied one does nothing.
    bool IsChecked(int id) const;
    bool IsCheckEnabled(int id) const;
    bool SetCheck(int id, bool checked);

    SliderSetting HouseNumberSlider() const;
    SliderSetting AspectCircleSlider() const;
    SliderSetting CentreCircleSlider() const;
    // The palette index of the scale colour (-1 when the palette lacks it).
    int ScaleColourIndex() const;
    std::string HouseNumberLabel() const;
    std::string AspectCircleLabel() const;
    std::string CentreCircleLabel() const;

    bool MoveHouseNumbers(int position);
    bool MoveAspectCircle(int position);
    bool MoveCentreCircle(int position);
    bool MoveScaleColour(int position);
    bool PickSwatch(int swatch);

    int Target() const { return m_nTarget; }
    // Radio buttons 0 to 4 choose a ring; the background button also applies the
    // transparency check box's state.
    void SetTarget(int target);
    bool ChooseBackground(bool transparent);
    bool SetTransparent(bool transparent);
    // The colour the current target has now: the colour dialog opens on it.
    COLORREF TargetColour() const;
    // The colour dialog's choice for the current target, which stays chosen.
    bool ApplyColour(COLORREF colour);
    // The scale colour that slider and strip set: 0 the scale, 1 its background.
    void SetScaleColourTarget(int which);

    // The page's controls read from the layout again: the check boxes' last applied
    // states among them.
    bool RefreshControls();

    bool ResetRings();
    bool ResetHouses();
    bool ResetColours();
    bool ResetAll();

private:
    static const LayoutCheck* Find(int id);
    void ApplyHousesInside(CLayOut& layout, bool inside) const;

    int m_nApplied[kLayoutCheckCount] = {};
    int m_nTarget = 0;
    int m_nScaleColourTarget = 0;
};
