#include "CVScrollBar.h"

void CVScrollBar::Set(int min, int max, int page, int pos)
{
    m_nMin = min;
    m_nMax = max < min ? min : max;
    const int span = m_nMax - m_nMin + 1;
    m_nPage = page < 0 ? 0 : (page > span ? span : page);
    m_nPos = Clamp(pos);
}

void CVScrollBar::SetPos(int pos) { m_nPos = Clamp(pos); }

// The last position shows the page ending at the range's end.
int CVScrollBar::Clamp(int pos) const
{
    const int last = m_nMax - (m_nPage > 1 ? m_nPage - 1 : 0);
    if (pos > last)
        pos = last;
    if (pos < m_nMin)
        pos = m_nMin;
    return pos;
}
