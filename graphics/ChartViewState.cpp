/*
 * Brings the chart picture into line with the current layout just before it is drawn.
 * PrepareDrawing finds elements by tag and updates them in place, and ApplyLayoutFlags turns the
 * flag bits into switches and has SetCuspRadii pick the cusp radii. Only a change of those radii
 * makes the picture be laid out again.
 */
#include "ChartViewState.h"

#include "CKosmos.h"
#include "CLayOut.h"
#include "CMath.h"
#include "CVViewCore.h"
#include "ChartObjectKinds.h"
#include "ColorTables.h"

void ChartViewState::SetCuspRadii(const CLayOut& layout, bool housesInside)
{
    m_dCuspFrom = housesInside ? layout.m_dInnerCircle : layout.m_dZodiacOuter;
    m_dCuspTo = housesInside ? layout.m_dAspectCircle : layout.m_dCuspOuter;
}

bool ChartViewState::ApplyLayoutFlags(const CLayOut& layout)
{
    const int flags = layout.m_nFlags;
    m_bShowHouseNumbers = (flags & kLayoutHouseNumbers) != 0;
    m_bShowCusps = (flags & kLayoutCusps) != 0;
    // One flag can thin the scale: the 1-degree ticks need the scale on and the five-degrees-only
    // flag off.
    m_bShowDegreeTicks = (flags & kLayoutScale) != 0 && (flags & kLayoutOnlyFiveDegrees) == 0;
    m_bShowAspectCircle = (flags & kLayoutAspectCircle) != 0;
    m_bShowScale = (flags & kLayoutScale) != 0;
    m_bShowInnerCircle = (flags & kLayoutInnerCircle) != 0;
    m_bShowScaleOuterCircle = (flags & kLayoutScaleOuterCircle) != 0;
    m_bShowOuterCircle = (flags & kLayoutOuterCircle) != 0;
    m_bShowCentreCircle = (flags & kLayoutCentreCircle) != 0;
    // The old radii must be saved before SetCuspRadii overwrites them. They are copied from the
    // layout without arithmetic, so an exact comparison is enough.
    const double from = m_dCuspFrom, to = m_dCuspTo;
    SetCuspRadii(layout, (flags & kLayoutHousesInside) != 0);
    return from != m_dCuspFrom || to != m_dCuspTo;
}

BOOL ChartViewState::PrepareDrawing(CVViewCore& view, const CLayOut& layout)
{
    view.SetBackgroundColor(g_crBackground);
    const int centre = view.FindElementByTag(CMath::MakeTag(kKindCentreCircle, 0, 0, 0));
    if (centre >= 0)
        view.GetElementAt(centre)->m_bVisible = (layout.m_nFlags & kLayoutCentreCircle) != 0;
    const bool cuspsMoved = ApplyLayoutFlags(layout);
    for (int k = 0; k < 12; ++k) {
        const int glyph = view.FindElementByTag(CMath::MakeTag(kKindSignGlyph, k, 0, 0));
        if (glyph >= 0)
            view.GetElementAt(glyph)->m_strText = std::string(1, CKosmos::GetSignGlyphChar(k));
    }
    if (!cuspsMoved)
        return TRUE;
    view.ResetExtents();
    view.RecalcAllElements();
    if (view.IsFitted()) {
        view.ZoomToFit();
        view.CenterExtents();
    }
    return FALSE;
}
