/*
 * Turns window events into calls on the view core and carries out what the core asks of the
 * window: repaints, timers, mouse capture, tooltips, cursor and scroll bars. A paint runs through
 * OnDraw, which draws the picture into a kept bitmap or straight onto the device, and then lays
 * the rubber band over it. The band has its own path: while it is tracked, mouse moves only
 * stretch it, and releasing the left button zooms to it. Mouse capture is shared by all drags, so
 * taking and releasing it first check who holds it.
 */
#include "CVView.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/pen.h>
#include <wx/tooltip.h>

#include "CWxDrawSurface.h"

// Both timers send their events to this window and differ only by id, which OnTimerEvent hands on
// to the core.
CVView::CVView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      m_bandTimer(this, kRubberBandTimer), m_refitTimer(this, kRefitTimer)
{
    // Keeps the toolkit from clearing the window before a paint, which would flicker under the
    // buffered picture.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CVView::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CVView::OnEraseBackgroundEvent, this);
    Bind(wxEVT_MOTION, &CVView::OnMotion, this);
    // The toolkit shows a window's tooltip over its child windows too (the text window
    // laid over the chart): the pointer leaving the picture, into a child or out, takes
    // the tooltip of the element it was on away.
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
        HideTooltip();
        event.Skip();
    });
    Bind(wxEVT_LEFT_DOWN, &CVView::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CVView::OnLeftUp, this);
    Bind(wxEVT_RIGHT_DOWN, &CVView::OnRightDown, this);
    Bind(wxEVT_RIGHT_UP, &CVView::OnRightUp, this);
    Bind(wxEVT_SIZE, &CVView::OnSizeEvent, this);
    Bind(wxEVT_DPI_CHANGED, [this](wxDPIChangedEvent& event) {
        // Zero makes ScreenPpi ask the device again at the next paint.
        m_nScreenPpi = 0;
        event.Skip();
    });
    Bind(wxEVT_SET_CURSOR, &CVView::OnSetCursorEvent, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CVView::OnCaptureLost, this);
    Bind(wxEVT_TIMER, &CVView::OnTimerEvent, this);
    for (auto type : {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP,
                      wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                      wxEVT_SCROLLWIN_THUMBRELEASE, wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM})
        Bind(type, &CVView::OnScrollWin, this);
    // The core gets a size here already, so its geometry does not depend on a first size event.
    const wxSize client = GetClientSize();
    CVViewCore::OnSize(client.x, client.y);
}

CVView::~CVView()
{
    // A timer must not fire into a half-destroyed window, and the toolkit does not allow a window
    // to be destroyed while it holds the mouse.
    m_bandTimer.Stop();
    m_refitTimer.Stop();
    if (HasCapture())
        ReleaseMouse();
}

// ---- drawing ----------------------------------------------------------------------

void CVView::OnDraw(wxDC& dc)
{
    const KzRect r = GetDrawRect();
    if (r.IsEmpty())
        return;
    if (GetDoubleBuffer()) {
        // The bitmap is the drawing rectangle itself, so it lands at the rectangle's
        // corner whatever that corner is.
        if (!m_buffer.IsOk() || m_buffer.GetSize() != wxSize(r.Width(), r.Height()))
            m_buffer = wxBitmap(r.Width(), r.Height());
        wxMemoryDC memory(m_buffer);
        CWxDrawSurface surface(memory, ScreenPpi(dc));
        // A kept picture covering the whole bitmap is then only noted, not copied in; BlitPutLater
        // paints it straight onto dc. When it returns false for want of a noted picture or a cairo
        // context, the bitmap holds the picture and is blitted as usual.
        surface.PutWholeLater();
        DrawPicture(surface, KzRect{0, 0, r.Width(), r.Height()}, true);
        if (!surface.BlitPutLater(dc, r.left, r.top))
            dc.Blit(r.left, r.top, r.Width(), r.Height(), &memory, 0, 0);
        memory.SelectObject(wxNullBitmap);
    } else {
        CWxDrawSurface surface(dc, ScreenPpi(dc));
        DrawPicture(surface, r, false);
    }
}

