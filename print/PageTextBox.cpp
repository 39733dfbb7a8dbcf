/*
 * Finds the box of a text's letters from its reference point, measuring with the same fixed
 * reference as the layout.
 */
#include "PageTextBox.h"

#include "CTextMeasure.h"
#include "LineWrapper.h"

PageRect PageTextBox(const PageFont& font, int x, int y, const std::string& text, HAlign h, VAlign v)
{
    const PageFontMetrics metrics = CTextMeasure::Get().Metrics(font);
    const int width = MeasurePageText(font, text).cx;
    const int left = h == HAlign::Center ? x - width / 2 : h == HAlign::Right ? x - width : x;
    // Alignment counts trailing spaces, the box does not: right-aligned at x 100, a width of 50
    // with 45 inked gives a box from 50 to 95.
    const int inked = MeasurePageText(font, WithoutTrailingSpaces(text)).cx;
    const int down = v == VAlign::Top        ? 0
                     : v == VAlign::Baseline ? metrics.ascent
                     : v == VAlign::Bottom   ? metrics.height
                                             : metrics.height / 2;
    const int top = y + down;
    return PageRect{left, top, left + inked, top - metrics.height};
}
