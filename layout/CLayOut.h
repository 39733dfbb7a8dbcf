#pragma once
// Everything that shapes the chart picture of one chart window: ring and glyph radii,
// glyph sizes, which bodies and aspects are shown, the aspect lines' styles and widths,
// the display flags and the scale colours. Lengths are model units of a wheel whose base
// radius is 200; a negative size is a character height. The picture's elements are
// bound to these fields by pointer, so an edit shows at the next drawing.
#include "KzColor.h"
#include "KzTypes.h"
#include "LayoutDocState.h"

// Display flags (m_nFlags).
constexpr int kLayoutAspectCircle = 0x001;
constexpr int kLayoutOuterCircle = 0x002;
constexpr int kLayoutScale = 0x004;
constexpr int kLayoutInnerCircle = 0x008;
constexpr int kLayoutScaleOuterCircle = 0x010;
constexpr int kLayoutOnlyFiveDegrees = 0x020;
constexpr int kLayoutHouseNumbers = 0x080;
constexpr int kLayoutHousesInside = 0x100;
constexpr int kLayoutCusps = 0x200;
constexpr int kLayoutCentreCircle = 0x400;
constexpr int kLayoutDefaultFlags = 0x7DF;

// m_bShow: 0 to 15 the first chart's bodies, 16 all of them, 17 + k aspect k.
constexpr int kShowAllBodies = 16;
constexpr int kShowAspectBase = 17;

class CLayOut {
public:
    // Registers itself as the document's layout. The fields are zero until the document
    // sets the defaults or loads the saved layout, except those set here.
    explicit CLayOut(LayoutDocState* pDocument);
    virtual ~CLayOut();
    CLayOut(const CLayOut&) = delete;
    CLayOut& operator=(const CLayOut&) = delete;

    // The factory layout, the colour tables shared by every chart included. The stored
    // form keeps what it holds until the layout is saved into it (SaveToGlobals), so that
    // a chart that starts from the factory layout loses none of the user's settings.
    void SetDefaults();
    // The factory layout of this chart's own values only: the shared colour tables stay
    // as the user set them (a chart computed for a search, not shown).
    void SetOwnDefaults();
    void SetDefaultRingRadii();
    void SetDefaultPlanetSizes();
    void SetDefaultPlanetRadii();
    void SetDefaultSecondChartRadii();
    void SetDefaultAspectVisibility();
    void SetDefaultAspectColors();
    void SetDefaultColors();

    // A saved layout may be used once a setting has been read (or a chart view
    // activated) while a chart window counts as open.
    BOOL HasSavedLayout() const;
    // Into the stored form (LayoutMirror.h) and back.
    void SaveToGlobals();
    void LoadFromGlobals();
    // Brings every value that the designer's controls set back into their ranges
    // (LayoutRanges.h); the loader calls it, as a settings file may have been edited.
    void KeepWithinControlRanges();
    // Divides sizes and radii by the document's chart scale.
    void NormalizeToScale();

    bool IsAspectShown(int aspect) const;
    bool IsBodyShown(int body) const;        // first chart
    bool IsSecondBodyShown(int body) const;  // second chart

    LayoutDocState* m_pDocument;
    double m_dPlanetSize[17] = {};
    int m_bSelection = 0;
    int m_nSelectedBody = -1;
    double m_dSignSize = 0.0;
    double m_dHouseNumberSize = -14.0;
    int m_bShow[28] = {};
    double m_dAspectBase = 0.0;
    double m_dInnerCircle = 0.0;
    double m_dCuspOuter = 0.0;
    double m_dAspectCircle = 0.0;
    double m_dZodiacOuter = 0.0;
    double m_dZodiacInner = 0.0;
    double m_dSignRadius = 0.0;
    double m_dAxisGlyphRadius = 0.0;
    double m_dAxisOuter = 0.0;
    double m_dHouseNumberRadius = 0.0;
    double m_dTickOuter = 0.0;
    double m_dTickInner = 0.0;
    double m_dScaleOuter = 0.0;
    double m_dScaleInner = 0.0;
    double m_dCentreCircle = 0.0;
    double m_dPlanetRing = 0.0;
    int m_nFlags = 0;
    COLORREF m_crScale = 0x000000;
    COLORREF m_crScaleBack = 0xC0C0C0;
    int m_nAspectStyle[11] = {};
    int m_nAspectWidth[11] = {};
    double m_dPlanetRadius[17] = {};
    int m_bShowSecond[17] = {};
    double m_dSecondSize[17] = {};
    double m_dSecondRadius[17] = {};
    double m_dSecondCuspInner = 0.0;
    double m_dSecondOuter = 0.0;
    double m_dSecondTickInner = 0.0;
    double m_dSecondTickOuter = 0.0;
    double m_dSecondAxisGlyphRadius = 0.0;
    double m_dSecondAxisOuter = 0.0;
    double m_dSecondHouseNumberRadius = 0.0;
    double m_dSecondPlanetRing = 0.0;
    double m_dForecastOuter = 0.0;
    double m_dBaseRadius = 200.0;

private:
    double Scale() const;
    void LoadVisibility();
    void LoadColors();
    void LoadSizesAndRadii();
};
