/*
 * Keeps the picture's zoom and offsets, finds the element under the mouse, and turns mouse,
 * scroll, size and timer events into changes of that view state. Offsets are in model units and
 * are added before scaling, so a window pixel is (model + offset) * zoom. While m_bFitted is set,
 * a resize fits and centres the picture again; ZoomToBand clears it, after which resizing and
 * panning go through the scroll bars. HitTest leaves its result in m_bLastHit, which the button
 * handlers and the cursor read, so they depend on the mouse move that came before.
 */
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
    // The zoom is still 0 when the picture has no width, and the height then decides alone.
    // Extents of 200 by 100 in a window of 400 by 300 give 2 and 3; the smaller is kept and
    // becomes 1.98 below.
    if (height > 0.0 && (zoom == 0.0 || cy / height < zoom))
        zoom = cy / height;
    if (width <= 0.0 && height <= 0.0)
        return 1.0;
    zoom *= 0.99;
    return (zoom > 0.0 && std::isfinite(zoom)) ? zoom : m_dZoom;
}

// Leaves the offsets alone. CenterExtents divides by the zoom, so it has to run after this, not
// before.
void CVViewCore::ZoomToFit()
{
    const KzRect r = GetDrawRect();
    m_dZoom = FitZoom(r.Width(), r.Height());
    m_bFitted = TRUE;
}

void CVViewCore::ZoomToFitSize(int cx, int cy)
{
    // Without a picture FitZoom gives 1.0, which is no real fit, so m_bFitted then stays as it
    // was.
    const bool empty = m_dExtents[2] - m_dExtents[0] <= 0.0 && m_dExtents[3] - m_dExtents[1] <= 0.0;
    m_dZoom = FitZoom(cx, cy);
    if (!empty)
        m_bFitted = TRUE;
}

void CVViewCore::CenterExtents()
{
    const KzRect r = GetDrawRect();
    // Half the window in model units less the middle of the extents. With extents 10 to 110, 400
    // pixels and zoom 2 this is 100 - 60 = 40, which puts the middle, 60, at (60 + 40) * 2 = pixel
    // 200.
    m_dOffsetX = r.Width() / 2.0 / m_dZoom - (m_dExtents[0] + (m_dExtents[2] - m_dExtents[0]) / 2.0);
    m_dOffsetY = r.Height() / 2.0 / m_dZoom - (m_dExtents[1] + (m_dExtents[3] - m_dExtents[1]) / 2.0);
}

