#include "CVViewCore.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "CMath.h"
#include "CVDrawList.h"
#include "CVPElement.h"
#include "CVPainter.h"
#include "ChartObjectKinds.h"
#include "RingRoom.h"
#include "CVViewCoreRules.h"

using namespace cvviewrules;

namespace {

using labelcell::CellOf;
using labelcell::kCellBottom;
using labelcell::kCellLeft;
using labelcell::kCellRight;
using labelcell::kCellTop;
using labelcell::PlacedCell;
using labelcell::TextCell;

bool CellsMeet(const CVElement& a, const CVElement& b) { return labelcell::CellsMeet(CellOf(a), CellOf(b)); }

// How far a label is moved off a band it was put on before it stays where it was put:
// far enough for a glyph's corner, not so far that it leaves its ring.
constexpr double kBandReach = 3.0;

// Whether the label's cell, moved to the radius along its angle, comes near the band.
bool MeetsBandAt(const CVElement& e, double radius, const KeepOffBand& band)
{
    return labelcell::CellMeetsBand(labelcell::CellAt(e, e.m_dAngle1, radius), band);
}

}  // namespace

// ---- layout ---------------------------------------------------------------------

void CVViewCore::RecalcElement(CVElement* element, CDrawSurface* dc)
{
    CVElement& e = *element;
    switch (e.m_nType) {
    case CVElement::kLine:
    case CVElement::kHiddenLine:
        CVElement::PolarToModel(e.m_dAngle1, e.GetRadius1(), e.m_dBoxX1, e.m_dBoxY1);
        CVElement::PolarToModel(e.m_dAngle2, e.GetRadius2(), e.m_dBoxX2, e.m_dBoxY2);
        break;
    case CVElement::kLabel:
        LayoutLabel(element, dc);
        return;
    case CVElement::kCircle: {
        double cx = 0.0, cy = 0.0;
        CVElement::PolarToModel(e.m_dAngle1, e.GetRadius1(), cx, cy);
        const double r = e.GetRadius2();
        e.m_dBoxX1 = cx - r;
        e.m_dBoxY1 = cy - r;
        e.m_dBoxX2 = cx + r;
        e.m_dBoxY2 = cy + r;
        break;
    }
    default:
        return;
    }
    WidenExtents(e.m_dBoxX1, e.m_dBoxY1, e.m_dBoxX2, e.m_dBoxY2);
}

// Measured at the label's own height, so one model unit is one pixel at zoom 1; the
// box is a little tighter than the text cell. The text is measured ten times as large
// and scaled back: fonts of a few pixels are hinted narrower than the same text drawn at
// the view's zoom, and boxes that small let neighbouring glyphs overlap on the screen.
void CVViewCore::LayoutLabel(CVElement* element, CDrawSurface* dc)
{
    constexpr int kMeasureScale = 10;
    CDrawSurface* surface = dc ? dc : GetMeasureSurface();
    if (!surface)
        return;  // no window yet: nothing to measure the text with
    CVElement& e = *element;
    LogFont font = e.m_font;
    font.height = static_cast<int>(e.GetFontHeight() * kMeasureScale);
    const KzSize measured = surface->GetTextExtent(font, e.m_strText);
    const double width = static_cast<double>(measured.cx) / kMeasureScale;
    const double height = static_cast<double>(measured.cy) / kMeasureScale;
    double x = 0.0, y = 0.0;
    CVElement::PolarToModel(e.m_dAngle1, e.GetRadius1(), x, y);
    CVElement::AlignToCorner(e.m_nAlign, width, height, x, y);
    e.m_dBoxX1 = x + kCellLeft;
    e.m_dBoxY1 = y + kCellTop;
    e.m_dBoxX2 = x + width - kCellRight;
    e.m_dBoxY2 = y + height - kCellBottom;
    // The whole text is drawn, so the fit takes in its whole cell.
    WidenExtents(x, y, x + width, y + height);
}

