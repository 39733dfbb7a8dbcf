/*
 * Draws a button by hand and turns mouse, focus and key input into wxEVT_BUTTON events. The mouse
 * and focus handlers feed m_state and then repaint; OnPaint asks m_state for the frame, the bitmap
 * and whether the content shifts, so the look is decided there and not in the handlers. Bitmaps
 * sit in three slots: normal, hot and disabled, and the normal one stands in for either of the
 * others.
 */
#include "CTrackLookButton.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "KzArt.h"

namespace {

void DrawFrame(wxDC& dc, const wxRect& r, HoverFrame frame)
{
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    // Light on the top left and dark on the bottom right looks raised; swapped, it looks sunken.
    // None paints the frame in the face colour, which hides it against the background.
    const wxColour topLeft = frame == HoverFrame::None ? face : frame == HoverFrame::Sunken ? dark : light;
    const wxColour bottomRight = frame == HoverFrame::None ? face : frame == HoverFrame::Sunken ? light : dark;
    dc.SetPen(wxPen(topLeft));
    dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
    dc.SetPen(wxPen(bottomRight));
    dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
    // DrawLine leaves out its end point, so this line runs one pixel past the left edge to cover
    // the corner.
    dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft() - 1, r.GetBottom());
}

}  // namespace

CTrackLookButton::CTrackLookButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                   const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetLabel(label);
    SetToolTip(label);
    // wxAutoBufferedPaintDC in OnPaint requires this style, and OnPaint clears the whole
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CTrackLookButton::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CTrackLookButton::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &CTrackLookButton::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &CTrackLookButton::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click; handled as a press, it makes
    // fast clicking count each time.
    Bind(wxEVT_LEFT_DCLICK, &CTrackLookButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CTrackLookButton::OnLeftUp, this);
    Bind(wxEVT_SET_FOCUS, &CTrackLookButton::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CTrackLookButton::OnFocus, this);
    Bind(wxEVT_KEY_DOWN, &CTrackLookButton::OnKey, this);
    if (size == wxDefaultSize)
        SetInitialSize();
}

// Id 0 means no bitmap and gives an empty bundle.
wxBitmapBundle CTrackLookButton::BundleFor(int id) const { return id ? KzArt::ForCommand(id) : wxBitmapBundle(); }

bool CTrackLookButton::LoadBitmaps(int normal, int hot, int disabled)
{
    m_bitmaps[0] = BundleFor(normal);
    m_bitmaps[1] = BundleFor(hot);
    m_bitmaps[2] = BundleFor(disabled);
    InvalidateBestSize();
    Refresh();
    // A hot or disabled bitmap counts as failed only if its id was given; the normal one must
    // load.
    return m_bitmaps[0].IsOk() && (!hot || m_bitmaps[1].IsOk()) && (!disabled || m_bitmaps[2].IsOk());
}

void CTrackLookButton::SetStyle(int layout)
{
    m_nLayout = layout;
    InvalidateBestSize();
    Refresh();
}

bool CTrackLookButton::Enable(bool enable)
{
    const bool changed = wxControl::Enable(enable);
    m_state.SetDisabled(!enable);
    Refresh();
    return changed;
}

wxSize CTrackLookButton::DoGetBestClientSize() const
{
    wxClientDC dc(const_cast<CTrackLookButton*>(this));
    dc.SetFont(GetFont());
    const wxSize text = dc.GetTextExtent(GetLabel());
    const wxSize bitmap = m_bitmaps[0].IsOk() ? m_bitmaps[0].GetPreferredBitmapSizeFor(this) : wxSize();
    // Layouts 0 and 1 put text and bitmap side by side, higher ones stack them. With text 40 × 15
    // and a bitmap 16 × 16, side by side gives 61 × 16 and stacked 40 × 36; the margins below make
    // that 75 × 26 and 54 × 46.
    const bool sideBySide = m_nLayout < 2;
    const wxSize inner = sideBySide ? wxSize(text.x + 5 + bitmap.x, std::max(text.y, bitmap.y))
                                    : wxSize(std::max(text.x, bitmap.x), text.y + 5 + bitmap.y);
    return inner + wxSize(10 + 4, 4 + 6);
}

