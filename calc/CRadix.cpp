#include "CRadix.h"

#include <cstdlib>

#include "ArcSeconds.h"
#include "ChartDocument.h"

CRadix::CRadix(CChartDocument* pDocument) : m_pDocument(pDocument)
{
    if (m_pDocument)
        m_pDocument->m_pRadix = this;
}

CRadix::~CRadix()
{
    if (m_pDocument && m_pDocument->m_pRadix == this)
        m_pDocument->m_pRadix = nullptr;
}

int CRadix::MidpointArcSec(int a, int b)
{
    if (a > kArcCircle)
        a -= kArcCircle;
    else if (a < 0)
        a += kArcCircle;
    if (b > kArcCircle)
        b -= kArcCircle;
    else if (b < 0)
        b += kArcCircle;
    const int m = (a + b) / 2;
    if (std::abs(a - b) <= kArcHalfCircle)
        return m;
    return m > kArcHalfCircle ? m - kArcHalfCircle : m + kArcHalfCircle;
}
