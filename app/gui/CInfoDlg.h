#pragma once
// The info box: the upper half of the info picture, whose lower part scrolls up one row
// per tick under a fixed header; a left click or Escape closes it, a right click pauses.
#include <wx/dialog.h>
#include <wx/timer.h>

class CInfoDlg : public wxDialog {
public:
    explicit CInfoDlg(wxWindow* parent);
    int Frame() const { return m_nFrame; }
    bool Running() const { return m_timer.IsRunning(); }
    // The picture's row shown at y = the header height for a frame count.
    static int ScrollRow(int frame, int pictureHeight);
    static constexpr int kLastFrame = 355;

private:
    void OnTimer(wxTimerEvent&);
    void OnPaint(wxPaintEvent&);
    void OnLeftUp(wxMouseEvent&);
    void OnRightUp(wxMouseEvent&);
    void OnCharHook(wxKeyEvent&);
    void Dismiss();

    wxBitmap m_picture;
    wxTimer m_timer;
    int m_nFrame = 0;
    bool m_bPaused = false;
};
