#pragma once
// The picture shown while the program starts; the start-up alone closes it.
#include <wx/frame.h>

class CSplashWnd : public wxFrame {
public:
    static void EnableSplashScreen(bool enable);
    // Nothing when disabled or when one is shown already.
    static void ShowSplashScreen(wxWindow* parent);
    static void HideSplashScreen();
    static CSplashWnd* Current();
    // How many splash windows this run has shown.
    static int ShownCount();

private:
    explicit CSplashWnd(wxWindow* parent);
    ~CSplashWnd() override;
    void OnPaint(wxPaintEvent&);

    wxBitmap m_picture;
};
