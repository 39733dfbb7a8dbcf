#pragma once
// Everything of the vector view that needs no window: the element list in model
// coordinates, layout of the elements, extents, fitting, zoom, scrolling, hit testing,
// movable labels kept clear of each other, label dragging, panning, highlighting and
// drawing onto any surface. The window (CVView) feeds it mouse, size, scroll and timer
// events and supplies the few things only a window has through the hooks below.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CDrawSurface.h"
#include "CVKeptWheels.h"
#include "CVElement.h"
#include "CVScreenMap.h"
#include "CVScrollBar.h"
#include "ChartInk.h"
#include "KzTypes.h"
#include "LabelCell.h"

class CVPainter;

class CVViewCore {
public:
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;
    static constexpr int kBothBars = 3;
    // 200 ms after the left button went down on empty space, the rubber band starts.
    static constexpr int kRubberBandTimer = 10;
    static constexpr int kRubberBandDelay = 200;
    // A right click on empty space or the end of a label drag refits after 5 ms.
    static constexpr int kRefitTimer = 11;
    static constexpr int kRefitDelay = 5;
    // The smallest rubber band that zooms, in pixels each way.
    static constexpr int kMinBandSize = 25;
    // The colour of everything outside the highlight.
    static constexpr COLORREF kGreyedOut = 0xC0C0C0;

    enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbPosition, Other };
    enum class CursorKind { Arrow, Pointer, Pan };

    CVViewCore() = default;
    virtual ~CVViewCore();
    CVViewCore(const CVViewCore&) = delete;
    CVViewCore& operator=(const CVViewCore&) = delete;

    // The element list. The add operations lay the element out; with data set it is a
    // movable label: its rest radius is its radius 1 and its rest angle its angle 1, and
    // it is kept clear of the shown labels already in the list and of the keep-off
    // bands, on its ring between the bands where that has room, else by pushing. A
    // shown label without data stays where it is put and the movable labels it meets
    // give way. The copy operations leave the template to the caller.
    void AddElementCopy(CVElement* pTemplate, void* data);
    void InsertElementCopyAtFront(CVElement* pTemplate, void* data);
    void AddElement(CVElement* element, void* data);  // the view takes ownership
    // Removing a label that was pushed inward gives its shared radius back first; remove
    // from the last element to the first when labels share one radius.
    void RemoveElementAt(int index);
    void RemoveElement(CVElement* element);
    // Every element the test picks, in one pass; shared radii go back as removing them
    // one by one from the last would give them back.
    void RemoveElementsIf(const std::function<bool(const CVElement&)>& picked);
    void RemoveAllElements();
    // The elements out of the list and handed to the caller, who may add them back as
    // if new; the extents start afresh, the keep-off bands stay.
    std::vector<std::unique_ptr<CVElement>> TakeAllElements();
    int FindElementByTag(std::uint32_t tag) const;
    int GetElementCount() const { return static_cast<int>(m_elements.size()); }
    CVElement* GetElementAt(int index) const;
    int IndexOf(const CVElement* element) const;

    // Layout: the element's model box from its polar points (a label's from its text
    // measured on dc, or on the view's own surface when dc is null); widens the extents.
    void RecalcElement(CVElement* element, CDrawSurface* dc = nullptr);
    int RecalcAllElements();
    void ResetExtents();
    void ResolveLabelOverlap(CVElement* element);
    // A band of radii around the centre that movable labels keep off where they can: a
    // ring line (inner = outer), a degree scale, or a disc (inner 0) such as the aspect
    // circle's. The builder names them; emptying the element list forgets them.
    void AddKeepOffBand(double inner, double outer);

    // The drawing rectangle is kept as a copy; null draws into the whole client area.
    int SetDrawRect(const KzRect* rect);
    KzRect GetDrawRect() const;
    // Whether a drawing rectangle is set (else the view draws into its client area).
    bool HasDrawRect() const { return m_targetRect.has_value(); }
    void SetDoubleBuffer(BOOL on) { m_bDoubleBuffer = on; }
    BOOL GetDoubleBuffer() const { return m_bDoubleBuffer; }

    void ClearHighlight();
    void SetHighlight(CVElement* element);
    void AddHighlight(CVElement* element);
    void RemoveHighlight(CVElement* element);
    const std::vector<CVElement*>& GetHighlightList() const { return m_highlight; }
    void InvalidateElement(CVElement* element);

    void ZoomToFit();
    void ZoomToFitSize(int cx, int cy);
    void CenterExtents();
    // After the picture changed in part: a fitted picture that no longer lies whole in
    // the drawing rectangle is fitted and centred again; one that still does keeps its
    // zoom and centre, so that what did not change stays where it was drawn.
    void RefitWhenCut();
    void UpdateScrollBars(int which);
    void SyncOffsetsToScrollBars(int which);
    // The picture's part inside the band (in window pixels) fills the window.
    void ZoomToBand(const KzRect& band);
    const CVScrollBar& GetScrollBar(int axis) const { return m_bars[axis == kVertical]; }
    void OnScroll(int axis, ScrollCode code, int trackPos);

    // Index of the last visible, hit-testable element under the window point, or -1;
    // a hidden element is not pointed at, dragged or explained in a tooltip.
    int HitTest(int x, int y);

    // Fills the area and draws the picture with the area's corner as origin: the window
    // passes its memory bitmap (intoBuffer), print and export their own device. Into a
    // buffer, the wheel (everything that does not follow the chart's moment) is put back
    // from the last drawing while it would be drawn the same.
    void DrawPicture(CDrawSurface& dc, const KzRect& area, bool intoBuffer);
    // The wheel first, then the bodies and aspect lines over it, the highlight over all.
    virtual void DrawElements(CDrawSurface& dc);
    virtual void OnElementMoved(CVElement* element);
    virtual void OnElementHover(CVElement* element, CVElement* same, int x, int y);

    // Window events, in window pixels.
    void OnMouseMove(int x, int y);
    void OnLButtonDown(int x, int y);
    void OnLButtonUp();
    void OnRButtonDown(int x, int y);
    void OnRButtonUp();
    void OnTimer(int id);
    void OnSize(int cx, int cy);
    CursorKind GetCursorKind() const;

    double GetZoom() const { return m_dZoom; }
    void SetZoom(double zoom) { m_dZoom = zoom; }
    double GetOffsetX() const { return m_dOffsetX; }
    double GetOffsetY() const { return m_dOffsetY; }
    void SetOffsets(double x, double y);
    BOOL IsFitted() const { return m_bFitted; }
    void SetFitted(BOOL fitted) { m_bFitted = fitted; }
    // min x, min y, max x, max y; all zero when nothing is laid out.
    double GetExtent(int i) const { return m_dExtents[i]; }
    COLORREF GetBackgroundColor() const { return m_crBackground; }
    void SetBackgroundColor(COLORREF colour) { m_crBackground = colour; }
    int GetPenMultiplier() const { return m_nPenMultiplier; }
    void SetPenMultiplier(int multiplier) { m_nPenMultiplier = multiplier; }
    ChartInk GetInk() const { return m_ink; }
    void SetInk(ChartInk ink) { m_ink = ink; }
    BOOL LastHit() const { return m_bLastHit; }
    BOOL IsPanning() const { return m_bPanning; }
    BOOL IsDraggingLabel() const { return m_bLabelDrag; }
    // Model units to window pixels as the window is drawn (no drawing-rectangle corner).
    CVScreenMap WindowMap() const;