void CVViewCore::WidenExtents(double x1, double y1, double x2, double y2)
{
    const double minX = std::min(x1, x2), maxX = std::max(x1, x2);
    const double minY = std::min(y1, y2), maxY = std::max(y1, y2);
    double* ext = m_dExtents;
    if (ext[0] == 0.0 && ext[1] == 0.0 && ext[2] == 0.0 && ext[3] == 0.0) {
        ext[0] = minX;
        ext[1] = minY;
        ext[2] = maxX;
        ext[3] = maxY;
        return;
    }
    ext[0] = std::min(ext[0], minX);
    ext[1] = std::min(ext[1], minY);
    ext[2] = std::max(ext[2], maxX);
    ext[3] = std::max(ext[3], maxY);
}

// A fixed label's ring may have been moved since the picture was built (the designer
// binds it to the layout): it pushes the movable labels it now meets, as a fresh build
// would, so the picture does not change at the next rebuild.
int CVViewCore::RecalcAllElements()
{
    for (auto& element : m_elements)
        RecalcElement(element.get());
    for (auto& element : m_elements)
        if (!IsMovableLabel(*element))
            ResolveLabelOverlap(element.get());
    return GetElementCount();
}

void CVViewCore::ResetExtents() { std::fill(std::begin(m_dExtents), std::end(m_dExtents), 0.0); }

// Of two shown labels whose text cells meet, one gives way inward, one model unit at a time,
// until it is clear of every other shown label: of two movable labels the one nearer the
// centre, else the movable one; two fixed labels stay as they were designed. Moving only
// inward ends every chain of pushes. A label is never pushed past the centre (a pile-up
// there would only flip labels to the far side), and two labels bound to one radius are
// left as they are: each push would move both.
void CVViewCore::ResolveLabelOverlap(CVElement* element)
{
    CVElement& e = *element;
    if (!IsShownLabel(e) || e.m_bDragging)
        return;
    const bool movable = IsMovableLabel(e);
    for (auto& other : m_elements) {
        CVElement& o = *other;
        if (&o == &e || !IsShownLabel(o))
            continue;
        const bool otherMovable = IsMovableLabel(o);
        if ((!movable && !otherMovable) || ShareRadius(o, e))
            continue;
        // One step may not be enough, and a label being added is not in the list yet, so
        // the pushed one's own round of checks cannot see it: push until the two part.
        while (CellsMeet(e, o)) {
            CVElement* mover = !otherMovable || (movable && o.GetRadius1() >= e.GetRadius1()) ? &e : &o;
            const double lowered = mover->GetRadius1() - 1.0;
            if (lowered < 0.0 || mover->m_bDragging)
                break;
            mover->m_bNoRoomOnRing = 1;
            for (auto& sharer : m_elements)
                if (ShareRadius(*sharer, *mover))
                    sharer->m_bNoRoomOnRing = 1;
            PushTo(*mover, lowered);
            ResolveLabelOverlap(mover);
            // Whatever shares the mover's radius moved with it and may now meet others.
            for (auto& sharer : m_elements)
                if (sharer.get() != mover && ShareRadius(*sharer, *mover))
                    ResolveLabelOverlap(sharer.get());
        }
    }
}

// Its rest radius is where it stood before the view first pushed it, also when the
// designer has set its radius since the build. Labels bound to one radius move together
// and share that record, so whichever of them is taken out first gives the designed
// value back.
void CVViewCore::PushTo(CVElement& mover, double radius)
{
    const double now = mover.GetRadius1();
    double rest = now;
    if (mover.m_bPushed && now == mover.m_dPushedRadius)
        rest = mover.m_dRestRadius;
    else
        for (auto& other : m_elements)
            if (other.get() != &mover && other->m_bPushed && ShareRadius(*other, mover) &&
                other->m_dPushedRadius == now) {
                rest = other->m_dRestRadius;
                break;
            }
    mover.SetRadius1(radius);
    for (auto& other : m_elements)
        if (other.get() == &mover || ShareRadius(*other, mover)) {
            other->m_dRestRadius = rest;
            other->m_bPushed = 1;
            other->m_dPushedRadius = radius;
            if (other.get() != &mover)
                RecalcElement(other.get());
        }
    mover.m_dRestRadius = rest;
    mover.m_bPushed = 1;
    mover.m_dPushedRadius = radius;
    RecalcElement(&mover);
}

void CVViewCore::AddKeepOffBand(double inner, double outer) { m_bands.push_back({inner, outer}); }

const KeepOffBand* CVViewCore::BandMetAt(const CVElement& e, double radius) const
{
    for (const KeepOffBand& band : m_bands)
        if (MeetsBandAt(e, radius, band))
            return &band;
    return nullptr;
}

