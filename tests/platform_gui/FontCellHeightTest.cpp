// A font asked for by its cell height gets the size the toolkit's own search finds, for
// every face, weight and height, whichever sizes of the face were measured before.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcscreen.h>
#include <wx/font.h>

#include "FontCellHeight.h"
#include "GlyphFont.h"

namespace {

struct CellCase {
    std::string name;
    wxFontInfo info;
};

std::vector<CellCase> Faces()
{
    return {{"Sans", wxFontInfo().FaceName("DejaVu Sans")},
            {"SansBold", wxFontInfo().FaceName("DejaVu Sans").Bold()},
            {"SerifItalic", wxFontInfo().Family(wxFONTFAMILY_ROMAN).Italic()},
            {"Glyphs", wxFontInfo().FaceName(kGlyphFontFace)},
            {"Default", wxFontInfo()}};
}

// Up and down again, so that later heights start from sizes measured on either side.
const std::vector<int> kHeights = {1, 3, 6, 9, 11, 13, 17, 24, 31, 47, 80, 150, 400, 46, 12, 7, 2, 33, 32, 30};

class FontCellHeight : public testing::TestWithParam<CellCase> {};

TEST_P(FontCellHeight, GivesTheToolkitsSizeForEveryHeight)
{
    wxScreenDC dc;
    for (const int height : kHeights) {
        wxFont toolkits(GetParam().info);
        toolkits.SetPixelSize(wxSize(0, height));
        wxFont ours(GetParam().info);
        SetCellHeight(ours, height);
        EXPECT_EQ(ours.GetPointSize(), toolkits.GetPointSize()) << "height " << height;
        dc.SetFont(ours);
        const int cell = dc.GetCharHeight();
        dc.SetFont(toolkits);
        EXPECT_EQ(cell, dc.GetCharHeight()) << "height " << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, FontCellHeight, testing::ValuesIn(Faces()),
                         [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

}  // namespace
