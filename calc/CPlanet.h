#pragma once
// The sixteen chart bodies of the first chart (the person's) and of the second chart
// (the partner's, or the moving chart of the transit kinds). Longitudes are whole arc
// seconds relative to the zodiac offset, truncated toward zero and not brought into one
// circle: they may be negative.
#include <string>

#include "KzRect.h"
#include "KzTypes.h"

class CChartDocument;
class CKosmosEx;
struct PlaceRecord;

// The glyph characters of bodies 0 to 15 in the symbol font, and the retrograde mark.
constexpr const char* kBodyGlyphs = "p123456789:;<?=>";
constexpr char kRetrogradeMark = 'K';

struct PositionSet {
    int nLongitude[16] = {};
    std::string strGlyph[17];   // glyph character, then the mark when retrograde
    int nRetrograde[16] = {};   // 1 retrograde, 0 direct
    KzPoint ptBody[16] = {};    // screen offsets of the body glyphs
};

class CPlanet {
public:
    explicit CPlanet(CChartDocument* pDocument);  // registers itself as the bodies
    virtual ~CPlanet();
    CPlanet(const CPlanet&) = delete;
    CPlanet& operator=(const CPlanet&) = delete;

    // The first chart's bodies at the document's chart moment and the given place.
    void CalculateRadix(CChartDocument* pDocument, const PlaceRecord& place);
    // The second chart's bodies 0 to 12 at the chart moment, then its Glückspunkt and
    // angles from the second chart's houses.
    void CalculateSecondChart(CChartDocument* pDocument);

    int m_nLastRetrograde = 2;    // the flag of the last library body taken
    int m_nBodyIndex[16] = {};
    int m_nAspectCount[16] = {};  // hits per body of the last aspect search
    int m_nVisibleBodies[16] = {};  // bodies shown in the first chart, -1 after the last
    PositionSet m_chart1;
    PositionSet m_chart2;
    CChartDocument* m_pDocument;

private:
    // Longitudes (less the offset), retrograde flags and glyph texts of the library
    // bodies. A body is retrograde while its longitude speed is negative.
    void TakeBodies(CKosmosEx& calculator, PositionSet& set, int offset, BOOL absolute);
    void CalculateKomposit(CChartDocument* pDocument);
};
