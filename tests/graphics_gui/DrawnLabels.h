#pragma once
// Where a chart's elements land in the window, in pixels, as the window draws them: a
// label's whole text cell (retrograde mark included) measured at the drawn font height
// and put at the drawn anchor; lines and circles by their ends. The picture tests judge
// overlaps and the window's edge on these boxes.
#include <algorithm>
#include <sstream>
#include <string>

#include "CMath.h"
#include "CVElement.h"
#include "CVScreenMap.h"
#include "CWxDrawSurface.h"

namespace kztest {

struct Box {
    double left, top, right, bottom;
    bool Overlaps(const Box& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Inside(int w, int h) const { return left >= 0 && top >= 0 && right <= w && bottom <= h; }
};

inline std::string Describe(const CVElement& e)
{
    std::ostringstream s;
    s << "kind " << CMath::GetTagByte0(e.m_nTag) << " #" << ((e.m_nTag >> 8) & 0xFF) << " \""
      << e.m_strText << "\" (" << e.m_strTooltip << ")";
    return s.str();
}

inline Box DrawnLabelBox(CWxDrawSurface& measure, const CVElement& e, const CVScreenMap& map)
{
    LogFont font = e.m_font;
    font.height = static_cast<int>(e.GetFontHeight() * map.zoom);
    const KzSize size = measure.GetTextExtent(font, e.m_strText);
    double x = 0.0, y = 0.0;
    CVElement::PolarToModel(e.m_dAngle1, e.GetRadius1(), x, y);
    x = (x + map.offsetX) * map.zoom;
    y = (y + map.offsetY) * map.zoom;
    CVElement::AlignToCorner(e.m_nAlign, size.cx, size.cy, x, y);
    const double left = static_cast<int>(x), top = static_cast<int>(y);
    return {left, top, left + size.cx, top + size.cy};
}

inline Box DrawnBox(CWxDrawSurface& measure, const CVElement& e, const CVScreenMap& map)
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    if (e.m_nType == CVElement::kLabel)
        return DrawnLabelBox(measure, e, map);
    if (e.m_nType == CVElement::kCircle) {
        CVElement::PolarToModel(e.m_dAngle1, e.GetRadius1(), x1, y1);
        const double r = e.GetRadius2();
        return {double(map.ToScreenX(x1 - r)), double(map.ToScreenY(y1 - r)),
                double(map.ToScreenX(x1 + r)), double(map.ToScreenY(y1 + r))};
    }
    CVElement::PolarToModel(e.m_dAngle1, e.GetRadius1(), x1, y1);
    CVElement::PolarToModel(e.m_dAngle2, e.GetRadius2(), x2, y2);
    const double sx1 = map.ToScreenX(x1), sy1 = map.ToScreenY(y1);
    const double sx2 = map.ToScreenX(x2), sy2 = map.ToScreenY(y2);
    return {std::min(sx1, sx2), std::min(sy1, sy2), std::max(sx1, sx2), std::max(sy1, sy2)};
}

}  // namespace kztest
