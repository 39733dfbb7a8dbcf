/*
 * Fills a view with a fixed chart-like wheel in polar coordinates, angles in degrees and radii in
 * model units. BuildDemoWheel runs five helpers over one view and one DemoWheelStorage, going from
 * rings and scale to signs, houses, bodies and aspect lines. Elements hold pointers to radii,
 * colours, sizes and styles in that storage, so it has to outlive them. Elements set up on the
 * stack go in through AddElementCopy, while sign glyphs and house numbers are heap objects handed
 * over with AddElement.
 */
#include "DemoWheel.h"

#include <string>

#include "CMath.h"
#include "CVPElement.h"

namespace kztest {

// The extern declaration in the header gives this const array external linkage; without that
// include it would be private to this file. The close pairs are 10/13 and 300/303.
const double kDemoLongitudes[10] = {10.0, 13.0, 25.0, 100.0, 160.0, 200.0, 250.0, 300.0, 303.0, 330.0};

namespace {

// Indexed by body number in step with the longitudes and names: 'p' is drawn for Sonne, '1' for
// Mond, '9' for Pluto.
const char kBodyGlyphs[] = "p123456789";
// Ascending, with unequal houses; the twelfth runs from 346 through 0 to the first cusp at 12.
const double kCusps[12] = {12, 40, 70, 102, 135, 166, 192, 220, 250, 282, 315, 346};
// a and b index kDemoLongitudes, so they stay within 0 to 9. kind picks colour, style and width
// from four-entry arrays, so it stays within 0 to 3. Nothing here is computed from the longitudes.
struct DemoAspect {
    int a, b, kind;
    const char* name;
};
const DemoAspect kAspects[] = {{0, 3, 0, "Quadrat Sonne-Venus"},
                               {1, 5, 1, "Opposition Mond-Jupiter"},
                               {2, 6, 2, "Trigon Merkur-Saturn"},
                               {4, 9, 3, "Sextil Mars-Pluto"},
                               {3, 7, 1, "Trigon Venus-Uranus"}};

void AddRings(CVViewCore& view, DemoWheelStorage& s)
{
    // radius is a pointer, so a ring stays bound to its storage field; fill is an index into
    // ringColors.
    struct Ring {
        int kind;
        double* radius;
        int fill;
    } const rings[] = {{14, &s.zodiacOuter, 4}, {13, &s.zodiacInner, 0}, {15, &s.scaleInner, 1},
                       {17, &s.aspectCircle, 2}, {18, &s.centreCircle, 3}};
    for (const Ring& r : rings) {
        CVPElement ring(nullptr, &s.scale, &s.ringColors[r.fill]);
        ring.m_nType = CVElement::kCircle;
        ring.m_pHollow = &s.transparentRings;
        ring.m_pVisible = &s.shown;
        ring.m_pRadius2 = r.radius;
        // A circle takes its centre from point 1 and its size from radius 2, so the origin centres
        // each ring on the wheel.
        ring.SetPoint1(0.0, 0.0);
        ring.m_nTag = CMath::MakeTag(r.kind, 0, 0, 0);
        view.AddElementCopy(&ring, nullptr);
    }
}

void AddScale(CVViewCore& view, DemoWheelStorage& s)
{
    CVPElement tick(nullptr, &s.scale);
    tick.m_nType = CVElement::kLine;
    tick.m_nTag = CMath::MakeTag(16, 0, 0, 0);
    const double width = s.zodiacInner - s.scaleInner;
    for (int i = 0; i < 360; ++i) {
        // With the scale from 64 to 68.085 the width is 4.085: tens reach 68.085, the other fives
        // about 67.06, single degrees about 66.04. The test for 10 must come before the one for 5,
        // which multiples of ten would also pass.
        const double outer = i % 10 == 0 ? s.zodiacInner
                             : i % 5 == 0 ? s.zodiacInner - 0.25 * width
                                          : s.zodiacInner - 0.5 * width;
        tick.SetPoints(i, s.scaleInner, i, outer);
        view.AddElementCopy(&tick, nullptr);
    }
}

void AddSigns(CVViewCore& view, DemoWheelStorage& s)
{
    CVPElement boundary(nullptr, &s.scale);
    boundary.m_nType = CVElement::kLine;
    boundary.m_nTag = CMath::MakeTag(21, 0, 0, 0);
    static const char* const names[12] = {"Widder", "Stier", "Zwillinge", "Krebs", "Löwe", "Jungfrau",
                                          "Waage", "Skorpion", "Schütze", "Steinbock", "Wassermann", "Fische"};
    for (int k = 0; k < 12; ++k) {
        boundary.SetPoints(30.0 * k, s.zodiacOuter, 30.0 * k, s.zodiacInner);
        view.AddElementCopy(&boundary, nullptr);
        // The colour repeats every four signs, so Widder, Löwe and Schütze share signColors[0].
        auto* glyph = new CVPElement(&s.signRadius, &s.signColors[k % 4]);
        glyph->m_nType = CVElement::kLabel;
        // Cleared on just those elements that also get a tooltip; rings, ticks, boundaries and
        // cusps leave it as constructed.
        glyph->m_bNoHitTest = 0;
        glyph->m_pDragMin = &s.aspectCircle;
        glyph->m_pFontHeight = &s.signSize;
        glyph->m_font = MakeLogFont("Glyphwerk", static_cast<int>(s.signSize));
        // The middle of the 30-degree sign: k = 2 gives 75, between the boundaries at 60 and 90.
        glyph->SetPoint1(30.0 * k + 15.0, s.signRadius);
        glyph->m_strText = std::string(1, static_cast<char>(0x50 + k));
        glyph->m_nTag = CMath::MakeTag(1, k, 0, 0);
        glyph->m_strTooltip = names[k];
        view.AddElement(glyph, nullptr);
    }
}

void AddHouses(CVViewCore& view, DemoWheelStorage& s)
{
    for (int k = 0; k < 12; ++k) {
        CVPElement cusp(&s.cuspFrom, &s.scale);
        cusp.m_nType = CVElement::kLine;
        cusp.m_pRadius2 = &s.cuspTo;
        // Equal angles at both ends make the cusp a radial line, from radius 64 in to 32.
        cusp.m_dAngle1 = cusp.m_dAngle2 = kCusps[k];
        cusp.m_nTag = CMath::MakeTag(9, k + 1, 0, 0);
        view.AddElementCopy(&cusp, nullptr);
        auto* number = new CVPElement(&s.houseNumberRadius, &s.scale);
        number->m_nType = CVElement::kLabel;
        number->m_bNoHitTest = 0;
        number->m_pFontHeight = &s.houseNumberSize;
        number->m_font = MakeLogFont("Arial", static_cast<int>(s.houseNumberSize));
        // The modulo pairs the last cusp, 346, with the first, 12, instead of reading past the
        // array.
        const double next = kCusps[(k + 1) % 12];
        number->SetPoint1(kCusps[k] + CMath::NormalizeAngle(CMath::AngleDifference(next, kCusps[k]) / 2), s.houseNumberRadius);
        number->m_strText = std::to_string(k + 1);
        number->m_nTag = CMath::MakeTag(6, k + 1, 0, 0);
        number->m_strTooltip = std::to_string(k + 1) + ". Haus";
        view.AddElement(number, nullptr);
    }
}

void AddBodies(CVViewCore& view, DemoWheelStorage& s)
{
    static const char* const names[10] = {"Sonne", "Mond", "Merkur", "Venus", "Mars",
                                          "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"};
    for (int i = 0; i < 10; ++i) {
        const double p = kDemoLongitudes[i];
        CVPElement glyph(&s.planetRadius[i], &s.planetColors[i]);
        glyph.m_nType = CVElement::kLabel;
        glyph.m_bNoHitTest = 0;
        glyph.m_pFontHeight = &s.planetSize;
        // The cast cuts -8.489 to -8 for the font, while m_pFontHeight still points at the
        // unrounded value.
        glyph.m_font = MakeLogFont("Glyphwerk", static_cast<int>(s.planetSize));
        glyph.SetPoint1(p, s.planetRadius[i]);
        glyph.m_strText = std::string(1, kBodyGlyphs[i]);
        glyph.m_nTag = CMath::MakeTag(4, i, 0, 0);
        glyph.m_strTooltip = names[i];
        view.AddElementCopy(&glyph, &s);
        CVPElement tick(nullptr, &s.planetColors[i]);
        tick.m_nType = CVElement::kLine;
        // Starts at 68.085 and ends at 62.08, so the mark crosses the whole scale and sticks out a
        // little inside it.
        tick.SetPoints(p, s.zodiacInner, p, s.scaleInner * 0.97);
        tick.m_nTag = CMath::MakeTag(5, i, 0, 0);
        view.AddElementCopy(&tick, nullptr);
    }
    for (const DemoAspect& a : kAspects) {
        // Both radii point at the aspect circle, which makes the line a chord: Sonne-Venus joins
        // 10 and 100 degrees at radius 32.
        CVPElement line(&s.aspectCircle, &s.aspectColors[a.kind]);
        line.m_nType = CVElement::kLine;
        line.m_bNoHitTest = 0;
        line.m_pRadius2 = &s.aspectCircle;
        line.m_pLineStyle = &s.aspectStyle[a.kind];
        line.m_pPenWidth = &s.aspectWidth[a.kind];
        line.m_dAngle1 = kDemoLongitudes[a.a];
        line.m_dAngle2 = kDemoLongitudes[a.b];
        line.m_nTag = CMath::MakeTag(2, a.a, a.kind, a.b);
        line.m_strTooltip = a.name;
        view.AddElementCopy(&line, nullptr);
    }
}

}  // namespace

DemoWheelStorage::DemoWheelStorage()
{
    // The array has no initialiser in the header, so its values would be indeterminate without
    // this loop. A slot per body lets one glyph's radius change without the others.
    for (double& r : planetRadius)
        r = 57.114;
}

// Nothing is removed from the view first, so a second call would add a second wheel.
void BuildDemoWheel(CVViewCore& view, DemoWheelStorage& s)
{
    AddRings(view, s);
    AddScale(view, s);
    AddSigns(view, s);
    AddHouses(view, s);
    AddBodies(view, s);
}

}  // namespace kztest
