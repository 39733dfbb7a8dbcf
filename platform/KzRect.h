#pragma once
// Whole-pixel points, sizes and rectangles of the drawing code. A rectangle includes
// its left and top edges and excludes its right and bottom ones.
struct KzPoint {
    int x = 0;
    int y = 0;
};

struct KzSize {
    int cx = 0;
    int cy = 0;
};

struct KzRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // Inside without touching any edge.
    bool StrictlyContains(int x, int y) const
    {
        return x > left && x < right && y > top && y < bottom;
    }
    bool operator==(const KzRect&) const = default;
};

// The common part of two rectangles; empty when they do not overlap.
inline KzRect Intersect(const KzRect& a, const KzRect& b)
{
    KzRect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
             a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    return r.IsEmpty() ? KzRect{} : r;
}
