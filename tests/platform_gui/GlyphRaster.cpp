/*
 * Turns text into pixels and pixels into figures that tests can compare. DrawText paints onto a
 * bitmap with room to spare; InkShape crops the result to its ink and lays a grid over it; Overlap
 * scores two such grids. InkPixels counts without cropping. InkShape and InkPixels share one test
 * for darkness, so they agree on what ink is.
 */
#include "GlyphRaster.h"

#include <algorithm>
#include <utility>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

namespace kztest {

namespace {

bool Dark(const wxImage& image, int x, int y)
{
    // Dark means a channel average below 128: grey 127 sums to 381 and counts, grey 128 gives 384
    // and does not.
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128;
}

}  // namespace

wxImage DrawText(const wxString& text, const wxString& face, int pixelHeight)
{
    const wxFont font(wxFontInfo(wxSize(0, pixelHeight)).FaceName(face));
    wxBitmap bitmap(pixelHeight * (2 + 2 * static_cast<int>(text.length())), pixelHeight * 3,
                    24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, pixelHeight / 2, pixelHeight / 2);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

std::vector<bool> InkShape(const wxImage& image, int grid)
{
    // The box starts inside out, so the first dark pixel sets all four sides; a right side still
    // at -1 means there was none.
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (Dark(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    // A cell counts as inked when any pixel under it is: thin strokes then survive the
    // resampling, and the same shape drawn at another scale fills the same cells.
    std::vector<bool> shape(grid * grid);
    const int w = right - left + 1, h = bottom - top + 1;
    // First and last pixel under a cell, the start rounded down and the end up, so neighbours may
    // share a pixel. With grid 24 and size 60, cell 0 covers 0 to 2 and cell 1 covers 2 to 4. A
    // size below the grid still gives each cell at least one pixel.
    const auto span = [grid](int cell, int size) {
        const int from = cell * size / grid;
        return std::make_pair(from, std::max(from, ((cell + 1) * size + grid - 1) / grid - 1));
    };
    for (int gy = 0; gy < grid; ++gy) {
        const auto [y0, y1] = span(gy, h);
        for (int gx = 0; gx < grid; ++gx) {
            const auto [x0, x1] = span(gx, w);
            bool inked = false;
            for (int y = y0; y <= y1 && !inked; ++y)
                for (int x = x0; x <= x1 && !inked; ++x)
                    inked = Dark(image, left + x, top + y);
            shape[gy * grid + gx] = inked;
        }
    }
    return shape;
}

double Overlap(const std::vector<bool>& a, const std::vector<bool>& b)
{
    // A drawing without ink matches nothing, not even another blank one, so a missing glyph cannot
    // score as a likeness.
    if (a.empty() || b.empty() || a.size() != b.size())
        return 0.0;
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    // Three cells inked in both and four in at least one give 0.75; two grids with no inked cell
    // give 0 instead of a division by zero.
    return either ? static_cast<double>(both) / either : 0.0;
}

int InkPixels(const wxImage& image)
{
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            n += Dark(image, x, y);
    return n;
}

}  // namespace kztest
