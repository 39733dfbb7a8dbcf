#include "CInfoDlg.h"

#include <wx/dcbuffer.h>

#include "KzPictures.h"

namespace {

// GTK timers do not tick faster than this; 1 ms asks for the same.
constexpr int kTickMs = 15;

}  // namespace

CInfoDlg::CInfoDlg(wxWindow* parent)
    : wxDialog(parent, 189, wxString::FromUTF8("Info über Kairoscope"), wxDefaultPosition,
               wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_picture(MakeInfoPicture()),
      m_timer(this, 1)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(m_picture.GetWidth(), m_picture.GetHeight() / 2);
    CentreOnScreen();
    Bind(wxEVT_TIMER, &CInfoDlg::OnTimer, this);
    Bind(wxEVT_PAINT, &CInfoDlg::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &CInfoDlg::OnLeftUp, this);
    Bind(wxEVT_RIGHT_UP, &CInfoDlg::OnRightUp, this);
    // The box has no buttons for the toolkit's Escape to press: Escape closes it as a left
    // click does. Without a control to hold the keyboard the box takes it itself, once
    // shown, or the keys would go nowhere.
    Bind(wxEVT_CHAR_HOOK, &CInfoDlg::OnCharHook, this);
    SetCanFocus(true);
    CallAfter([this] { SetFocus(); });
    m_timer.Start(kTickMs);
}

int CInfoDlg::ScrollRow(int frame, int pictureHeight)
{
    return frame < 50 ? 0 : InfoHeaderHeight(pictureHeight) + frame - 50;
}

void CInfoDlg::OnTimer(wxTimerEvent&)
{
    if (++m_nFrame > kLastFrame) {
        m_timer.Stop();
        return;
    }
    Refresh(false);
}

void CInfoDlg::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const int w = m_picture.GetWidth(), h = m_picture.GetHeight();
    wxMemoryDC source(m_picture);
    if (m_nFrame < 50) {
        dc.Blit(0, 0, w, h / 2, &source, 0, 0);
        return;
    }
    const int header = InfoHeaderHeight(h);
    dc.Blit(0, 0, w, header, &source, 0, 0);
    const int row = std::min(ScrollRow(m_nFrame, h), h - (h / 2 - header));
    dc.Blit(0, header, w, h / 2 - header, &source, 0, row);
}

void CInfoDlg::OnLeftUp(wxMouseEvent&) { Dismiss(); }

void CInfoDlg::Dismiss()
{
    m_timer.Stop();
    if (IsModal())
        EndModal(0);
}

void CInfoDlg::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        Dismiss();
    else
        event.Skip();
}

void CInfoDlg::OnRightUp(wxMouseEvent&)
{
    if (m_bPaused)
        m_timer.Start(kTickMs);
    else
        m_timer.Stop();
    m_bPaused = !m_bPaused;
}
