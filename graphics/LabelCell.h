#pragma once
// A label's text cell in model units and how it is judged against other labels and
// against the bands of the wheel (ring lines, degree scales, the aspect circle).
#include <algorithm>
#include <cmath>

#include "CVElement.h"

// A band of radii around the centre that movable labels keep off where they can: a
// ring line (inner = outer), a degree scale, or a disc (inner 0) such as the aspect
// circle's.
struct KeepOffBand {
    double inner, outer;
};

namespace labelcell {

// A label's box is a little tighter than its text cell (0.2 and 0.3 units at the sides,
// 1 at the top and 1.7 at the bottom); the glyph font's symbols and the retrograde mark
// fill their cells, so overlaps and the picture's extents take the whole cell back.
constexpr double kCellLeft = 0.2, kCellTop = 1.0, kCellRight = 0.3, kCellBottom = 1.7;

// Judged unrounded: one model unit is several pixels once the picture is zoomed, so
// boxes rounded to whole units would let neighbours cover each other on the screen. The
// window draws each label at whole pixels and at its own font size, a little wider or
// narrower than measured, so two cells count as meeting a little before they touch.
constexpr double kCellGap = 0.5;

// A label keeps this far off a band: its cell is measured at ten times its size, and
// the window draws it at whole pixels.
constexpr double kBandMargin = 1.0;

struct TextCell {
    double left, top, right, bottom;

    TextCell Shifted(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

// A label already placed, with its cell.
struct PlacedCell {
    const CVElement* element;
    TextCell cell;
};

inline TextCell CellOf(const CVElement& e)
{
    return {std::min(e.m_dBoxX1, e.m_dBoxX2) - kCellLeft, std::min(e.m_dBoxY1, e.m_dBoxY2) - kCellTop,
            std::max(e.m_dBoxX1, e.m_dBoxX2) + kCellRight, std::max(e.m_dBoxY1, e.m_dBoxY2) + kCellBottom};
}

inline bool CellsMeet(const TextCell& p, const TextCell& q)
{
    return p.left < q.right + kCellGap && q.left < p.right + kCellGap && p.top < q.bottom + kCellGap &&
           q.top < p.bottom + kCellGap;
}

// The nearest and the farthest distance of the cell's points from the centre.
struct CellReach {
    double near, far;
};

inline CellReach ReachOf(const TextCell& c)
{
    const double nx = std::clamp(0.0, c.left, c.right), ny = std::clamp(0.0, c.top, c.bottom);
    const double fx = std::max(std::fabs(c.left), std::fabs(c.right));
    const double fy = std::max(std::fabs(c.top), std::fabs(c.bottom));
    return {std::sqrt(nx * nx + ny * ny), std::sqrt(fx * fx + fy * fy)};
}

// Whether a cell with these distances from the centre comes near the band.
inline bool ReachMeetsBand(const CellReach& r, const KeepOffBand& band)
{
    return r.near < band.outer + kBandMargin && r.far > band.inner - kBandMargin;
}

inline bool CellMeetsBand(const TextCell& c, const KeepOffBand& band) { return ReachMeetsBand(ReachOf(c), band); }

// The label's cell with its anchor moved to another polar point.
inline TextCell CellAt(const CVElement& e, double angle, double radius)
{
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    CVElement::PolarToModel(e.m_dAngle1, e.GetRadius1(), x0, y0);
    CVElement::PolarToModel(angle, radius, x1, y1);
    return CellOf(e).Shifted(x1 - x0, y1 - y0);
}

}  // namespace labelcell
