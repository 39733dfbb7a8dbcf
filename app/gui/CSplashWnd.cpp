#include "CSplashWnd.h"

#include <wx/dcclient.h>

#include "KzPictures.h"

namespace {

bool c_bShowSplashWnd = true;
CSplashWnd* c_pSplashWnd = nullptr;
int c_nShown = 0;

}  // namespace

void CSplashWnd::EnableSplashScreen(bool enable) { c_bShowSplashWnd = enable; }

CSplashWnd* CSplashWnd::Current() { return c_pSplashWnd; }

int CSplashWnd::ShownCount() { return c_nShown; }

void CSplashWnd::ShowSplashScreen(wxWindow* parent)
{
    if (!c_bShowSplashWnd || c_pSplashWnd)
        return;
    c_pSplashWnd = new CSplashWnd(parent);
    c_pSplashWnd->Show();
    ++c_nShown;
    c_pSplashWnd->Update();
}

void CSplashWnd::HideSplashScreen()
{
    if (!c_pSplashWnd)
        return;
    CSplashWnd* splash = c_pSplashWnd;
    c_pSplashWnd = nullptr;
    // Off the screen at once: the window itself goes only when the main loop runs next,
    // and kept on top it would lie over whatever the start-up shows before that.
    splash->Hide();
    splash->Destroy();
}

CSplashWnd::CSplashWnd(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, "Kairoscope", wxDefaultPosition, wxDefaultSize,
              wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxBORDER_NONE | wxFRAME_TOOL_WINDOW),
      m_picture(MakeSplashPicture())
{
    SetClientSize(m_picture.GetWidth(), m_picture.GetHeight());
    CentreOnScreen();
    Bind(wxEVT_PAINT, &CSplashWnd::OnPaint, this);
}

CSplashWnd::~CSplashWnd()
{
    if (c_pSplashWnd == this)
        c_pSplashWnd = nullptr;
}

void CSplashWnd::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.DrawBitmap(m_picture, 0, 0);
}
