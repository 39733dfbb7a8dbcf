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

// The picture's calls are taken down rather than drawn; the same calls as a picture or
// wheel drawn before give the same pixels, which are put back instead. Stepping through
// time, dragging a body or selecting one changes only what is drawn over the wheel; a
// kind shown again changes nothing.
void CVViewCore::DrawWithKeptWheel(CDrawSurface& dc, const KzRect& area, COLORREF paper)
{
    auto wheel = std::make_unique<CVDrawList>(dc);
    auto top = std::make_unique<CVDrawList>(dc);
    if (const CVDrawList* latest = m_keptWheels.Latest())
        wheel->ReserveLike(*latest);
    if (const CVDrawList* latest = m_keptWheels.LatestTop())
        top->ReserveLike(*latest);
    wheel->FillRect(area, paper);
    CVPainter wheelRecorder = PainterFor(*wheel);
    DrawLayer(wheelRecorder, false);
    CVPainter topRecorder = PainterFor(*top);
    DrawLayer(topRecorder, true);
    DrawOnTop(topRecorder);
    m_keptWheels.Draw(dc, std::move(wheel), std::move(top), area);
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
