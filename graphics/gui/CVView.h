#pragma once
// The vector view as a window: shows the element list scaled and centred in its client
// area (or a given rectangle of another device), double buffered, with tooltips over
// elements, zoom to fit, rubber-band zoom, panning, scroll bars and label dragging.
// The geometry lives in CVViewCore; this class turns window events into its calls.
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "CVViewCore.h"

class CWxDrawSurface;

class CVView : public wxWindow, public CVViewCore {
public:
    CVView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize);
    ~CVView() override;

    // The window's HitTest asks about its own area; the view's finds elements.
    using CVViewCore::HitTest;

    // Draws the picture onto dc as the window paints itself: through one memory bitmap
    // while double buffering is on, straight onto dc otherwise (printing, export).
    void OnDraw(wxDC& dc);
    // The base erases nothing: the picture paints every pixel itself.
    virtual BOOL EraseBackground(wxDC* dc);
    virtual void OnInitialUpdate();

    bool IsTrackingBand() const { return m_bTrackingBand; }

protected:
    CDrawSurface* GetMeasureSurface() override;
    void InvalidateView(bool erase) override;
    void InvalidateScreenRect(const KzRect& rect, bool erase) override;
    void StartViewTimer(int id, int milliseconds) override;
    void KillViewTimer(int id) override;
    void CaptureViewMouse() override;
    void ReleaseViewMouse() override;
    void ShowTooltip(const std::string& text) override;
    void HideTooltip() override;
    void ApplyScrollBar(int axis) override;
    void BeginRubberBand(KzPoint from) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackgroundEvent(wxEraseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnSizeEvent(wxSizeEvent& event);
    void OnSetCursorEvent(wxSetCursorEvent& event);
    void OnScrollWin(wxScrollWinEvent& event);
    void OnTimerEvent(wxTimerEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void FinishRubberBand();
    void DrawRubberBand(wxDC& dc) const;
    int ScreenPpi(wxDC& dc);
    wxTimer& TimerFor(int id);

    wxTimer m_bandTimer;
    wxTimer m_refitTimer;
    // The double buffer, kept while the drawing rectangle keeps its size.
    wxBitmap m_buffer;
    // The resolution the picture is drawn for, 0 until asked at the next paint.
    int m_nScreenPpi = 0;
    wxBitmap m_measureBitmap;
    std::unique_ptr<wxMemoryDC> m_measureDc;
    std::unique_ptr<CWxDrawSurface> m_measureSurface;
    std::string m_strTooltip;
    bool m_bTrackingBand = false;
    KzPoint m_bandFrom;
    KzPoint m_bandTo;
};
