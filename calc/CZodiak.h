#pragma once
// The sign ring of the chart: where the signs begin and where their glyphs stand. Entry
// 0 of the boundaries is the zodiac offset, the ecliptic longitude of the chart frame's
// reference point (the first chart's Ascendant), which every stored longitude is
// relative to.
#include <string>

#include "KzRect.h"

class CChartDocument;

class CZodiak {
public:
    explicit CZodiak(CChartDocument* pDocument);  // registers itself as the zodiac
    virtual ~CZodiak();
    CZodiak(const CZodiak&) = delete;
    CZodiak& operator=(const CZodiak&) = delete;

    // Boundaries, middles, names and glyph points from the chart Ascendant and the
    // layout's radii; the boundary points only for the two-chart kinds.
    void CalculatePoints(CChartDocument* pDocument);

    int ZodiacOffset() const { return m_nBoundaries[0]; }

    KzPoint m_ptOuter[13] = {};
    KzPoint m_ptInner[13] = {};
    KzPoint m_ptGlyph[13] = {};
    int m_nBoundaries[13] = {};
    int m_nMiddles[13] = {};
    int m_nSignIndex[13] = {};
    std::string m_strSignName[13];
    CChartDocument* m_pDocument;
};
