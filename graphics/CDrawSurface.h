#pragma once
// Where the chart picture is drawn: the window, a memory bitmap, a printer page or an
// export. The vector view draws through this interface only, so the same picture comes
// out on every device; each device supplies a small adapter.
#include <memory>
#include <string>

#include "KzColor.h"
#include "KzRect.h"
#include "LogFont.h"

// A copy of a part of a surface, to be put back on a surface of the same kind.
class CSurfaceSnapshot {
public:
    virtual ~CSurfaceSnapshot() = default;
};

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

    // What is drawn in the area so far, kept to be put back by PutSnapshot; null where
    // the device cannot read its pixels back (a printer, a window).
    virtual std::unique_ptr<CSurfaceSnapshot> TakeSnapshot(const KzRect& area) { return nullptr; }
    // The same, into the storage of an earlier snapshot where it is of this kind and
    // size: a picture copied afresh each time costs the system new memory each time.
    virtual std::unique_ptr<CSurfaceSnapshot> RetakeSnapshot(std::unique_ptr<CSurfaceSnapshot> earlier,
                                                             const KzRect& area)
    {
        return TakeSnapshot(area);
    }
    // The kept pixels back at the area's corner, exactly as they were; false when the
    // snapshot is not of this kind of surface or not of this size.
    virtual bool PutSnapshot(const CSurfaceSnapshot& snapshot, const KzRect& area) { return false; }
};

// Pens, dashes and fonts grow with the device: 1 up to 191 dpi, 6 on a 600-dpi printer.
inline int DeviceFactor(const CDrawSurface& dc)
{
    const int factor = dc.GetPixelsPerInch() / 96;
    return factor > 0 ? factor : 1;
}
