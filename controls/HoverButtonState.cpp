/*
 * Holds a button's look as a frame and a few flags that mouse and focus events overwrite, and
 * separately computes where the picture and the text go. Most events set the frame outright, so
 * the latest of them decides it; a press or release without the focus leaves it alone.
 */
#include "HoverButtonState.h"

void HoverButtonState::MouseEnter(bool leftHeld)
{
    // A mouse button held on the way in counts as a press, since MouseLeave has cleared the flag.
    m_bDown = leftHeld;
    m_frame = leftHeld ? HoverFrame::Sunken : HoverFrame::Raised;
    m_bHot = true;
}

void HoverButtonState::MouseLeave()
{
    m_frame = HoverFrame::None;
    m_bDown = false;
    m_bHot = false;
}

void HoverButtonState::SetFocus()
{
    // LeftDown without the focus sets only the flag; when the focus then arrives, the flag makes
    // the frame sunken.
    m_frame = m_bDown ? HoverFrame::Sunken : HoverFrame::Raised;
    m_bFocus = true;
    m_bHot = true;
}

void HoverButtonState::KillFocus()
{
    m_frame = HoverFrame::None;
    m_bFocus = false;
    m_bHot = false;
}

void HoverButtonState::LeftDown(bool hasFocus)
{
    m_bDown = true;
    m_bHot = false;
    if (hasFocus)
        m_frame = HoverFrame::Sunken;
}

void HoverButtonState::LeftUp(bool hasFocus)
{
    m_bDown = false;
    m_bHot = true;
    if (hasFocus)
        m_frame = HoverFrame::Raised;
}

HoverBitmap HoverButtonState::Bitmap(bool hasHotBitmap) const
{
    if (m_bDisabled)
        return HoverBitmap::Disabled;
    // The focus alone is enough, so a focused button stays hot after LeftDown clears m_bHot.
    if ((m_bFocus || m_bHot) && hasHotBitmap)
        return HoverBitmap::Hot;
    return HoverBitmap::Normal;
}

HoverLayout LayOutHoverButton(int layout, const KzRect& c, KzSize bitmap, KzSize text)
{
    // Far edges are the rounded start plus the full size, so odd sizes lose no pixel: midY 10 and
    // a height of 5 give 8 to 13.
    const int midY = (c.top + c.bottom) / 2;
    const int midX = (c.left + c.right) / 2;
    HoverLayout out;
    switch (layout) {
    case 0:  // text, then the bitmap after it
        out.text = {c.left, midY - text.cy / 2, c.left + text.cx, midY - text.cy / 2 + text.cy};
        out.bitmap = {out.text.right + 5, midY - bitmap.cy / 2, out.text.right + 5 + bitmap.cx,
                      midY - bitmap.cy / 2 + bitmap.cy};
        break;
    case 1:
        out.bitmap = {c.left, midY - bitmap.cy / 2, c.left + bitmap.cx, midY - bitmap.cy / 2 + bitmap.cy};
        out.text = {out.bitmap.right + 5, midY - text.cy / 2, out.bitmap.right + 5 + text.cx,
                    midY - text.cy / 2 + text.cy};
        break;
    case 2:
        out.bitmap = {midX - bitmap.cx / 2, c.top, midX - bitmap.cx / 2 + bitmap.cx, c.top + bitmap.cy};
        out.text = {midX - text.cx / 2, c.bottom - text.cy, midX - text.cx / 2 + text.cx, c.bottom};
        break;
    // Every number other than 0 to 2 is laid out as 3.
    default:
        out.text = {midX - text.cx / 2, c.top, midX - text.cx / 2 + text.cx, c.top + text.cy};
        out.bitmap = {midX - bitmap.cx / 2, out.text.bottom + 5, midX - bitmap.cx / 2 + bitmap.cx,
                      out.text.bottom + 5 + bitmap.cy};
        break;
    }
    return out;
}
