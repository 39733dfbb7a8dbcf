#pragma once
// One printed page as the layout sees it: tenths of a millimetre, y growing upwards, so
// everything below the page top has a smaller (more negative) y. The recorder keeps what
// is drawn as a display list; the device adapter turns it into pixels. Text is measured
// through one fixed reference (CTextMeasure), never through the device, so a page is
// laid out the same for the preview, a 300-dpi and a 1200-dpi printer.
#include <string>
#include <vector>

#include "KzColor.h"
#include "KzRect.h"

// A font as the layout asks for it. Height in page units: negative is the em height of
// the characters, positive the height of the whole character cell (as GDI counts).
struct PageFont {
    std::string face = "Arial";
    int height = -38;
    int weight = 400;
    bool italic = false;
    int charset = 1;

    bool operator==(const PageFont&) const = default;
};

// The face of the symbol font. Its texts hold glyph codes, one byte each; every other
// face takes UTF-8.
inline constexpr const char* kPageGlyphFace = "Glyphwerk";

enum class PenStyle { Solid, Dash, Dot, DashDot, Null };

// Where the reference point of a text lies on the text's box.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Baseline, Bottom, Middle };

// A rectangle on the page in page units: top is the larger y. Unlike KzRect's screen
// helpers, nothing here assumes y grows downwards.
struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return top - bottom; }
    bool operator==(const PageRect&) const = default;
};

class CPageCanvas {
public:
    virtual ~CPageCanvas() = default;

    virtual void SetFont(const PageFont& font) = 0;
    virtual const PageFont& GetFont() const = 0;
    virtual void SetTextColor(COLORREF colour) = 0;
    virtual COLORREF GetTextColor() const = 0;
    // Width in page units; 0 is the thinnest line the device draws.
    virtual void SetPen(COLORREF colour, int width = 0, PenStyle style = PenStyle::Solid) = 0;
    virtual void SetBrush(COLORREF colour) = 0;
    // Shapes after this are outlined only.
    virtual void SetNullBrush() = 0;

    // Text is always drawn on a transparent background. angle: tenths of a degree,
    // counter-clockwise, about the reference point (x, y).
    virtual void DrawText(int x, int y, const std::string& text, HAlign h = HAlign::Left,
                          VAlign v = VAlign::Top, int angle = 0) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void DrawPolyline(const std::vector<KzPoint>& points) = 0;
    // Outlined with the pen, filled with the brush.
    virtual void DrawRectangle(const PageRect& rect) = 0;
    virtual void DrawEllipse(const PageRect& box) = 0;
    // Filled without an outline, whatever pen and brush are selected.
    virtual void FillRect(const PageRect& rect, COLORREF colour) = 0;
    virtual void SetClip(const PageRect& rect) = 0;
    virtual void ResetClip() = 0;
    // The chart graphic of the printed chart goes into this box.
    virtual void DrawChartBox(const PageRect& box) = 0;

    // Colours the device can show: 2 for a black-and-white printer.
    virtual int GetColorCount() const = 0;

    // Size of the text in the current font, in page units, from the fixed reference.
    KzSize GetTextExtent(const std::string& text) const;
    // Height of one line in the current font.
    int GetLineHeight() const;
};

// Text size of a font, shared by every canvas and by layout done without one.
KzSize MeasurePageText(const PageFont& font, const std::string& text);
