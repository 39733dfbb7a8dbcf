#pragma once
// A drawing surface for tests: records every call and measures text by a fixed rule,
// so that layouts and drawings can be checked without a display.
#include <cstdlib>
#include <string>
#include <vector>

#include "CDrawSurface.h"

namespace kztest {

struct DrawnLine {
    int x1, y1, x2, y2;
    COLORREF colour;
    int width;
};

struct DrawnEllipse {
    KzRect box;
    COLORREF pen;
    int width;
    bool filled;
    COLORREF fill;
};

struct DrawnText {
    std::string text;
    int x, y;
    COLORREF colour;
    int height;
};

struct DrawnFill {
    KzRect rect;
    COLORREF colour;
};

class RecordingSurface : public CDrawSurface {
public:
    explicit RecordingSurface(int ppi = 96) : m_ppi(ppi) {}

    // Every character is as wide as the font is high; the cell is the font height.
    static KzSize Measure(const LogFont& font, const std::string& text)
    {
        const int h = std::abs(font.height);
        return {h * static_cast<int>(text.size()), h};
    }

    int GetPixelsPerInch() const override { return m_ppi; }
    void FillRect(const KzRect& rect, COLORREF colour) override { fills.push_back({rect, colour}); }
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF colour, int width) override
    {
        lines.push_back({x1, y1, x2, y2, colour, width});
    }
    void DrawPoint(int x, int y, COLORREF colour, int width) override
    {
        points.push_back({x, y, x, y, colour, width});
    }
    void DrawEllipse(const KzRect& box, COLORREF pen, int width, const COLORREF* fill) override
    {
        ellipses.push_back({box, pen, width, fill != nullptr, fill ? *fill : 0});
    }
    KzSize GetTextExtent(const LogFont& font, const std::string& text) override
    {
        ++measures;
        return Measure(font, text);
    }
    void DrawText(const LogFont& font, const std::string& text, int x, int y,
                  COLORREF colour) override
    {
        texts.push_back({text, x, y, colour, font.height});
    }

    void Clear()
    {
        lines.clear();
        points.clear();
        ellipses.clear();
        texts.clear();
        fills.clear();
    }

    std::vector<DrawnLine> lines;
    std::vector<DrawnLine> points;
    std::vector<DrawnEllipse> ellipses;
    std::vector<DrawnText> texts;
    std::vector<DrawnFill> fills;
    int measures = 0;

private:
    int m_ppi;
};

}  // namespace kztest