// Asking the display for its resolution waits until the X server has drawn everything sent
// before: once a size is enough, not at every paint.
int CVView::ScreenPpi(wxDC& dc)
{
    if (m_nScreenPpi <= 0)
        m_nScreenPpi = dc.GetPPI().x;
    return m_nScreenPpi;
}

BOOL CVView::EraseBackground(wxDC* dc) { return TRUE; }

void CVView::OnInitialUpdate()
{
    CenterExtents();
    RemoveAllElements();
}

void CVView::OnPaint(wxPaintEvent& event)
{
    wxPaintDC dc(this);
    OnDraw(dc);
    // The band goes onto the window only, never into the buffer, so a plain repaint removes it.
    if (m_bTrackingBand)
        DrawRubberBand(dc);
}

void CVView::OnEraseBackgroundEvent(wxEraseEvent& event)
{
    // A true answer means the erasing is dealt with; only a false one lets the toolkit's own
    // erasing run.
    if (!EraseBackground(event.GetDC()))
        event.Skip();
}

void CVView::DrawRubberBand(wxDC& dc) const
{
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The drag may run in any direction. From x 40 back to x 10 the frame starts at 10 and is 31
    // wide, so both end pixels are covered.
    const int left = std::min(m_bandFrom.x, m_bandTo.x), top = std::min(m_bandFrom.y, m_bandTo.y);
    dc.DrawRectangle(left, top, std::abs(m_bandTo.x - m_bandFrom.x) + 1,
                     std::abs(m_bandTo.y - m_bandFrom.y) + 1);
}

// ---- hooks ------------------------------------------------------------------------

// Labels are measured on a small memory bitmap of the screen, so that they can be laid
// out before the window is first painted.
CDrawSurface* CVView::GetMeasureSurface()
{
    // Made once and kept. The surface draws on the device context and that on the bitmap, so all
    // three are members and must live equally long.
    if (!m_measureSurface) {
        m_measureBitmap = wxBitmap(1, 1);
        m_measureDc = std::make_unique<wxMemoryDC>(m_measureBitmap);
        m_measureSurface = std::make_unique<CWxDrawSurface>(*m_measureDc);
    }
    return m_measureSurface.get();
}

void CVView::InvalidateView(bool erase) { Refresh(erase); }

void CVView::InvalidateScreenRect(const KzRect& rect, bool erase)
{
    const wxRect area(rect.left, rect.top, rect.Width(), rect.Height());
    RefreshRect(area, erase);
}

// Any id other than the rubber band's falls to the refit timer.
wxTimer& CVView::TimerFor(int id) { return id == kRubberBandTimer ? m_bandTimer : m_refitTimer; }

// Fires once; starting a timer that is still running begins its wait anew.
void CVView::StartViewTimer(int id, int milliseconds) { TimerFor(id).StartOnce(milliseconds); }

void CVView::KillViewTimer(int id) { TimerFor(id).Stop(); }

void CVView::CaptureViewMouse()
{
    // The toolkit stacks captures, so taking the mouse twice would need two releases.
    if (!HasCapture())
        CaptureMouse();
}

void CVView::ReleaseViewMouse()
{
    if (HasCapture())
        ReleaseMouse();
}

void CVView::ShowTooltip(const std::string& text)
{
    // Setting the same text again would disturb a tooltip already on show.
    if (text == m_strTooltip)
        return;
    m_strTooltip = text;
    if (text.empty())
        UnsetToolTip();
    else
        SetToolTip(wxString::FromUTF8(text));
}

void CVView::HideTooltip() { ShowTooltip(""); }

// The bar's range starts at 0 here; the model range starts at its minimum.
void CVView::ApplyScrollBar(int axis)
{
    // A model range of -200 to 599 at position 0 becomes a bar of range 800 at position 200; the
    // one added counts both ends. A range of 0 hides the bar.
    const CVScrollBar& bar = GetScrollBar(axis);
    const int orient = axis == kVertical ? wxVERTICAL : wxHORIZONTAL;
    if (bar.IsActive())
        SetScrollbar(orient, bar.Pos() - bar.Min(), bar.Page(), bar.Max() - bar.Min() + 1);
    else
        SetScrollbar(orient, 0, 0, 0);
}

