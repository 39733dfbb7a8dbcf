#include "DrawStyledLine.h"

#include <cmath>
#include <vector>

#include "CDrawSurface.h"

namespace {

// A point along the line where a dash ends (close) or the next one begins (open). The
// last mark of a pattern starts the count again.
struct DashMark {
    int at;
    bool close;
};

// Lengths in pixels grow with the pen width w so that thick dashes keep their rhythm,
// and with the device factor d so that a printout looks like the screen.
std::vector<DashMark> DashMarks(int pattern, int w, int d)
{
    switch (pattern) {
    case 1:
        return {{(3 + w) * d, true}, {(6 + 2 * w) * d, false}};
    case 2:
        return {{(8 + w) * d, true}, {(12 + 2 * w) * d, false},
                {(14 + 3 * w) * d, true}, {(18 + 4 * w) * d, false}};
    case 3:
        return {{(8 + w) * d, true},       {(12 + 2 * w) * d, false},
                {(14 + 3 * w) * d, true},  {(18 + 4 * w) * d, false},
                {(20 + 5 * w) * d, true},  {(24 + 6 * w) * d, false}};
    default:
        return {};
    }
}

void DrawSolid(CDrawSurface* dc, int x1, int y1, int x2, int y2, int penWidth, COLORREF colour)
{
    if (x1 == x2 && y1 == y2)
        dc->DrawPoint(x1, y1, colour, penWidth);
    else
        dc->DrawLine(x1, y1, x2, y2, colour, penWidth);
}

}  // namespace

void DrawStyledLine(CDrawSurface* dc, int x1, int y1, int x2, int y2, int pattern, int width,
                    COLORREF colour)
{
    const int d = DeviceFactor(*dc);
    const int penWidth = width * d;
    const std::vector<DashMark> marks = DashMarks(pattern, width, d);
    if (marks.empty()) {
        DrawSolid(dc, x1, y1, x2, y2, penWidth, colour);
        return;
    }
    const int dx = x2 - x1, dy = y2 - y1;
    const int n = static_cast<int>(std::sqrt(static_cast<double>(dx) * dx +
                                             static_cast<double>(dy) * dy));
    if (n == 0)
        return;
    // The walk goes in hundredths of a pixel so that slanted dashes keep their length.
    long px = 100L * x1, py = 100L * y1;
    const long sx = dx * 100L / n, sy = dy * 100L / n;
    int fromX = x1, fromY = y1;
    bool open = true;
    int count = 1;
    for (int step = 1; step < n; ++step) {
        for (size_t m = 0; m < marks.size(); ++m) {
            if (count != marks[m].at)
                continue;
            const int x = static_cast<int>(px / 100), y = static_cast<int>(py / 100);
            if (marks[m].close) {
                if (open)
                    dc->DrawLine(fromX, fromY, x, y, colour, penWidth);
                open = false;
            } else {
                fromX = x;
                fromY = y;
                open = true;
            }
            if (m + 1 == marks.size())
                count = 0;
            break;
        }
        px += sx;
        py += sy;
        ++count;
    }
    if (open)
        dc->DrawLine(fromX, fromY, x2, y2, colour, penWidth);
}
