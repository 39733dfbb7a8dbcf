#pragma once
// A vector view without a window for tests: it measures labels on a recording surface
// and records what it asks of its window (timers, capture, tooltips, status text).
#include <map>
#include <string>
#include <vector>

#include "CVPElement.h"
#include "CVViewCore.h"
#include "RecordingSurface.h"

namespace kztest {

class TestVectorView : public CVViewCore {
public:
    explicit TestVectorView(int cx = 400, int cy = 300) { OnSize(cx, cy); }

    // Fires a timer the view started, as the window's message loop would.
    bool Fire(int id)
    {
        if (!timers.count(id))
            return false;
        OnTimer(id);
        return true;
    }

    std::map<int, int> timers;  // id -> milliseconds, while running
    bool captured = false;
    std::string tooltip;
    std::string status;
    int invalidations = 0;
    std::vector<KzPoint> bands;
    RecordingSurface measure;
    std::vector<CVElement*> moved;

protected:
    CDrawSurface* GetMeasureSurface() override { return &measure; }
    void InvalidateView(bool) override { ++invalidations; }
    void StartViewTimer(int id, int ms) override { timers[id] = ms; }
    void KillViewTimer(int id) override { timers.erase(id); }
    void CaptureViewMouse() override { captured = true; }
    void ReleaseViewMouse() override { captured = false; }
    void ShowTooltip(const std::string& text) override { tooltip = text; }
    void HideTooltip() override { tooltip.clear(); }
    void SetStatusText(const std::string& text) override { status = text; }
    void BeginRubberBand(KzPoint from) override { bands.push_back(from); }
    void OnElementMoved(CVElement* e) override { moved.push_back(e); }
};

// Elements as the picture builders make them.
inline CVElement Line(double a1, double r1, double a2, double r2)
{
    CVElement e;
    e.m_nType = CVElement::kLine;
    e.SetPoints(a1, r1, a2, r2);
    return e;
}

inline CVElement Circle(double radius)
{
    CVElement e;
    e.m_nType = CVElement::kCircle;
    e.SetPoint1(0.0, 0.0);
    e.SetCircleRadius(radius);
    return e;
}

inline CVElement Label(const std::string& text, double angle, double radius, double height = -8.0)
{
    CVElement e;
    e.m_nType = CVElement::kLabel;
    e.m_strText = text;
    e.m_font = MakeLogFont("Glyphwerk", static_cast<int>(height));
    e.m_dFontHeight = height;
    e.SetPoint1(angle, radius);
    return e;
}

}  // namespace kztest
