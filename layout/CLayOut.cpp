/*
 * Sets, saves and restores the measures, visibility and colours that shape one chart's picture. In
 * the shared g_layoutMirror, radii and sizes stand as ratios to the base radius of 200, so saving
 * and loading are both divisions. Loading takes visibility, colours and measures in turn and
 * clamps them last; when no layout values have been read it sets the factory layout instead. Ring
 * radii are worked out before the planet, sign and house number radii, which derive from them. The
 * colour tables belong to all charts, so loading or resetting them here changes the other windows'
 * colours too.
 */
#include "CLayOut.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ColorTables.h"
#include "LayoutMirror.h"
#include "LayoutRanges.h"
#include "ProgramState.h"

namespace {

constexpr double kBaseRadius = 200.0;
constexpr double kPlanetSizeDivisor = -23.56;

// The value of a stored ratio (base radius / value); the fallback when the ratio cannot
// give one, as a ratio of 0 from a value never stored would give an infinite radius.
double FromRatio(double numerator, double ratio, double fallback)
{
    if (ratio == 0.0 || !std::isfinite(ratio))
        return fallback;
    // A planet size ratio of -23.56 gives 200 / -23.56, about -8.49; the sign survives, which
    // marks a character height. A tiny ratio can still overflow the division, hence the second
    // check.
    const double value = numerator / ratio;
    return std::isfinite(value) ? value : fallback;
}

// The stored ratio of a value; the slot keeps what it held when the value is 0.
void StoreRatio(double& slot, double numerator, double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return;
    const double ratio = numerator / value;
    if (std::isfinite(ratio))
        slot = ratio;
}

int VisibilityMask(const int* shown)
{
    int mask = 0;
    // Body 0 takes the highest of the sixteen bits and body 15 the lowest: body 0 alone gives
    // 0x8000, all sixteen 0xFFFF. Entry 16 is not stored, since SetVisibility works it out again.
    for (int i = 0; i < 16; ++i)
        if (shown[i])
            mask |= 1 << (15 - i);
    return mask;
}

// Entry 16 says whether all sixteen bodies are shown.
void SetVisibility(int* shown, int mask)
{
    bool all = true;
    for (int i = 0; i < 16; ++i) {
        shown[i] = (mask >> (15 - i)) & 1;
        all = all && shown[i];
    }
    shown[16] = all ? 1 : 0;
}

template <typename T, std::size_t N>
void CopyArray(const T (&from)[N], T (&to)[N])
{
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

// The ring fills are stored zodiac band first; the table keeps it last.
constexpr int kRingSlotOfColor[kRingColorCount] = {1, 2, 3, 4, 0};

}  // namespace

CLayOut::CLayOut(LayoutDocState* pDocument) : m_pDocument(pDocument)
{
    if (m_pDocument)
        m_pDocument->m_pLayOut = this;
}

CLayOut::~CLayOut()
{
    // Another layout may have registered with the document since; its pointer must stay. The
    // document has to outlive this object, as it is read here.
    if (m_pDocument && m_pDocument->m_pLayOut == this)
        m_pDocument->m_pLayOut = nullptr;
}

double CLayOut::Scale() const { return m_pDocument ? m_pDocument->m_dScale : 1.0; }

bool CLayOut::IsAspectShown(int aspect) const
{
    // The bounds matter because one array holds bodies and aspects: aspect -1 would read entry 16,
    // the flag for all bodies, and aspect 11 would run past the end at 28.
    return aspect >= 0 && aspect < 11 && m_bShow[kShowAspectBase + aspect] != 0;
}

bool CLayOut::IsBodyShown(int body) const { return body >= 0 && body < 16 && m_bShow[body] != 0; }

bool CLayOut::IsSecondBodyShown(int body) const
{
    return body >= 0 && body < 16 && m_bShowSecond[body] != 0;
}

void CLayOut::SetDefaults()
{
    // Own values first, then the tables shared by all charts. The background colour and
    // g_layoutMirror are left as they are.
    SetOwnDefaults();
    CopyArray(kDefaultSignColors, g_crSignColors);
    SetDefaultAspectColors();
    std::copy(std::begin(kDefaultPlanetColors), std::end(kDefaultPlanetColors), g_crPlanetColors);
    g_bZodiacPictures = 0;
    SetDefaultColors();
}

void CLayOut::SetOwnDefaults()
{
    m_dBaseRadius = kBaseRadius;
    const double r = m_dBaseRadius;
    m_nFlags = kLayoutDefaultFlags;
    for (int i = 0; i < 16; ++i) {
        m_bShow[i] = 1;
        m_bShowSecond[i] = 1;
    }
    SetDefaultAspectVisibility();
    SetDefaultPlanetSizes();
    m_dSignSize = r / -20.0;
    // The cast cuts toward zero to a whole character height: 200 / -45 is -4.44 and becomes -4.
    m_dHouseNumberSize = static_cast<double>(static_cast<int>(r / -45.0));
    // This has to precede the lines below, which read the ring radii: the sign radius is the
    // middle of the zodiac band, (85.1 + 68.1) / 2 = 76.6, and the house number radius is 32.0 *
    // 1.2 = 38.4.
    SetDefaultRingRadii();
    m_dSignRadius = (m_dZodiacOuter + m_dZodiacInner) / 2.0;
    m_dHouseNumberRadius = m_dAspectBase * 1.2;
    m_dSecondHouseNumberRadius = r / 2.1;
    m_dSecondPlanetRing = r / 2.2;
    SetDefaultPlanetRadii();
    SetDefaultSecondChartRadii();
    std::fill(std::begin(m_nAspectStyle), std::end(m_nAspectStyle), 1);
    std::fill(std::begin(m_nAspectWidth), std::end(m_nAspectWidth), 1);
}

void CLayOut::SetDefaultRingRadii()
{
    m_dBaseRadius = kBaseRadius;
    const double r = m_dBaseRadius;
    m_dForecastOuter = r / 1.25;
    // Most rings hang on this radius in a chain, so changing one factor moves everything after it:
    // outer 85.1, inner 68.1, scale inner 64.0, aspect base 32.0. The order of the assignments
    // must follow that chain.
    m_dZodiacOuter = r / 2.35;
    m_dZodiacInner = m_dZodiacOuter * 0.8;
    m_dScaleOuter = m_dZodiacInner;
    m_dScaleInner = m_dScaleOuter * 0.94;
    m_dInnerCircle = m_dScaleInner;
    m_dCuspOuter = m_dZodiacOuter * 1.2;
    m_dAspectBase = m_dInnerCircle * 0.5;
    m_dAspectCircle = m_dAspectBase;
    m_dAxisGlyphRadius = m_dZodiacOuter * 1.09;
    m_dAxisOuter = m_dZodiacOuter * 1.03;
    m_dTickOuter = m_dScaleOuter;
    m_dTickInner = m_dScaleInner * 0.97;
    m_dCentreCircle = m_dZodiacOuter / 20.0;
    m_dSecondCuspInner = m_dZodiacOuter * 1.05;
    m_dSecondOuter = m_dSecondCuspInner * 1.2;
    m_dSecondTickInner = m_dZodiacOuter;
    m_dSecondTickOuter = m_dZodiacOuter * 1.07;
    m_dSecondAxisGlyphRadius = r / 1.8;
    m_dSecondAxisOuter = r / 1.9;
}

void CLayOut::SetDefaultPlanetSizes()
{
    const double size = m_dBaseRadius / kPlanetSizeDivisor;
    std::fill(std::begin(m_dPlanetSize), std::end(m_dPlanetSize), size);
    std::fill(std::begin(m_dSecondSize), std::end(m_dSecondSize), size);
}

void CLayOut::SetDefaultPlanetRadii()
{
    // Needs the tick and axis glyph radii, so SetDefaultRingRadii must have run. Entries 0 to 13
    // share one ring, at about 57.1 by default; 14 and 15 sit out at the axis glyphs.
    m_dPlanetRing = m_dTickInner * 0.92;
    for (int i = 0; i < 14; ++i)
        m_dPlanetRadius[i] = m_dPlanetRing;
    m_dPlanetRadius[14] = m_dPlanetRadius[15] = m_dAxisGlyphRadius;
}

void CLayOut::SetDefaultSecondChartRadii()
{
    m_dSecondPlanetRing = m_dBaseRadius / 2.0;
    for (int i = 0; i < 14; ++i)
        m_dSecondRadius[i] = m_dSecondPlanetRing;
    m_dSecondRadius[14] = m_dSecondRadius[15] = m_dBaseRadius / 1.8;
}

void CLayOut::SetDefaultAspectVisibility()
{
    // The first five aspects start shown, entries 17 to 21; the other six, 22 to 27, start hidden.
    for (int k = 0; k < 11; ++k)
        m_bShow[kShowAspectBase + k] = k < 5 ? 1 : 0;
}

void CLayOut::SetDefaultAspectColors() { CopyArray(kDefaultAspectColors, g_crAspectColors); }

void CLayOut::SetDefaultColors() { CopyArray(kDefaultRingColors, g_crRingColors); }

BOOL CLayOut::HasSavedLayout() const
{
    return g_bSettingsPristine == 0 && g_nOpenCharts != 0 ? TRUE : FALSE;
}

void CLayOut::SaveToGlobals()
{
    m_dBaseRadius = kBaseRadius;
    const double r = m_dBaseRadius;
    const double s = Scale();
    LayoutMirror& m = g_layoutMirror;
    m.nLayOut = m_nFlags & 0xFFFF;
    m.nPVisible = VisibilityMask(m_bShow);
    m.nPComVisible = VisibilityMask(m_bShowSecond);
    m.nAVisible = 0;
    // Aspects are packed from the lowest bit up, the reverse of the bodies: the default five give
    // 0x1F. LoadVisibility unpacks them in the same order.
    for (int k = 0; k < 11; ++k)
        if (m_bShow[kShowAspectBase + k])
            m.nAVisible |= 1 << k;
    m.crSkalaColor[0] = m_crScale;
    m.crSkalaColor[1] = m_crScaleBack;
    m.crBkColor = g_crBackground;
    CopyArray(g_crSignColors, m.crZodColor);
    std::copy_n(g_crPlanetColors, 16, m.crPlanetColor);
    CopyArray(g_crAspectColors, m.crAspectColor);
    for (int c = 0; c < kRingColorCount; ++c)
        m.crBkColorScale[kRingSlotOfColor[c]] = g_crRingColors[c];
    CopyArray(m_nAspectStyle, m.nAspStyle);
    CopyArray(m_nAspectWidth, m.nAspWidth);
    m.nTKZeichen = g_bZodiacPictures;
    // Multiplying by the scale cancels a scale contained in the size: at scale 2, a size of -16.98
    // gives 400 / -16.98 = -23.56, the same ratio as -8.49 at scale 1.
    for (int i = 0; i < 16; ++i)
        StoreRatio(m.dPlanetSize[i], r * s, m_dPlanetSize[i]);
    // The position in this list is the index in dRadixSettings that LoadSizesAndRadii reads back,
    // so reordering it would swap radii in layouts already saved.
    const double radix[7] = {m_dPlanetRing,    m_dAspectBase, m_dSignRadius,  m_dHouseNumberRadius,
                             m_dCentreCircle,  m_dSignSize,   m_dAspectCircle};
    for (int i = 0; i < 7; ++i)
        StoreRatio(m.dRadixSettings[i], r * s, radix[i]);
    StoreRatio(m.dComObjects[0], r / s, m_dSecondPlanetRing);
    StoreRatio(m.dComObjects[1], r / s, m_dSignRadius);
    StoreRatio(m.dComObjects[2], r / s, m_dCentreCircle);
    StoreRatio(m.dComObjects[7], r / s, m_dSecondHouseNumberRadius);
}

void CLayOut::LoadFromGlobals()
{
    if (!g_bLayoutValuesRead) {
        SetDefaults();
        return;
    }
    m_dBaseRadius = kBaseRadius;
    m_nFlags = g_layoutMirror.nLayOut;
    LoadVisibility();
    LoadColors();
    LoadSizesAndRadii();
    KeepWithinControlRanges();
}

// The aspect circle first: the other ranges are measured from it.
void CLayOut::KeepWithinControlRanges()
{
    // Keeps the eleven display flag bits, 0x001 to 0x400, and drops whatever else the stored
    // number held.
    m_nFlags &= 0x7FF;
    m_dAspectCircle = ClampToRange(m_dAspectCircle, AspectCircleRange(*this));
    m_dCentreCircle = ClampToRange(m_dCentreCircle, CentreCircleRange(*this));
    m_dHouseNumberRadius = ClampToRange(m_dHouseNumberRadius, HouseNumberRange(*this));
    const SliderRange glyphs = GlyphRadiusRange(*this);
    m_dSignRadius = ClampToRange(m_dSignRadius, glyphs);
    m_dPlanetRing = ClampToRange(m_dPlanetRing, glyphs);
    m_dSecondPlanetRing = ClampToRange(m_dSecondPlanetRing, glyphs);
    // Only entries 0 to 13 are held to the glyph range; in m_dPlanetRadius, 14 and 15 carry the
    // axis glyph radius, which follows the rings instead.
    for (double* radii : {m_dPlanetRadius, m_dSecondRadius})
        for (int i = 0; i < 14; ++i)
            radii[i] = ClampToRange(radii[i], glyphs);
    // Sizes are negative character heights while the ranges are positive, so each is negated for
    // the clamp and negated back.
    for (double* sizes : {m_dPlanetSize, m_dSecondSize})
        for (int i = 0; i < 17; ++i)
            sizes[i] = -ClampToRange(-sizes[i], kPlanetSizeRange);
    m_dSignSize = -ClampToRange(-m_dSignSize, kSignSizeRange);
    // Pen widths have their own bound where they are read (LoadColors).
    for (int k = 0; k < 11; ++k)
        m_nAspectStyle[k] = ClampToRange(m_nAspectStyle[k], kAspectStyleRange);
}

void CLayOut::LoadVisibility()
{
    const LayoutMirror& m = g_layoutMirror;
    // Also rewrites entry 16, the flag for all bodies, from the sixteen bits; the aspect entries
    // begin just after it.
    SetVisibility(m_bShow, m.nPVisible);
    for (int k = 0; k < 11; ++k)
        m_bShow[kShowAspectBase + k] = (m.nAVisible >> k) & 1;
    SetVisibility(m_bShowSecond, m.nPComVisible);
}

void CLayOut::LoadColors()
{
    const LayoutMirror& m = g_layoutMirror;
    for (int c = 0; c < kRingColorCount; ++c)
        g_crRingColors[c] = m.crBkColorScale[kRingSlotOfColor[c]];
    m_crScale = m.crSkalaColor[0];
    m_crScaleBack = m.crSkalaColor[1];
    g_crBackground = m.crBkColor;
    CopyArray(m.crZodColor, g_crSignColors);
    CopyArray(m.crAspectColor, g_crAspectColors);
    // Sixteen of the seventeen entries are stored, so slot 16 keeps its present colour.
    std::copy_n(m.crPlanetColor, 16, g_crPlanetColors);
    CopyArray(m.nAspStyle, m_nAspectStyle);
    // A stored pen width beyond any the designer offers (an edited or damaged settings
    // file) takes the default; dash lengths and pens are made from it.
    constexpr int kWidestAspectLine = 20;
    // Widths 0 to 20 pass unchanged; -1 or 21 becomes 1.
    for (int k = 0; k < 11; ++k) {
        const int width = m.nAspWidth[k];
        m_nAspectWidth[k] = width >= 0 && width <= kWidestAspectLine ? width : 1;
    }
    g_bZodiacPictures = m.nTKZeichen;
}

// Ring radii not stored take their defaults; a stored ratio that gives no radius (0 or
// not a number) leaves the default in place of an infinite one.
void CLayOut::LoadSizesAndRadii()
{
    const LayoutMirror& m = g_layoutMirror;
    const double r = m_dBaseRadius;
    for (int i = 0; i < 16; ++i) {
        m_dPlanetSize[i] = FromRatio(r, m.dPlanetSize[i], r / kPlanetSizeDivisor);
        m_dSecondSize[i] = m_dPlanetSize[i];
    }
    m_dPlanetSize[16] = -21.0;
    // Must come before the ratios are read: it supplies the fallbacks, such as the tick radius for
    // the planet ring, and would overwrite the centre and aspect circle radii if it ran after
    // them.
    SetDefaultRingRadii();
    m_dPlanetRing = FromRatio(r, m.dRadixSettings[0], m_dTickInner * 0.92);
    for (int i = 0; i < 14; ++i)
        m_dPlanetRadius[i] = m_dPlanetRing;
    m_dPlanetRadius[14] = m_dPlanetRadius[15] = m_dAxisGlyphRadius;
    m_dSignRadius = FromRatio(r, m.dRadixSettings[2], (m_dZodiacOuter + m_dZodiacInner) / 2.0);
    m_dHouseNumberRadius = FromRatio(r, m.dRadixSettings[3], m_dAspectBase * 1.2);
    m_dCentreCircle = FromRatio(r, m.dRadixSettings[4], m_dCentreCircle);
    m_dAspectCircle = FromRatio(r, m.dRadixSettings[6], m_dAspectCircle);
    m_dHouseNumberSize = static_cast<double>(static_cast<int>(r / -48.0));
    m_dSignSize = FromRatio(r, m.dRadixSettings[5], r / -20.0);
    m_dSecondPlanetRing = FromRatio(r, m.dComObjects[0], r / 2.0);
    m_dSecondHouseNumberRadius = FromRatio(r, m.dComObjects[7], r / 2.1);
    std::fill(std::begin(m_dSecondRadius), std::end(m_dSecondRadius), m_dSecondPlanetRing);
}

void CLayOut::NormalizeToScale()
{
    m_dBaseRadius = kBaseRadius;
    const double s = Scale();
    if (s == 0.0 || !std::isfinite(s))
        return;  // no scale to divide by
    for (double* sizes : {m_dPlanetSize, m_dSecondSize, m_dPlanetRadius, m_dSecondRadius})
        for (int i = 0; i < 17; ++i)
            sizes[i] /= s;
    m_dPlanetRing /= s;
    m_dSecondPlanetRing /= s;
    m_dSignSize /= s;
    m_dHouseNumberSize /= s;
    // The scale and background colours are taken again from the stored form, replacing any change
    // not yet saved there.
    m_crScale = g_layoutMirror.crSkalaColor[0];
    m_crScaleBack = g_layoutMirror.crSkalaColor[1];
    g_crBackground = g_layoutMirror.crBkColor;
    for (double* radius :
         {&m_dSignRadius, &m_dHouseNumberRadius, &m_dAspectBase, &m_dInnerCircle, &m_dCuspOuter,
          &m_dAspectCircle, &m_dZodiacOuter, &m_dZodiacInner, &m_dAxisGlyphRadius, &m_dAxisOuter,
          &m_dTickOuter, &m_dTickInner, &m_dScaleOuter, &m_dScaleInner, &m_dCentreCircle,
          &m_dSecondCuspInner, &m_dSecondOuter, &m_dSecondTickInner, &m_dSecondTickOuter,
          &m_dSecondAxisGlyphRadius, &m_dSecondAxisOuter, &m_dSecondHouseNumberRadius,
          &m_dForecastOuter})
        *radius /= s;
}
