#include "WindowPlacement.h"

#include <algorithm>
#include <cstdio>

std::string WindowPlacement::Format() const
{
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", flags, showCmd, minX, minY,
                  maxX, maxY, left, top, right, bottom);
    return text;
}

std::optional<WindowPlacement> WindowPlacement::Parse(const std::string& text)
{
    WindowPlacement p;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d%n", &p.flags, &p.showCmd,
                    &p.minX, &p.minY, &p.maxX, &p.maxY, &p.left, &p.top, &p.right, &p.bottom,
                    &consumed) != 10)
        return std::nullopt;
    return p;
}

WindowPlacement WindowPlacement::FittedTo(int screenWidth, int screenHeight) const
{
    WindowPlacement p = *this;
    const int width = std::clamp(Width(), 200, std::max(200, screenWidth));
    const int height = std::clamp(Height(), 150, std::max(150, screenHeight));
    p.left = std::clamp(left, 0, std::max(0, screenWidth - 100));
    p.top = std::clamp(top, 0, std::max(0, screenHeight - 100));
    p.right = p.left + width;
    p.bottom = p.top + height;
    return p;
}
