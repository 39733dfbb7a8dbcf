// Every code draws something; a chart of them all is saved for the eye.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include "GlyphCodes.h"
#include "GlyphFont.h"
#include "GlyphRaster.h"
#include "GlyphText.h"

namespace {

wxImage Chart(const std::string& codes)
{
    constexpr int kColumns = 12, kCell = 72, kGlyph = 40;
    // Rounds up so that a partly filled last row gets its space: 77 codes in 12 columns give (77 +
    // 11) / 12 = 7 rows.
    const int rows = (static_cast<int>(codes.size()) + kColumns - 1) / kColumns;
    wxBitmap bitmap(kColumns * kCell, rows * kCell, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxFont label(wxFontInfo(wxSize(0, 11)).FaceName("DejaVu Sans"));
    const wxFont glyph(wxFontInfo(wxSize(0, kGlyph)).FaceName(kGlyphFontFace));
    dc.SetPen(*wxLIGHT_GREY_PEN);
    for (size_t i = 0; i < codes.size(); ++i) {
        const int x = static_cast<int>(i % kColumns) * kCell;
        const int y = static_cast<int>(i / kColumns) * kCell;
        dc.DrawLine(x, y, x + kCell, y);
        dc.DrawLine(x, y, x, y + kCell);
        // Where char is signed, a code such as 0xC0 is negative; the cast keeps the label at two
        // hex digits.
        const unsigned char code = static_cast<unsigned char>(codes[i]);
        dc.SetFont(label);
        dc.SetTextForeground(*wxBLUE);
        dc.DrawText(wxString::Format("%02X", code), x + 3, y + 2);
        dc.SetFont(glyph);
        dc.SetTextForeground(*wxBLACK);
        const wxString text = GlyphText(std::string(1, codes[i]));
        const wxSize size = dc.GetTextExtent(text);
        // The top 16 pixels of a cell belong to the label, so the glyph is centred in the 56
        // below. One 30 pixels high starts at y + 16 + (56 - 30) / 2 = y + 29.
        dc.DrawText(text, x + (kCell - size.x) / 2, y + 16 + (kCell - 16 - size.y) / 2);
    }
    // The bitmap is released from the device context before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

TEST(GlyphChart, EveryCodeButSpaceLeavesInk)
{
    ASSERT_TRUE(LoadGlyphFont());
    for (const char code : kztest::AllGlyphCodes()) {
        // The space must leave no ink; the next test covers it.
        if (code == ' ')
            continue;
        const wxImage drawn = kztest::DrawText(GlyphText(std::string(1, code)), kGlyphFontFace, 60);
        EXPECT_GT(kztest::InkPixels(drawn), 20) << "code " << int(static_cast<unsigned char>(code));
    }
}

TEST(GlyphChart, SpaceIsBlankButAdvances)
{
    ASSERT_TRUE(LoadGlyphFont());
    EXPECT_EQ(kztest::InkPixels(kztest::DrawText(GlyphText(" "), kGlyphFontFace, 60)), 0);
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, 60)).FaceName(kGlyphFontFace)));
    // The space is measured between two glyphs, as the difference it makes to a line, so it counts
    // as an advance even though it draws nothing.
    EXPECT_GT(dc.GetTextExtent(GlyphText("p p")).x, dc.GetTextExtent(GlyphText("pp")).x);
}

TEST(GlyphChart, SavesAChartOfAllCodes)
{
    ASSERT_TRUE(LoadGlyphFont());
    const wxString path = wxString::FromUTF8(KZ_TEST_OUTPUT_DIR "/Glyphwerk-chart.png");
    // SaveFile needs a PNG handler, and another test in the process may have added one already.
    // AddHandler takes ownership of the new object.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(Chart(kztest::AllGlyphCodes()).SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
}

}  // namespace
