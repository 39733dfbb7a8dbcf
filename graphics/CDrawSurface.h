#pragma once
// Where the chart picture is drawn: the window, a memory bitmap, a printer page or an
// export. The vector view draws through this interface only, so the same picture comes
// out on every device; each device supplies a small adapter.
#include <string>

#include "KzColor.h"
#include "KzRect.h"
#include "LogFont.h"

class CDrawSurface {
public:
    virtual ~CDrawSurface() = default;

    // Horizontal resolution: 96 on screens, 300 or 600 on printers.
    virtual int GetPixelsPerInch() const = 0;

    virtual void FillRect(const KzRect& rect, COLORREF colour) = 0;
    // A solid line of the given pen width from the first point towards the second.
    virtual void DrawLine(int x1, int y1, int x2, int y2, COLORREF colour, int width) = 0;
    // One pixel, for a solid line whose ends coincide.
    virtual void DrawPoint(int x, int y, COLORREF colour, int width) = 0;
    // The ellipse inside the box; fill null draws the outline only.
    virtual void DrawEllipse(const KzRect& box, COLORREF pen, int width,
                             const COLORREF* fill) = 0;

    // Text is the element's text: codes of the symbol font for a "Glyphwerk" font, UTF-8
    // otherwise. Written with a transparent background, top-left corner at (x, y).
    virtual KzSize GetTextExtent(const LogFont& font, const std::string& text) = 0;
    virtual void DrawText(const LogFont& font, const std::string& text, int x, int y,
                          COLORREF colour) = 0;
};

// Pens, dashes and fonts grow with the device: 1 up to 191 dpi, 6 on a 600-dpi printer.
inline int DeviceFactor(const CDrawSurface& dc)
{
    const int factor = dc.GetPixelsPerInch() / 96;
    return factor > 0 ? factor : 1;
}
