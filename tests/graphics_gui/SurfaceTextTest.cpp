// Texts drawn through the drawing surface come out as the device draws them itself, in
// both faces of the chart at several sizes and colours, one after another on one bitmap.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "CWxDrawSurface.h"
#include "PixelCounts.h"
#include "ChartFonts.h"
#include "GlyphFont.h"

namespace {

struct Text {
    LogFont font;
    std::string text;
    COLORREF colour;
};

std::vector<Text> ChartTexts()
{
    std::vector<Text> texts;
    for (const int height : {-11, -34, -40})
        for (const COLORREF colour : {COLORREF{0x0000FF}, COLORREF{0x008000}, COLORREF{0x0000FF}}) {
            texts.push_back({MakeLogFont(kChartGlyphFace, height), "p1K", colour});
            texts.push_back({MakeLogFont(kChartTextFace, height), "12 Haus", colour});
        }
    return texts;
}

wxImage Drawn(bool throughSurface)
{
    wxBitmap bitmap(600, 400);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CWxDrawSurface surface(dc);
        int y = 0;
        for (const Text& t : ChartTexts()) {
            if (throughSurface) {
                surface.DrawText(t.font, t.text, 7, y, t.colour);
            } else {
                // A character height in pixels is the font's pixel size.
                dc.SetFont(wxFont(wxFontInfo(wxSize(0, -t.font.height)).FaceName(t.font.face)));
                dc.SetTextForeground(CWxDrawSurface::ToWx(t.colour));
                dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
                dc.DrawText(CWxDrawSurface::ToWxText(t.font, t.text), 7, y);
            }
            y += 11;
        }
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}

TEST(SurfaceText, SameTextPixelsAsTheDevice)
{
    ASSERT_TRUE(LoadGlyphFont());
    const wxImage surface = Drawn(true), device = Drawn(false);
    ASSERT_EQ(surface.GetSize(), device.GetSize());
    const kztest::PixelCounts counts = kztest::CountPixels(surface, device);
    EXPECT_GT(counts.inked, 1000);
    EXPECT_EQ(counts.differing, 0);
}

}  // namespace
