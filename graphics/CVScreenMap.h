#pragma once
// Model units to device pixels and back: translate by the offsets, scale by the zoom,
// move to the drawing rectangle's corner. Conversions to pixels truncate.
struct CVScreenMap {
    double zoom = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    int originX = 0;
    int originY = 0;

    int ToScreenX(double x) const { return static_cast<int>((x + offsetX) * zoom) + originX; }
    int ToScreenY(double y) const { return static_cast<int>((y + offsetY) * zoom) + originY; }
    // Mouse positions arrive relative to the window itself, so the origin plays no part.
    double ToModelX(int x) const { return x / zoom - offsetX; }
    double ToModelY(int y) const { return y / zoom - offsetY; }
};
