#include "AccessibilityBridge.h"

#include <cstdlib>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AccessibilityBus.h"

namespace {

constexpr const char* kSwitch = "NO_AT_BRIDGE";

AccessibilityBusClues SystemClues()
{
    AccessibilityBusClues clues;
    clues.environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    clues.executable = [](const std::string& path) {
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
    };
    clues.socket = [](const std::string& path) {
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    };
    return clues;
}

// The bridge's own look at the display (the one "AT_SPI_DISPLAY" names, else the
// program's): the root window's "AT_SPI_BUS". A display that cannot be asked counts as
// naming one, so the bridge is left to find out.
bool DisplayNamesBus()
{
    const char* name = std::getenv("AT_SPI_DISPLAY");
    Display* display = XOpenDisplay(name && *name ? name : nullptr);
    if (!display)
        return true;
    bool named = false;
    const Atom property = XInternAtom(display, "AT_SPI_BUS", True);
    if (property != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, XA_STRING, &type,
                               &format, &count, &after, &data) == Success &&
            data) {
            named = count > 0;
            XFree(data);
        }
    }
    XCloseDisplay(display);
    return named;
}

}  // namespace

SkipUnreachableAccessibilityBridge::SkipUnreachableAccessibilityBridge()
{
    // A switch the user set stays the user's.
    if (std::getenv(kSwitch) || AccessibilityBusWithinReach(SystemClues()) || DisplayNamesBus())
        return;
    m_bSkipped = setenv(kSwitch, "1", 0) == 0;
}

SkipUnreachableAccessibilityBridge::~SkipUnreachableAccessibilityBridge()
{
    if (m_bSkipped)
        unsetenv(kSwitch);
}
