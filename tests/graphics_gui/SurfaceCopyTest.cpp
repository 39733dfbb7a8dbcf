// A copy of the picture is taken into the memory an earlier copy gave back when one of
// the same size was let go: whatever that memory held, the copy put back shows the
// pixels it was taken of, at each size asked for in turn.
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "CWxDrawSurface.h"

namespace {

constexpr int kWidth = 240, kHeight = 160;

// The bitmap painted in one colour with a black mark at `mark`.
void PaintOver(wxMemoryDC& dc, const wxColour& colour, const wxPoint& mark)
{
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(mark.x, mark.y, 4, 4);
}

struct CopyCase {
    KzRect area;
    wxColour first, second;
};

class SurfaceCopy : public testing::TestWithParam<CopyCase> {};

TEST_P(SurfaceCopy, PutBackShowsThePixelsItWasTakenOf)
{
    const CopyCase& c = GetParam();
    wxBitmap bitmap(kWidth, kHeight);
    wxMemoryDC dc(bitmap);
    CWxDrawSurface surface(dc);
    // Two copies taken and let go, so that the next ones may land in their memory.
    for (const wxColour& colour : {c.first, c.second}) {
        PaintOver(dc, colour, {c.area.left + 1, c.area.top + 1});
        ASSERT_TRUE(surface.TakeSnapshot(c.area));
    }
    PaintOver(dc, c.second, {c.area.right - 6, c.area.bottom - 6});
    const std::unique_ptr<CSurfaceSnapshot> copy = surface.TakeSnapshot(c.area);
    ASSERT_TRUE(copy);
    PaintOver(dc, *wxWHITE, {0, 0});
    ASSERT_TRUE(surface.PutSnapshot(*copy, c.area));
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    const auto at = [&](int x, int y) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
    EXPECT_EQ(at(c.area.left + 2, c.area.top + 2), c.second) << "a mark of an earlier copy shows through";
    EXPECT_EQ(at(c.area.right - 5, c.area.bottom - 5), *wxBLACK) << "the copy's own mark is missing";
    EXPECT_EQ(at((c.area.left + c.area.right) / 2, (c.area.top + c.area.bottom) / 2), c.second);
    if (c.area.right < kWidth - 1) {
        EXPECT_EQ(at(kWidth - 1, kHeight - 1), *wxWHITE) << "the copy was put back beyond its area";
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, SurfaceCopy,
                         testing::Values(CopyCase{{0, 0, kWidth, kHeight}, *wxRED, *wxBLUE},
                                         CopyCase{{20, 10, 120, 90}, *wxGREEN, *wxRED},
                                         CopyCase{{20, 10, 120, 90}, *wxBLUE, *wxGREEN},
                                         CopyCase{{0, 0, 100, 80}, *wxRED, *wxBLUE}));

}  // namespace
