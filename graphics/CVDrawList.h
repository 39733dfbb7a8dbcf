#pragma once
// The drawing calls of a part of the picture, taken down instead of drawn: two lists
// that are equal draw the same pixels, so a part drawn once can be put back from a
// snapshot as long as its list stays the same. Resolution and text measures come from
// the surface the list stands in for.
#include <string>
#include <vector>

#include "CDrawSurface.h"

class CVDrawList : public CDrawSurface {
public:
    explicit CVDrawList(CDrawSurface& target) : m_target(&target) {}

    int GetPixelsPerInch() const override { return m_target->GetPixelsPerInch(); }
    void FillRect(const KzRect& rect, COLORREF colour) override;
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF colour, int width) override;
    void DrawPoint(int x, int y, COLORREF colour, int width) override;
    void DrawEllipse(const KzRect& box, COLORREF pen, int width, const COLORREF* fill) override;
    KzSize GetTextExtent(const LogFont& font, const std::string& text) override;
    void DrawText(const LogFont& font, const std::string& text, int x, int y,
                  COLORREF colour) override;

    // The calls, in their order, on a real surface.
    void DrawOnto(CDrawSurface& dc) const;
    bool SameCalls(const CVDrawList& other) const { return m_calls == other.m_calls; }
    // Room for as many calls as another list holds: the wheel is taken down at every
    // paint with about the same calls.
    void ReserveLike(const CVDrawList& other) { m_calls.reserve(other.m_calls.size()); }

private:
    enum class Kind { Fill, Line, Point, Ellipse, Text };
    struct Call {
        Kind kind = Kind::Fill;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        COLORREF colour = 0;
        int width = 0;
        bool filled = false;
        COLORREF fill = 0;
        LogFont font;
        std::string text;
        bool operator==(const Call&) const = default;
    };

    static Call Shape(Kind kind, int x1, int y1, int x2, int y2, COLORREF colour, int width);

    CDrawSurface* m_target;
    std::vector<Call> m_calls;
};
