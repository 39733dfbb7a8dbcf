#pragma once
// A splitter whose bar can be locked against the mouse (locked from construction): then
// pressing or moving over the bar does nothing and the cursor keeps its shape. Unlocked,
// the bar drags and the panes take their new sizes at once.
#include <wx/bitmap.h>
#include <wx/splitter.h>

#include "KeptLook.h"

class CAdvancedSplitterWnd : public wxSplitterWindow {
public:
    CAdvancedSplitterWnd(wxWindow* parent, wxWindowID id = wxID_ANY,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsLocked() const { return m_bLocked; }

protected:
    // The bar from a picture of it as the theme drew it (see the .cpp).
    void DrawSash(wxDC& dc) override;

private:
    void OnMouse(wxMouseEvent& event);
    const wxBitmap* SashPicture(bool vertical, int flags);

    bool m_bLocked = true;
    wxBitmap m_sashPicture;
    wxSize m_sashPictureSize;
    int m_sashPictureFlags = 0;
    DesktopLookStamp m_sashLook;  // the desktop's look the picture was drawn in
};
