// Rules of the view's elements that its element list, layout, drawing and mouse handling
// share.
#pragma once

#include <algorithm>

#include "CVElement.h"
#include "KzRect.h"

namespace cvviewrules {

constexpr int kCentreCircleKind = 18;

// A box truncated to whole units with its corners in order, as overlaps and label hits
// are judged.
inline KzRect TruncatedBox(const CVElement& e)
{
    const int x1 = static_cast<int>(e.m_dBoxX1), y1 = static_cast<int>(e.m_dBoxY1);
    const int x2 = static_cast<int>(e.m_dBoxX2), y2 = static_cast<int>(e.m_dBoxY2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

inline bool IsMovableLabel(const CVElement& e) { return !e.m_bNoHitTest && e.m_pData != nullptr; }

// Every shown label keeps others off its box: a fixed one (a sign glyph, a house number)
// as an obstacle that movable labels give way to.
inline bool IsShownLabel(const CVElement& e) { return e.m_nType == CVElement::kLabel && e.IsVisible(); }

// Labels bound to one radius move together, so pushing one never parts them.
inline bool ShareRadius(const CVElement& a, const CVElement& b)
{
    const double* radius = a.BoundRadius1();
    return radius && radius == b.BoundRadius1();
}

}  // namespace cvviewrules