void CTrackLookButton::Changed()
{
    Refresh();
    // Paints at once instead of waiting for the event loop, so the new look shows before a click
    // handler runs.
    Update();
}

void CTrackLookButton::OnEnter(wxMouseEvent& event)
{
    m_state.MouseEnter(event.LeftIsDown());
    Changed();
}

void CTrackLookButton::OnLeave(wxMouseEvent&)
{
    m_state.MouseLeave();
    Changed();
}

void CTrackLookButton::OnLeftDown(wxMouseEvent&)
{
    if (!IsEnabled())
        return;
    const bool focused = HasFocus();
    // The state is told the focus as it was before this press, so it is read ahead of SetFocus.
    m_state.LeftDown(focused);
    if (!focused)
        SetFocus();
    // With the mouse captured, the release reaches this button even when it happens outside.
    CaptureMouse();
    Changed();
}

void CTrackLookButton::OnLeftUp(wxMouseEvent&)
{
    // Released before the enabled check, so a button disabled while pressed does not keep the
    // mouse. ReleaseMouse may only be called by the window holding the capture.
    if (HasCapture())
        ReleaseMouse();
    if (!IsEnabled())
        return;
    m_state.LeftUp(HasFocus());
    Changed();
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}

// Space and Enter press the focused button as they press any button of the desktop.
void CTrackLookButton::OnKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool press = key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    if (!press || event.HasAnyModifiers() || !IsEnabled()) {
        // Other keys, and these with a modifier, go on to the default handling.
        event.Skip();
        return;
    }
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}

void CTrackLookButton::OnFocus(wxFocusEvent& event)
{
    if (event.GetEventType() == wxEVT_SET_FOCUS)
        m_state.SetFocus();
    else
        m_state.KillFocus();
    Changed();
    event.Skip();
}

void CTrackLookButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect all(GetClientSize());
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    // IsEnabled is also false when a parent is disabled, which Enable is not called for, so the
    // state is brought up to date at each paint.
    m_state.SetDisabled(!IsEnabled());
    DrawFrame(dc, all, m_state.Frame());

    // GetRight and GetBottom name the last pixel inside, while this rectangle ends one past it: a
    // 75 × 26 button gives left 5, top 2, right 70, bottom 24.
    KzRect content{all.x + 5, all.y + 2, all.GetRight() + 1 - 5, all.GetBottom() + 1 - 2};
    if (m_state.ShiftsContent())
        content = {content.left + 1, content.top + 1, content.right + 1, content.bottom + 1};
    const HoverBitmap which = m_state.Bitmap(m_bitmaps[1].IsOk());
    wxBitmapBundle bundle = m_bitmaps[which == HoverBitmap::Hot ? 1 : which == HoverBitmap::Disabled ? 2 : 0];
    if (!bundle.IsOk())
        bundle = m_bitmaps[0];
    wxBitmap bitmap = bundle.IsOk() ? bundle.GetBitmapFor(this) : wxBitmap();
    // Greyed only when the normal bitmap stands in; a disabled bitmap of its own is drawn as it
    // is.
    if (which == HoverBitmap::Disabled && bitmap.IsOk() && !m_bitmaps[2].IsOk())
        bitmap = bitmap.ConvertToDisabled();

    dc.SetFont(GetFont());
    const wxString label = GetLabel();
    const wxSize text = dc.GetTextExtent(label);
    // The logical size is in the same units as the text extent and the DC's coordinates, also on
    // scaled displays.
    const wxSize bmp = bitmap.IsOk() ? bitmap.GetLogicalSize() : wxSize();
    const HoverLayout layout = LayOutHoverButton(m_nLayout, content, {bmp.x, bmp.y}, {text.x, text.y});
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, layout.bitmap.left, layout.bitmap.top, true);
    if (!IsEnabled()) {
        // Embossed: a light copy one pixel down and right under the shadow-coloured text.
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
        dc.DrawText(label, layout.text.left + 1, layout.text.top + 1);
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    } else {
        dc.SetTextForeground(m_state.HasFocus() ? *wxBLUE : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    }
    dc.DrawText(label, layout.text.left, layout.text.top);
}
