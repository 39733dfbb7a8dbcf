/*
 * Centres a square on the page: 2000 by 3000 from the origin gives side 1800, left 100 and top
 * 600, and an empty page gives a default rectangle.
 */
#include "ChartPageBox.h"

#include <algorithm>

KzRect ChartPageBox(const KzRect& page)
{
    if (page.IsEmpty())
        return {};
    const int shorter = std::min(page.Width(), page.Height());
    const int side = shorter - shorter / 10;
    const int left = page.left + (page.Width() - side) / 2;
    const int top = page.top + (page.Height() - side) / 2;
    return {left, top, left + side, top + side};
}
