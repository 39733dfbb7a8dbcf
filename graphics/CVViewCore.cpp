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

namespace {

constexpr int kCentreCircleKind = 18;

// A box truncated to whole units with its corners in order, as overlaps and label hits
// are judged.
KzRect TruncatedBox(const CVElement& e)
{
    const int x1 = static_cast<int>(e.m_dBoxX1), y1 = static_cast<int>(e.m_dBoxY1);
    const int x2 = static_cast<int>(e.m_dBoxX2), y2 = static_cast<int>(e.m_dBoxY2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

using labelcell::CellOf;
using labelcell::kCellBottom;
using labelcell::kCellLeft;
using labelcell::kCellRight;
using labelcell::kCellTop;
using labelcell::PlacedCell;
using labelcell::TextCell;

bool CellsMeet(const CVElement& a, const CVElement& b) { return labelcell::CellsMeet(CellOf(a), CellOf(b)); }

bool IsMovableLabel(const CVElement& e) { return !e.m_bNoHitTest && e.m_pData != nullptr; }

// Every shown label keeps others off its box: a fixed one (a sign glyph, a house number)
// as an obstacle that movable labels give way to.
bool IsShownLabel(const CVElement& e) { return e.m_nType == CVElement::kLabel && e.IsVisible(); }

// Labels bound to one radius move together, so pushing one never parts them.
bool ShareRadius(const CVElement& a, const CVElement& b)
{
    const double* radius = a.BoundRadius1();
    return radius && radius == b.BoundRadius1();
}

// How far a label is moved off a band it was put on before it stays where it was put:
// far enough for a glyph's corner, not so far that it leaves its ring.
constexpr double kBandReach = 3.0;

// Whether the label's cell, moved to the radius along its angle, comes near the band.
bool MeetsBandAt(const CVElement& e, double radius, const KeepOffBand& band)
{
    return labelcell::CellMeetsBand(labelcell::CellAt(e, e.m_dAngle1, radius), band);
}

}  // namespace

CVViewCore::~CVViewCore() = default;

// ---- element list ---------------------------------------------------------------

void CVViewCore::PrepareElement(CVElement* element, void* data)
{
    element->m_pData = data;
    RecalcElement(element);
    if (data) {
        element->m_dRestRadius = element->GetRadius1();
        element->m_dRestAngle = element->m_dAngle1;
        element->m_bPushed = 0;
        element->m_bNoRoomOnRing = 0;
        // A label bound to a radius that an earlier label has pushed stands where that
        // one was pushed to, and shares its way back to the designed value.
        for (auto& other : m_elements)
            if (other->m_bPushed && ShareRadius(*other, *element) &&
                other->m_dPushedRadius == element->GetRadius1()) {
                element->m_dRestRadius = other->m_dRestRadius;
                element->m_bPushed = 1;
                element->m_dPushedRadius = other->m_dPushedRadius;
                element->m_bNoRoomOnRing = other->m_bNoRoomOnRing;
                break;
            }
        if (IsShownLabel(*element))
            PlaceOnRing(*element, GetElementCount());
    }
    ResolveLabelOverlap(element);
}

void CVViewCore::AddElementCopy(CVElement* pTemplate, void* data)
{
    PrepareElement(pTemplate, data);
    m_elements.push_back(pTemplate->Clone());
}

void CVViewCore::InsertElementCopyAtFront(CVElement* pTemplate, void* data)
{
    PrepareElement(pTemplate, data);
    m_elements.insert(m_elements.begin(), pTemplate->Clone());
}

void CVViewCore::AddElement(CVElement* element, void* data)
{
    PrepareElement(element, data);
    m_elements.emplace_back(element);
}

CVElement* CVViewCore::GetElementAt(int index) const
{
    if (index < 0 || index >= GetElementCount())
        return nullptr;
    return m_elements[index].get();
}

int CVViewCore::IndexOf(const CVElement* element) const
{
    for (int i = 0; i < GetElementCount(); ++i)
        if (m_elements[i].get() == element)
            return i;
    return -1;
}

// A label pushed inward by an overlap lowered the radius it is bound to (a layout
// field). Unless someone has set that field since, it gets the designed value back, so
// the next build of the picture starts from the same radii as this one did.
void CVViewCore::GiveBackPushedRadius(CVElement* element)
{
    if (element->m_pData && element->m_bPushed &&
        element->GetRadius1() == element->m_dPushedRadius)
        element->SetRadius1(element->m_dRestRadius);
    element->m_bPushed = 0;
}

// Nothing may keep pointing at an element that is about to be deleted.
void CVViewCore::ForgetElement(CVElement* element)
{
    m_highlight.erase(std::remove(m_highlight.begin(), m_highlight.end(), element),
                      m_highlight.end());
    if (m_pDragElement == element) {
        m_pDragElement = nullptr;
        if (m_bLabelDrag) {
            m_bLabelDrag = FALSE;
            ReleaseViewMouse();
        }
    }
}

void CVViewCore::RemoveElementAt(int index)
{
    CVElement* element = GetElementAt(index);
    if (!element)
        return;
    GiveBackPushedRadius(element);
    ForgetElement(element);
    m_elements.erase(m_elements.begin() + index);
}

void CVViewCore::RemoveElement(CVElement* element)
{
    const int index = IndexOf(element);
    if (index >= 0)
        RemoveElementAt(index);
}

void CVViewCore::RemoveElementsIf(const std::function<bool(const CVElement&)>& picked)
{
    std::vector<bool> goes(m_elements.size());
    for (std::size_t i = m_elements.size(); i-- > 0;) {
        CVElement* element = m_elements[i].get();
        goes[i] = picked(*element);
        if (goes[i]) {
            GiveBackPushedRadius(element);
            ForgetElement(element);
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (!goes[i])
            m_elements[kept++] = std::move(m_elements[i]);
    m_elements.resize(kept);
}

void CVViewCore::RemoveAllElements()
{
    // Last first: of labels sharing one radius, the earliest holds the designed value.
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it)
        GiveBackPushedRadius(it->get());
    for (auto& element : m_elements)
        ForgetElement(element.get());
    m_elements.clear();
    m_elements.shrink_to_fit();
    m_highlight.clear();
    m_highlight.shrink_to_fit();
    m_bands.clear();
    ResetExtents();
    InvalidateView(false);
}

std::vector<std::unique_ptr<CVElement>> CVViewCore::TakeAllElements()
{
    for (auto& element : m_elements)
        ForgetElement(element.get());
    m_highlight.clear();
    ResetExtents();
    InvalidateView(false);
    return std::exchange(m_elements, {});
}

int CVViewCore::FindElementByTag(std::uint32_t tag) const
{
    for (int i = 0; i < GetElementCount(); ++i)
        if (m_elements[i]->m_nTag == tag)
            return i;
    return -1;
}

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

// ---- highlight ------------------------------------------------------------------

void CVViewCore::ClearHighlight()
{
    m_highlight.clear();
    InvalidateView(false);
}

void CVViewCore::SetHighlight(CVElement* element)
{
    m_highlight.clear();
    AddHighlight(element);
}

void CVViewCore::AddHighlight(CVElement* element)
{
    if (element)
        m_highlight.push_back(element);
}

void CVViewCore::RemoveHighlight(CVElement* element)
{
    const auto it = std::find(m_highlight.begin(), m_highlight.end(), element);
    if (it != m_highlight.end())
        m_highlight.erase(it);
}

CVScreenMap CVViewCore::WindowMap() const
{
    CVScreenMap map;
    map.zoom = m_dZoom;
    map.offsetX = m_dOffsetX;
    map.offsetY = m_dOffsetY;
    return map;
}

KzRect CVViewCore::WindowBox(const CVElement& e) const
{
    const CVScreenMap map = WindowMap();
    const int x1 = map.ToScreenX(e.m_dBoxX1), y1 = map.ToScreenY(e.m_dBoxY1);
    const int x2 = map.ToScreenX(e.m_dBoxX2), y2 = map.ToScreenY(e.m_dBoxY2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void CVViewCore::InvalidateElement(CVElement* element)
{
    KzRect box = WindowBox(*element);
    box.left -= 1;
    box.top -= 1;
    box.right += 1;
    box.bottom += 1;
    InvalidateScreenRect(box, true);
}

// ---- zoom and scrolling ---------------------------------------------------------

// 99 % of the tighter direction. A picture flat along one axis is fitted by the other;
// a window without size (not laid out yet) keeps the zoom it has.
double CVViewCore::FitZoom(int cx, int cy) const
{
    const double width = m_dExtents[2] - m_dExtents[0];
    const double height = m_dExtents[3] - m_dExtents[1];
    double zoom = 0.0;
    if (width > 0.0)
        zoom = cx / width;
    if (height > 0.0 && (zoom == 0.0 || cy / height < zoom))
        zoom = cy / height;
    if (width <= 0.0 && height <= 0.0)
        return 1.0;
    zoom *= 0.99;
    return (zoom > 0.0 && std::isfinite(zoom)) ? zoom : m_dZoom;
}

void CVViewCore::ZoomToFit()
{
    const KzRect r = GetDrawRect();
    m_dZoom = FitZoom(r.Width(), r.Height());
    m_bFitted = TRUE;
}

void CVViewCore::ZoomToFitSize(int cx, int cy)
{
    const bool empty = m_dExtents[2] - m_dExtents[0] <= 0.0 && m_dExtents[3] - m_dExtents[1] <= 0.0;
    m_dZoom = FitZoom(cx, cy);
    if (!empty)
        m_bFitted = TRUE;
}

void CVViewCore::CenterExtents()
{
    const KzRect r = GetDrawRect();
    m_dOffsetX = r.Width() / 2.0 / m_dZoom - (m_dExtents[0] + (m_dExtents[2] - m_dExtents[0]) / 2.0);
    m_dOffsetY = r.Height() / 2.0 / m_dZoom - (m_dExtents[1] + (m_dExtents[3] - m_dExtents[1]) / 2.0);
}

void CVViewCore::RefitWhenCut()
{
    if (!m_bFitted)
        return;
    const double width = DrawSize(kHorizontal) / m_dZoom, height = DrawSize(kVertical) / m_dZoom;
    const bool whole = m_dExtents[0] + m_dOffsetX >= 0.0 && m_dExtents[2] + m_dOffsetX <= width &&
                       m_dExtents[1] + m_dOffsetY >= 0.0 && m_dExtents[3] + m_dOffsetY <= height;
    if (whole)
        return;
    ZoomToFit();
    CenterExtents();
}

int CVViewCore::DrawSize(int axis) const
{
    const KzRect r = GetDrawRect();
    return axis == kVertical ? r.Height() : r.Width();
}

bool CVViewCore::PictureExceedsSpan(int axis) const
{
    const double offset = axis == kVertical ? m_dOffsetY : m_dOffsetX;
    const double min = m_dExtents[axis == kVertical ? 1 : 0];
    const double max = m_dExtents[axis == kVertical ? 3 : 2];
    return -offset > min || max > DrawSize(axis) / m_dZoom - offset;
}

void CVViewCore::UpdateScrollBars(int which)
{
    for (int axis : {kHorizontal, kVertical}) {
        if (which != kBothBars && which != axis)
            continue;
        const double min = m_dExtents[axis == kVertical ? 1 : 0];
        const double max = m_dExtents[axis == kVertical ? 3 : 2];
        CVScrollBar& bar = m_bars[axis == kVertical];
        if (PictureExceedsSpan(axis))
            bar.Set(static_cast<int>(min), static_cast<int>(max),
                    static_cast<int>(DrawSize(axis) / m_dZoom), static_cast<int>(-Offset(axis)));
        else
            bar.Set(static_cast<int>(min), static_cast<int>(min), 1, static_cast<int>(min));
        ApplyScrollBar(axis);
    }
}

// A picture larger than the window scrolls with the bar; a smaller one has its centre
// (the chart's centre, the model origin) in the middle.
void CVViewCore::SyncOffsetsToScrollBars(int which)
{
    for (int axis : {kHorizontal, kVertical}) {
        if (which != kBothBars && which != axis)
            continue;
        const double min = m_dExtents[axis == kVertical ? 1 : 0];
        const double max = m_dExtents[axis == kVertical ? 3 : 2];
        const double span = DrawSize(axis) / m_dZoom;
        Offset(axis) = (max - min > span) ? -m_bars[axis == kVertical].Pos() : span / 2.0;
    }
}

void CVViewCore::ZoomToBand(const KzRect& band)
{
    const int left = std::min(band.left, band.right), right = std::max(band.left, band.right);
    const int top = std::min(band.top, band.bottom), bottom = std::max(band.top, band.bottom);
    if (right == left || bottom == top)
        return;
    const double oldZoom = m_dZoom;
    const double byWidth = oldZoom * (m_dExtents[2] - m_dExtents[0]) * oldZoom / (right - left);
    const double byHeight = oldZoom * (m_dExtents[3] - m_dExtents[1]) * oldZoom / (bottom - top);
    const double zoom = std::min(byWidth, byHeight);
    if (!(zoom > 0.0) || !std::isfinite(zoom))
        return;
    m_dZoom = zoom;
    m_dOffsetX -= left / oldZoom;
    m_dOffsetY -= top / oldZoom;
    m_bFitted = FALSE;
    UpdateScrollBars(kBothBars);
    SyncOffsetsToScrollBars(kBothBars);
    InvalidateView(false);
}

void CVViewCore::OnScroll(int axis, ScrollCode code, int trackPos)
{
    CVScrollBar& bar = m_bars[axis == kVertical];
    double& offset = Offset(axis);
    switch (code) {
    case ScrollCode::LineUp: offset += 1.0; break;
    case ScrollCode::LineDown: offset -= 1.0; break;
    case ScrollCode::PageUp: offset += bar.Page(); break;
    case ScrollCode::PageDown: offset -= bar.Page(); break;
    case ScrollCode::ThumbTrack:
        offset = -trackPos;
        InvalidateView(false);
        return;
    case ScrollCode::ThumbPosition:
        bar.SetPos(trackPos);
        ApplyScrollBar(axis);
        return;
    default:
        return;
    }
    bar.SetPos(static_cast<int>(-offset));
    offset = -bar.Pos();
    ApplyScrollBar(axis);
    InvalidateView(false);
}

void CVViewCore::SetOffsets(double x, double y)
{
    m_dOffsetX = x;
    m_dOffsetY = y;
}

// ---- hit testing ----------------------------------------------------------------

bool CVViewCore::Hits(CVElement& e, double px, double py) const
{
    if (e.m_nType == CVElement::kCircle) {
        if (!e.m_bGeometryCached)
            return false;  // not drawn yet
        const double d = std::hypot(px - e.m_dCachedX1, py - e.m_dCachedY1);
        const double tolerance = 2.0 / m_dZoom;
        const double r = e.GetRadius2();
        return d - tolerance < r && d + tolerance > r;
    }
    KzRect box = TruncatedBox(e);
    const int ix = static_cast<int>(px), iy = static_cast<int>(py);
    if (e.m_nType == CVElement::kLabel)
        return box.Contains(ix, iy);
    if (e.m_nType != CVElement::kLine && e.m_nType != CVElement::kHiddenLine)
        return false;
    // A level or upright line gets a box one unit wide on each side.
    if (box.Height() == 0) {
        box.top -= 1;
        box.bottom += 1;
    }
    if (box.Width() == 0) {
        box.left -= 1;
        box.right += 1;
    }
    if (!box.Contains(ix, iy))
        return false;
    const double x1 = e.m_dBoxX1, y1 = e.m_dBoxY1, x2 = e.m_dBoxX2, y2 = e.m_dBoxY2;
    const double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
    if (dx == 0.0 && dy == 0.0)
        return false;
    if (dy > dx)
        return std::fabs(x1 - (x1 - x2) * (py - y1) / (y2 - y1) - px) < 2.0;
    return std::fabs(y1 - (y1 - y2) * (px - x1) / (x2 - x1) - py) < 2.0;
}

int CVViewCore::HitTest(int x, int y)
{
    const CVScreenMap map = WindowMap();
    const double px = map.ToModelX(x), py = map.ToModelY(y);
    int found = -1;
    for (int i = 0; i < GetElementCount(); ++i) {
        CVElement& e = *m_elements[i];
        if (e.m_bNoHitTest || !e.IsVisible())
            continue;
        if (Hits(e, px, py))
            found = i;
    }
    m_bLastHit = found >= 0;
    return found;
}

// ---- drawing --------------------------------------------------------------------

void CVViewCore::DrawPicture(CDrawSurface& dc, const KzRect& area, bool intoBuffer)
{
    const COLORREF paper = Paper();
    m_drawOrigin = {area.left, area.top};
    if (intoBuffer) {
        DrawWithKeptWheel(dc, area, paper);
        return;
    }
    dc.FillRect(area, paper);
    DrawElements(dc);
}

// The wheel's calls are taken down rather than drawn; the same calls as a wheel drawn
// before give the same pixels, which are put back instead. Stepping through time,
// dragging a body or selecting one changes only what is drawn over the wheel.
void CVViewCore::DrawWithKeptWheel(CDrawSurface& dc, const KzRect& area, COLORREF paper)
{
    auto wheel = std::make_unique<CVDrawList>(dc);
    if (const CVDrawList* latest = m_keptWheels.Latest())
        wheel->ReserveLike(*latest);
    wheel->FillRect(area, paper);
    CVPainter recorder = PainterFor(*wheel);
    DrawLayer(recorder, false);
    m_keptWheels.Draw(dc, std::move(wheel), area);
    CVPainter painter = PainterFor(dc);
    DrawLayer(painter, true);
    DrawOnTop(painter);
}

void CVViewCore::DrawOne(CVPainter& painter, CVElement& e)
{
    switch (e.m_nType) {
    case CVElement::kLine:
        if (IsAxis(e))
            DrawAxis(painter, e);
        else
            painter.DrawLine(e);
        break;
    case CVElement::kLabel:
        painter.DrawLabel(e);
        RecalcElement(&e);  // the model box follows the drawn font height
        break;
    case CVElement::kCircle:
        if (CMath::GetTagByte0(e.m_nTag) != kCentreCircleKind)
            painter.DrawCircle(e);
        break;
    default:
        break;
    }
}

bool CVViewCore::IsAxis(const CVElement& e)
{
    const int kind = CMath::GetTagByte0(e.m_nTag);
    if (kind == kKindAxisOpposite || kind == kKindSecondAxisOpposite)
        return true;
    const int body = CMath::GetTagByte1(e.m_nTag);
    return (kind == kKindBodyTick || kind == kKindSecondBodyTick) && (body == 14 || body == 15);
}

// The axes of the Ascendant and the Medium Coeli cross the rings: where a glyph stands on
// one, the axis is broken around the glyph instead of striking it through.
void CVViewCore::DrawAxis(CVPainter& painter, CVElement& axis)
{
    CVPainter::EnsureLineGeometry(axis);
    const double x1 = axis.m_dCachedX1, y1 = axis.m_dCachedY1;
    const double dx = axis.m_dCachedX2 - x1, dy = axis.m_dCachedY2 - y1;
    std::vector<std::pair<double, double>> covered;
    for (const auto& label : m_elements) {
        if (label->m_nType != CVElement::kLabel || !label->IsVisible() || label->m_strText.empty())
            continue;
        // A little room around the glyph's box, which is tighter than its cell.
        const double pad = (label->m_dBoxY2 - label->m_dBoxY1) * 0.15;
        double from = 0.0, to = 1.0;
        if (ClipToBox(x1, dx, label->m_dBoxX1 - pad, label->m_dBoxX2 + pad, from, to) &&
            ClipToBox(y1, dy, label->m_dBoxY1 - pad, label->m_dBoxY2 + pad, from, to))
            covered.emplace_back(from, to);
    }
    std::sort(covered.begin(), covered.end());
    double open = 0.0;
    for (const auto& [from, to] : covered) {
        if (from > open)
            painter.DrawLine(axis, open, from);
        open = std::max(open, to);
    }
    if (open < 1.0)
        painter.DrawLine(axis, open, 1.0);
}

// Narrows [from, to] of the line a + d * t to where it lies between low and high; false
// when no part of it does.
bool CVViewCore::ClipToBox(double a, double d, double low, double high, double& from, double& to)
{
    if (d == 0.0)
        return a >= low && a <= high;
    double enter = (low - a) / d, leave = (high - a) / d;
    if (enter > leave)
        std::swap(enter, leave);
    from = std::max(from, enter);
    to = std::min(to, leave);
    return from < to;
}

CVElement* CVViewCore::FindCentreCircle() const
{
    for (const auto& e : m_elements)
        if (e->m_nType == CVElement::kCircle && CMath::GetTagByte0(e->m_nTag) == kCentreCircleKind)
            return e.get();
    return nullptr;
}

// A printout puts the picture on white paper, not on the window's background.
COLORREF CVViewCore::Paper() const { return m_ink == ChartInk::Screen ? m_crBackground : 0xFFFFFF; }

CVPainter CVViewCore::PainterFor(CDrawSurface& dc) const
{
    CVScreenMap map = WindowMap();
    map.originX = m_drawOrigin.x;
    map.originY = m_drawOrigin.y;
    return CVPainter(dc, map, m_nPenMultiplier, Paper(), m_ink);
}

void CVViewCore::DrawElements(CDrawSurface& dc)
{
    CVPainter painter = PainterFor(dc);
    DrawLayer(painter, false);
    DrawLayer(painter, true);
    DrawOnTop(painter);
}

// With a highlight everything outside it is greyed; the highlight itself comes on top
// in its own colours. A bound colour is shared storage, so it is put back straight
// after each element.
void CVViewCore::DrawLayer(CVPainter& painter, bool moving)
{
    for (auto& e : m_elements) {
        if (IsMovingKind(CMath::GetTagByte0(e->m_nTag)) != moving || !e->IsVisible())
            continue;
        if (m_highlight.empty()) {
            DrawOne(painter, *e);
            continue;
        }
        if (std::find(m_highlight.begin(), m_highlight.end(), e.get()) != m_highlight.end())
            continue;
        const COLORREF own = e->GetPenColor();
        e->SetPenColor(kGreyedOut);
        DrawOne(painter, *e);
        e->SetPenColor(own);
    }
}

void CVViewCore::DrawOnTop(CVPainter& painter)
{
    for (CVElement* e : m_highlight)
        if (e->IsVisible())
            DrawOne(painter, *e);
    CVElement* centre = FindCentreCircle();
    if (centre && centre->m_bVisible)
        painter.DrawCentreCircle(*centre);
}

// ---- mouse, size and timers -----------------------------------------------------

void CVViewCore::OnElementMoved(CVElement* element) {}

void CVViewCore::OnElementHover(CVElement* element, CVElement* same, int x, int y)
{
    if (m_rcLastTooltip.StrictlyContains(x, y))
        return;  // still on the same element
    const KzRect rect = element->m_nType == CVElement::kLine ? KzRect{x - 2, y - 2, x + 2, y + 2}
                                                             : WindowBox(*element);
    ShowTooltip(element->m_strTooltip);
    SetStatusText(element->m_strTooltip);
    m_rcLastTooltip = rect;
}

void CVViewCore::OnMouseMove(int x, int y)
{
    const int hit = HitTest(x, y);
    if (hit >= 0) {
        CVElement* element = GetElementAt(hit);
        OnElementHover(element, element, x, y);
        ShowTooltip(element->m_strTooltip);
    } else {
        SetStatusText("");
        HideTooltip();
    }
    if (m_bPanning) {
        const double mouse[2] = {static_cast<double>(x), static_cast<double>(y)};
        const double press[2] = {static_cast<double>(m_pressPoint.x), static_cast<double>(m_pressPoint.y)};
        const double start[2] = {m_dPressOffsetX, m_dPressOffsetY};
        for (int axis : {kHorizontal, kVertical}) {
            if (!PictureExceedsSpan(axis))
                continue;
            Offset(axis) = (mouse[axis] - press[axis]) / m_dZoom + start[axis];
            UpdateScrollBars(axis);
            SyncOffsetsToScrollBars(axis);
            InvalidateView(false);
        }
    }
    if (m_bLabelDrag && m_pDragElement && m_pDragElement->GetRadius1() != 0.0) {
        const CVScreenMap map = WindowMap();
        double r = std::hypot(map.ToModelX(x), map.ToModelY(y));
        if (r < m_pDragElement->GetDragMin())
            r = m_pDragElement->GetDragMin();
        if (r > m_pDragElement->GetDragMax())
            r = m_pDragElement->GetDragMax();
        m_pDragElement->SetRadius1(r);
        RecalcElement(m_pDragElement);
        InvalidateView(false);
        OnElementMoved(m_pDragElement);
    }
    if (hit < 0)
        m_rcLastTooltip = KzRect{};
}

void CVViewCore::OnLButtonDown(int x, int y)
{
    if (m_bLastHit)
        return;
    m_pressPoint = {x, y};
    if (m_bFitted) {
        StartViewTimer(kRubberBandTimer, kRubberBandDelay);
        m_bBandArmed = TRUE;
        return;
    }
    CaptureViewMouse();
    m_bPanning = TRUE;
    m_dPressOffsetX = m_dOffsetX;
    m_dPressOffsetY = m_dOffsetY;
}

void CVViewCore::OnLButtonUp()
{
    if (m_bBandArmed) {
        KillViewTimer(kRubberBandTimer);
        m_bBandArmed = FALSE;
    }
    if (m_bPanning) {
        m_bPanning = FALSE;
        ReleaseViewMouse();
    }
}

void CVViewCore::OnRButtonDown(int x, int y)
{
    if (!m_bLastHit)
        return;
    CVElement* element = GetElementAt(HitTest(x, y));
    m_pDragElement = element;
    if (!element || element->m_nType != CVElement::kLabel)
        return;
    CaptureViewMouse();
    m_bLabelDrag = TRUE;
    element->m_bDragging = 1;
    m_dragStart = {x, y};
    m_dDragStartRadius = element->GetRadius1();
}

// The dropped radius becomes the rest radius of the label and of every label bound to
// the same storage; then the movable labels are laid out afresh from their rest radii.
void CVViewCore::EndLabelDrag()
{
    CVElement* label = m_pDragElement;
    m_bLabelDrag = FALSE;
    label->m_bDragging = 0;
    label->m_dRestRadius = label->GetRadius1();
    label->m_bPushed = 0;
    const auto* bound = dynamic_cast<const CVPElement*>(label);
    if (bound && bound->m_pRadius1)
        for (auto& e : m_elements)
            if (auto* other = dynamic_cast<CVPElement*>(e.get());
                other && other->m_pRadius1 == bound->m_pRadius1) {
                other->m_dRestRadius = other->GetRadius1();
                other->m_bPushed = 0;
            }
    ReleaseViewMouse();
    ResetExtents();
    ReapplyRestRadii();
    if (m_bFitted)
        StartViewTimer(kRefitTimer, kRefitDelay);
    m_pDragElement = nullptr;
}

void CVViewCore::ReapplyRestRadii()
{
    for (auto& e : m_elements)
        if (e->m_pData) {
            e->SetRadius1(e->m_dRestRadius);
            e->SetAngle1(e->m_dRestAngle);
            e->m_bPushed = 0;
            e->m_bNoRoomOnRing = 0;
            RecalcElement(e.get());
        }
    // In list order, each against the fixed labels and the movable ones placed before
    // it, as a fresh build places them.
    for (int i = 0; i < GetElementCount(); ++i)
        if (IsMovableLabel(*m_elements[i]) && IsShownLabel(*m_elements[i]))
            PlaceOnRing(*m_elements[i], i);
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it)
        if ((*it)->m_pData && (*it)->m_nType == CVElement::kLabel)
            ResolveLabelOverlap(it->get());
    RecalcAllElements();
}

void CVViewCore::OnRButtonUp()
{
    if (m_bLabelDrag && m_pDragElement) {
        EndLabelDrag();
        return;
    }
    m_pDragElement = nullptr;
    if (!m_bLastHit)
        StartViewTimer(kRefitTimer, kRefitDelay);
}

void CVViewCore::Refit()
{
    m_bFitted = TRUE;
    m_highlight.clear();
    ZoomToFit();
    CenterExtents();
    UpdateScrollBars(kBothBars);
    InvalidateView(false);
}

void CVViewCore::OnTimer(int id)
{
    if (id == kRubberBandTimer) {
        KillViewTimer(kRubberBandTimer);
        if (m_bBandArmed) {
            m_bBandArmed = FALSE;
            BeginRubberBand(m_pressPoint);
        }
    } else if (id == kRefitTimer) {
        KillViewTimer(kRefitTimer);
        Refit();
    }
}

void CVViewCore::OnSize(int cx, int cy)
{
    m_rcClient = {0, 0, cx, cy};
    if (m_bFitted) {
        ZoomToFitSize(cx, cy);
        CenterExtents();
    } else {
        UpdateScrollBars(kBothBars);
        SyncOffsetsToScrollBars(kBothBars);
    }
}

CVViewCore::CursorKind CVViewCore::GetCursorKind() const
{
    if (m_bPanning)
        return CursorKind::Pan;
    return m_bLastHit ? CursorKind::Pointer : CursorKind::Arrow;
}