void CVViewCore::RefitWhenCut()
{
    // A zoom chosen with the band may cut the picture on purpose and must not be undone here.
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

// Tests both edges at the present offset, not just the size: a picture smaller than the window
// also counts once it is shifted partly out of view.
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
        // The bar counts whole model units: its page is the visible span, and its position is the
        // negated offset because the picture moves left or up as the bar advances. Otherwise the
        // range collapses to a single point.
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
        // Reads the bar's position, so UpdateScrollBars must have run for the present zoom first.
        // In the other case a span of 200 gives offset 100, which puts model 0 in the middle.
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
    // The picture's width in pixels over the band's width, times the old zoom: at zoom 2, a
    // picture 200 units wide and a band of 100 pixels give 2 * 400 / 100 = 8.
    const double byWidth = oldZoom * (m_dExtents[2] - m_dExtents[0]) * oldZoom / (right - left);
    const double byHeight = oldZoom * (m_dExtents[3] - m_dExtents[1]) * oldZoom / (bottom - top);
    const double zoom = std::min(byWidth, byHeight);
    // Written as a negation so that NaN is turned away too. A picture flat along one axis gives 0
    // and leaves the view unchanged.
    if (!(zoom > 0.0) || !std::isfinite(zoom))
        return;
    m_dZoom = zoom;
    // The band was drawn at the old zoom, so its corner is converted with that one: pixel 100 at
    // zoom 2 shifts the picture by 50 units.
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
        // While the thumb is dragged only the picture follows; ThumbPosition then settles the bar
        // and can leave the offset as tracking set it.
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
    // Reading the position back keeps the offset equal to what the bar holds, in whole units,
    // whatever it made of the value passed in.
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
        // Only the outline of a circle is hit, within two pixels at any zoom: at zoom 2 the
        // tolerance is 1 unit, so radius 50 is hit at distances between 49 and 51.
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
    // Solving along the longer axis keeps the divisor from being zero. For a line from (0,0) to
    // (10,100) and a mouse at (6,50), the line is at x = 5, which is 1 away and a hit. The limit
    // of 2 is in model units, so on the screen it grows with the zoom.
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

// ---- mouse, size and timers -----------------------------------------------------

void CVViewCore::OnElementMoved(CVElement* element) {}

void CVViewCore::OnElementHover(CVElement* element, CVElement* same, int x, int y)
{
    if (m_rcLastTooltip.StrictlyContains(x, y))
        return;  // still on the same element
    // The rectangle in which the mouse counts as still on the element. A slanting line's own box
    // would cover much empty space, so a line gets a small square around the mouse instead.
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
            // Measured from the press point rather than the last move, so rounding does not add
            // up. Press 100, mouse 150, zoom 2 and start offset 10 give 50 / 2 + 10 = 35.
            Offset(axis) = (mouse[axis] - press[axis]) / m_dZoom + start[axis];
            // The bar takes the new offset first, then the offset is read back from the bar, so
            // panning keeps to the bar's positions.
            UpdateScrollBars(axis);
            SyncOffsetsToScrollBars(axis);
            InvalidateView(false);
        }
    }
    if (m_bLabelDrag && m_pDragElement && m_pDragElement->GetRadius1() != 0.0) {
        const CVScreenMap map = WindowMap();
        // The model origin is the chart's centre, so the distance to it is the radius; the label's
        // angle stays as it is during the drag.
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
    // Forgetting the rectangle lets the tooltip come back when the mouse returns to the same
    // element.
    if (hit < 0)
        m_rcLastTooltip = KzRect{};
}

void CVViewCore::OnLButtonDown(int x, int y)
{
    if (m_bLastHit)
        return;
    m_pressPoint = {x, y};
    // A fitted picture has nothing to pan, so holding the button there starts a rubber band once
    // the delay has passed; see OnTimer.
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
    // Letting go before the delay is over means no band is started.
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
    // Set for any element hit, also one that is not a label; m_bLabelDrag is what marks a real
    // drag, and OnRButtonUp clears the pointer either way.
    m_pDragElement = element;
    if (!element || element->m_nType != CVElement::kLabel)
        return;
    CaptureViewMouse();
    m_bLabelDrag = TRUE;
    // Keeps the overlap and ring rules from moving the label while the mouse holds it.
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
    // Must be cleared before ReapplyRestRadii, since placing and pushing both skip a label that is
    // being dragged.
    label->m_bDragging = 0;
    // ReapplyRestRadii sets the radius from this value; without it the label would jump back to
    // where it stood before the drag.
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
    // Extents only ever widen, so they are emptied before the new layout is measured.
    ResetExtents();
    ReapplyRestRadii();
    if (m_bFitted)
        StartViewTimer(kRefitTimer, kRefitDelay);
    m_pDragElement = nullptr;
}

void CVViewCore::ReapplyRestRadii()
{
    // All of these elements go back to rest before any is placed, so that no label gives way to a
    // position left over from the last layout.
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
    // Labels still overlapping after placement are pushed inward, starting from the end of the
    // list.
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
    // A right click on empty space asks for a refit, after a delay.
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
        // Each timer is stopped at its first tick, so it acts once per start.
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
    // Set before anything else because GetDrawRect falls back on it when no target rectangle is
    // set.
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
    // Panning comes first: elements passing under the mouse change m_bLastHit during the drag, and
    // the cursor would flicker.
    if (m_bPanning)
        return CursorKind::Pan;
    return m_bLastHit ? CursorKind::Pointer : CursorKind::Arrow;
}