protected:
    // What only a window can do; a view without a window leaves them empty.
    virtual CDrawSurface* GetMeasureSurface() { return nullptr; }
    virtual void InvalidateView(bool erase) {}
    virtual void InvalidateScreenRect(const KzRect& rect, bool erase) {}
    virtual void StartViewTimer(int id, int milliseconds) {}
    virtual void KillViewTimer(int id) {}
    virtual void CaptureViewMouse() {}
    virtual void ReleaseViewMouse() {}
    virtual void ShowTooltip(const std::string& text) {}
    virtual void HideTooltip() {}
    virtual void SetStatusText(const std::string& text) {}
    virtual void ApplyScrollBar(int axis) {}
    // The window tracks a rubber band from this point and calls ZoomToBand when the
    // band is at least kMinBandSize each way.
    virtual void BeginRubberBand(KzPoint from) {}

private:
    void PrepareElement(CVElement* element, void* data);
    void WidenExtents(double x1, double y1, double x2, double y2);
    void LayoutLabel(CVElement* element, CDrawSurface* dc);
    bool Hits(CVElement& element, double px, double py) const;
    void DrawOne(CVPainter& painter, CVElement& element);
    static bool IsAxis(const CVElement& element);
    void DrawAxis(CVPainter& painter, CVElement& axis);
    static bool ClipToBox(double a, double d, double low, double high, double& from, double& to);
    CVPainter PainterFor(CDrawSurface& dc) const;
    COLORREF Paper() const;
    void DrawLayer(CVPainter& painter, bool moving);
    void DrawOnTop(CVPainter& painter);
    void DrawWithKeptWheel(CDrawSurface& dc, const KzRect& area, COLORREF paper);
    CVElement* FindCentreCircle() const;
    void ForgetElement(CVElement* element);
    void GiveBackPushedRadius(CVElement* element);
    void PushTo(CVElement& mover, double radius);
    const KeepOffBand* BandMetAt(const CVElement& e, double radius) const;
    void StepOffBands(CVElement& e);
    std::vector<labelcell::PlacedCell> ObstaclesFor(const CVElement& e, int movableBefore) const;
    void PlaceOnRing(CVElement& e, int movableBefore);
    void EndLabelDrag();
    void ReapplyRestRadii();
    void Refit();
    double FitZoom(int cx, int cy) const;
    bool PictureExceedsSpan(int axis) const;
    double& Offset(int axis) { return axis == kVertical ? m_dOffsetY : m_dOffsetX; }
    int DrawSize(int axis) const;
    KzRect WindowBox(const CVElement& element) const;

    std::vector<std::unique_ptr<CVElement>> m_elements;
    std::vector<CVElement*> m_highlight;
    std::vector<KeepOffBand> m_bands;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    double m_dZoom = 1.0;
    double m_dExtents[4] = {0.0, 0.0, 0.0, 0.0};
    BOOL m_bFitted = TRUE;
    std::optional<KzRect> m_targetRect;
    KzRect m_rcClient;
    KzPoint m_drawOrigin;
    COLORREF m_crBackground = 0xFFFFFF;
    BOOL m_bDoubleBuffer = TRUE;
    int m_nPenMultiplier = 1;
    ChartInk m_ink = ChartInk::Screen;
    BOOL m_bLastHit = FALSE;
    BOOL m_bPanning = FALSE;
    KzPoint m_pressPoint;
    double m_dPressOffsetX = 0.0;
    double m_dPressOffsetY = 0.0;
    BOOL m_bBandArmed = FALSE;
    BOOL m_bLabelDrag = FALSE;
    CVElement* m_pDragElement = nullptr;
    KzPoint m_dragStart;
    double m_dDragStartRadius = 0.0;
    KzRect m_rcLastTooltip;
    CVScrollBar m_bars[2];
    CVKeptWheels m_keptWheels;
};
