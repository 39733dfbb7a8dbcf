/*
 * Turns the window placement into its stored text and back, fits it to a screen, and tracks the
 * rectangle a maximised window returns to.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

std::string WindowPlacement::Format() const
{
    // Enough for the longest output: two numbers of 10 digits, eight of 11 characters, nine commas
    // and the end mark make 118.
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", flags, showCmd, minX, minY,
                  maxX, maxY, left, top, right, bottom);
    return text;
}

std::optional<WindowPlacement> WindowPlacement::Parse(const std::string& text)
{
    // Ten whole numbers, each within what a window manager can place: a number beyond
    // that (the file is the user's to edit) makes the placement one the program has not
    // stored, and the window opens as on a first run.
    std::array<long long, 10> numbers{};
    const char* at = text.c_str();
    const char* const end = at + text.size();
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        // Spaces are skipped only before a number; one before a comma makes the text invalid.
        while (at < end && *at == ' ')
            ++at;
        const auto [stop, error] = std::from_chars(at, end, numbers[k]);
        if (error != std::errc() || std::llabs(numbers[k]) > kCoordinateLimit)
            return std::nullopt;
        at = stop;
        if (k + 1 < numbers.size()) {
            if (at == end || *at != ',')
                return std::nullopt;
            ++at;
        }
    }
    if (numbers[0] < 0 || numbers[1] < 0)
        return std::nullopt;
    WindowPlacement p;
    p.flags = static_cast<unsigned>(numbers[0]);
    p.showCmd = static_cast<unsigned>(numbers[1]);
    // The order must match the one in Format.
    int* const fields[] = {&p.minX, &p.minY, &p.maxX, &p.maxY, &p.left, &p.top, &p.right, &p.bottom};
    for (std::size_t k = 0; k < 8; ++k)
        *fields[k] = static_cast<int>(numbers[k + 2]);
    return p;
}

WindowPlacement WindowPlacement::FittedTo(int screenWidth, int screenHeight) const
{
    WindowPlacement p = *this;
    // The inner max keeps the upper bound from falling below 200, which clamp requires.
    const int width = std::clamp(Width(), 200, std::max(200, screenWidth));
    const int height = std::clamp(Height(), 150, std::max(150, screenHeight));
    // Leaves 100 pixels in view: on a 1920 wide screen, left 2500 becomes 1820.
    p.left = std::clamp(left, 0, std::max(0, screenWidth - 100));
    p.top = std::clamp(top, 0, std::max(0, screenHeight - 100));
    p.right = p.left + width;
    p.bottom = p.top + height;
    return p;
}

void NormalRectKeeper::Seen(const Rect& r, bool shownNormal)
{
    // A repeated rectangle must not shift the pair, or m_before would equal m_last. After A and
    // then the maximised size B, NormalOf(B) still gives A.
    if (!shownNormal || r == m_last || r.width <= 0 || r.height <= 0)
        return;
    m_before = m_last;
    m_last = r;
}