// A movable label whose corner reaches a ring line or a degree scale outside it moves
// inward by the little it takes to clear it. Moving outward would put it into the next
// ring's labels, and a disc is left alone: moving out of it could only push into the
// labels that pushed it there.
void CVViewCore::StepOffBands(CVElement& e)
{
    const double start = e.GetRadius1();
    const KeepOffBand* band = BandMetAt(e, start);
    if (!band || band->inner <= 0.0 || e.m_bDragging)
        return;
    if (start >= (band->inner + band->outer) / 2.0)
        return;
    for (double step = 0.5; step <= kBandReach; step += 0.5) {
        const double r = start - step;
        if (r < 0.0)
            return;
        if (!BandMetAt(e, r)) {
            PushTo(e, r);
            return;
        }
    }
}

// The shown labels e must keep clear of: every fixed one, of the movable ones those
// before index movableBefore (the ones already placed).
std::vector<labelcell::PlacedCell> CVViewCore::ObstaclesFor(const CVElement& e, int movableBefore) const
{
    std::vector<PlacedCell> obstacles;
    for (int i = 0; i < GetElementCount(); ++i) {
        const CVElement& o = *m_elements[i];
        if (&o != &e && IsShownLabel(o) && (i < movableBefore || !IsMovableLabel(o)))
            obstacles.push_back({&o, CellOf(o)});
    }
    return obstacles;
}

namespace {

bool MeetsObstacle(const TextCell& cell, const std::vector<PlacedCell>& obstacles, const CVElement* besides)
{
    return std::any_of(obstacles.begin(), obstacles.end(), [&](const PlacedCell& o) {
        return o.element != besides && labelcell::CellsMeet(cell, o.cell);
    });
}

}  // namespace

// A movable label that meets a band or a label already placed takes the nearest free
// spot on its ring. The labels sharing its radius move along with it across the ring:
// each of them must be clear there too. A crowd too big for its ring is pushed as
// before: off the bands where a small step inward clears them, then inward past the
// labels it meets. A view without bands (no wheel) only pushes.
void CVViewCore::PlaceOnRing(CVElement& e, int movableBefore)
{
    if (m_bands.empty() || e.m_bDragging)
        return;
    const RingRoom room(m_bands);
    const std::vector<PlacedCell> obstacles = ObstaclesFor(e, movableBefore);
    if (!room.MeetsBand(CellOf(e)) && !MeetsObstacle(CellOf(e), obstacles, nullptr))
        return;
    std::vector<const CVElement*> sharers;
    for (const auto& other : m_elements)
        if (other.get() != &e && IsShownLabel(*other) && ShareRadius(*other, e))
            sharers.push_back(other.get());
    // Only labels near the label's own search decide where it goes.
    const TextCell box = room.SearchBox(e);
    std::vector<PlacedCell> near;
    for (const PlacedCell& o : obstacles)
        if (labelcell::CellsMeet(o.cell, box))
            near.push_back(o);
    const auto blocked = [&](const TextCell& cell, double radius) {
        if (MeetsObstacle(cell, near, nullptr))
            return true;
        if (radius == e.GetRadius1())
            return false;
        return std::any_of(sharers.begin(), sharers.end(), [&](const CVElement* s) {
            const TextCell moved = labelcell::CellAt(*s, s->m_dAngle1, radius);
            return room.MeetsBand(moved) || labelcell::CellsMeet(moved, cell) || MeetsObstacle(moved, obstacles, s);
        });
    };
    if (const std::optional<LabelSpot> spot = room.FindSpot(e, blocked)) {
        if (spot->radius != e.GetRadius1())
            PushTo(e, spot->radius);
        e.SetAngle1(spot->angle);
        RecalcElement(&e);
        return;
    }
    if (room.RingAround(e.GetRadius1()))
        e.m_bNoRoomOnRing = 1;
    StepOffBands(e);
}

int CVViewCore::SetDrawRect(const KzRect* rect)
{
    if (rect)
        m_targetRect = *rect;
    else
        m_targetRect.reset();
    return RecalcAllElements();
}

KzRect CVViewCore::GetDrawRect() const { return m_targetRect ? *m_targetRect : m_rcClient; }