void CVView::BeginRubberBand(KzPoint from)
{
    m_bTrackingBand = true;
    // Both corners start at the same point, so a click without a move leaves an empty band.
    m_bandFrom = m_bandTo = from;
    CaptureViewMouse();
}

void CVView::FinishRubberBand()
{
    m_bTrackingBand = false;
    ReleaseViewMouse();
    const KzRect band{std::min(m_bandFrom.x, m_bandTo.x), std::min(m_bandFrom.y, m_bandTo.y),
                      std::max(m_bandFrom.x, m_bandTo.x), std::max(m_bandFrom.y, m_bandTo.y)};
    // A band too small in either direction counts as a click and does not zoom; the repaint below
    // still has to wipe its frame.
    if (band.Width() >= kMinBandSize && band.Height() >= kMinBandSize)
        ZoomToBand(band);
    Refresh(false);
}

// ---- events -----------------------------------------------------------------------

void CVView::OnMotion(wxMouseEvent& event)
{
    const wxPoint p = event.GetPosition();
    // The core hears nothing of the move, so no tooltip or drag starts under the band.
    if (m_bTrackingBand) {
        m_bandTo = {p.x, p.y};
        Refresh(false);
        return;
    }
    OnMouseMove(p.x, p.y);
}

void CVView::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    OnLButtonDown(event.GetX(), event.GetY());
    event.Skip();
}

void CVView::OnLeftUp(wxMouseEvent& event)
{
    // The release point is taken before the band is finished, as the last move may lie elsewhere.
    // The core is told of the release in either case, having been told of the press.
    if (m_bTrackingBand) {
        m_bandTo = {event.GetX(), event.GetY()};
        FinishRubberBand();
    }
    OnLButtonUp();
}

void CVView::OnRightDown(wxMouseEvent& event) { OnRButtonDown(event.GetX(), event.GetY()); }

void CVView::OnRightUp(wxMouseEvent& event) { OnRButtonUp(); }

void CVView::OnSizeEvent(wxSizeEvent& event)
{
    m_nScreenPpi = 0;
    const wxSize client = GetClientSize();
    CVViewCore::OnSize(client.x, client.y);
    event.Skip();
}

void CVView::OnSetCursorEvent(wxSetCursorEvent& event)
{
    switch (GetCursorKind()) {
    case CursorKind::Pan: event.SetCursor(wxCursor(wxCURSOR_SIZING)); break;
    case CursorKind::Pointer: event.SetCursor(wxCursor(wxCURSOR_HAND)); break;
    default: event.SetCursor(*wxSTANDARD_CURSOR); break;
    }
}

void CVView::OnScrollWin(wxScrollWinEvent& event)
{
    const int axis = event.GetOrientation() == wxVERTICAL ? kVertical : kHorizontal;
    const wxEventType type = event.GetEventType();
    // Jumps to the top or bottom keep this code and are told by their position alone.
    ScrollCode code = ScrollCode::Other;
    if (type == wxEVT_SCROLLWIN_LINEUP)
        code = ScrollCode::LineUp;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        code = ScrollCode::LineDown;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        code = ScrollCode::PageUp;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        code = ScrollCode::PageDown;
    else if (type == wxEVT_SCROLLWIN_THUMBTRACK)
        code = ScrollCode::ThumbTrack;
    else if (type == wxEVT_SCROLLWIN_THUMBRELEASE)
        code = ScrollCode::ThumbPosition;
    // Undoes the shift of ApplyScrollBar: with a minimum of -200, bar position 200 is model
    // position 0.
    OnScroll(axis, code, event.GetPosition() + GetScrollBar(axis).Min());
}

void CVView::OnTimerEvent(wxTimerEvent& event) { OnTimer(event.GetId()); }

// Another window took the mouse: a drag or pan in progress ends where it is.
void CVView::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    // The band is dropped without zooming, unlike a release of the button, and the repaint takes
    // its frame away.
    if (m_bTrackingBand) {
        m_bTrackingBand = false;
        Refresh(false);
    }
    if (IsDraggingLabel())
        OnRButtonUp();
    if (IsPanning())
        OnLButtonUp();
}
