#pragma once
// The main window's placement as the profile keeps it: "Settings"/"WindowPos", ten
// numbers "flags,show,minX,minY,maxX,maxY,left,top,right,bottom".
#include <optional>
#include <string>

struct WindowPlacement {
    static constexpr unsigned kRestoreToMaximized = 2;
    static constexpr unsigned kShowNormal = 1;
    static constexpr unsigned kShowMaximized = 3;
    // Far beyond any screen, and small enough that a width or height taken from two
    // coordinates stays an int.
    static constexpr long long kCoordinateLimit = 1000000;

    unsigned flags = 0;
    unsigned showCmd = kShowNormal;
    int minX = -1, minY = -1, maxX = -1, maxY = -1;
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsMaximized() const { return flags == kRestoreToMaximized || showCmd == kShowMaximized; }

    std::string Format() const;
    // Nothing unless the text holds all ten numbers, each within kCoordinateLimit (the
    // first two not negative).
    static std::optional<WindowPlacement> Parse(const std::string& text);
    // The placement fitted onto a screen of this size: at least 200 x 150, and with its
    // top left corner on the screen, so that a placement from a larger screen stays
    // reachable.
    WindowPlacement FittedTo(int screenWidth, int screenHeight) const;
};

// The rectangle a maximised window returns to, and is stored with: the last one it had
// while neither maximised nor iconised. A window manager may report the maximised size a
// moment before it reports the window maximised; such a rectangle, the maximised window's
// own, is not taken for the normal one.
class NormalRectKeeper {
public:
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Rect&) const = default;
    };

    // Where the window was put (the stored placement, or the first run's).
    void Placed(const Rect& r) { m_last = m_before = r; }
    // The window was moved or sized; maximized or iconised: it is not shown normal.
    void Seen(const Rect& r, bool shownNormal);
    // The normal rectangle of a window that is maximised at that rectangle now.
    Rect NormalOf(const Rect& maximized) const { return m_last == maximized ? m_before : m_last; }

private:
    Rect m_last, m_before;
};

constexpr const char* kPlacementSection = "Settings";
constexpr const char* kPlacementEntry = "WindowPos";
constexpr const char* kBarStateSection = "General";
constexpr const char* kBarStateEntry = "BarState";
