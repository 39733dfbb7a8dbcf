#include "CZodiak.h"

#include <cmath>

#include "ArcSeconds.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "StringTable.h"

namespace {

constexpr unsigned kSignNameBase = 152;

// A point of the sign ring, y pointing down the screen.
KzPoint RingPoint(int value, double radius)
{
    const double a = ArcSecondsToRadians(value);
    return {static_cast<int>(std::cos(a) * radius), static_cast<int>(-std::sin(a) * radius)};
}

}  // namespace

CZodiak::CZodiak(CChartDocument* pDocument) : m_pDocument(pDocument)
{
    if (m_pDocument)
        m_pDocument->m_pZodiak = this;
}

CZodiak::~CZodiak()
{
    if (m_pDocument && m_pDocument->m_pZodiak == this)
        m_pDocument->m_pZodiak = nullptr;
}

void CZodiak::CalculatePoints(CChartDocument* pDocument)
{
    const CLayOut& layout = *pDocument->m_pLayOut;
    const int ascendant = pDocument->m_pHouse->m_nChartAscendant;
    const bool ring = HasSecondChart(pDocument->ChartKind);
    for (int k = 0; k <= 12; ++k) {
        m_nBoundaries[k] = ascendant - k * kArcSign;
        m_nSignIndex[k] = k;
        // The thirteenth entry repeats the first sign only by its boundary; its name
        // is the text after the twelfth sign.
        m_strSignName[k] = LoadKzString(kSignNameBase + k);
        if (ring) {
            m_ptOuter[k] = RingPoint(m_nBoundaries[k], layout.m_dZodiacOuter);
            m_ptInner[k] = RingPoint(m_nBoundaries[k], layout.m_dZodiacInner);
        }
    }
    for (int k = 0; k < 12; ++k)
        m_nMiddles[k] = (m_nBoundaries[k] + m_nBoundaries[k + 1]) / 2;
    m_nMiddles[12] = (m_nBoundaries[12] + m_nMiddles[0]) / 2;
    for (int k = 0; k <= 12; ++k)
        m_ptGlyph[k] = RingPoint(m_nMiddles[k], layout.m_dSignRadius);
}
