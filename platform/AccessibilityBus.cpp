#include "AccessibilityBus.h"

namespace {

constexpr const char* kLauncher = "dbus-launch";

// The bus library starts the launcher from its own folder first, then by the PATH, where
// an empty entry is the current folder; without a PATH the C library's own folders serve.
bool LauncherFound(const AccessibilityBusClues& clues)
{
    if (clues.executable(std::string("/usr/bin/") + kLauncher))
        return true;
    std::string path = clues.environment("PATH");
    if (path.empty())
        path = "/bin:/usr/bin";
    size_t from = 0;
    while (from <= path.size()) {
        size_t to = path.find(':', from);
        if (to == std::string::npos)
            to = path.size();
        const std::string folder = path.substr(from, to - from);
        if (clues.executable(folder.empty() ? kLauncher : folder + "/" + kLauncher))
            return true;
        from = to + 1;
    }
    return false;
}

// The display's root window may name a bus that nothing else here shows when it is a
// display of another machine or one named for the bridge alone. A display of this
// machine names only the bus of a session that has its socket and address here.
bool DisplayMayNameBus(const AccessibilityBusClues& clues)
{
    if (!clues.environment("AT_SPI_DISPLAY").empty())
        return true;
    const std::string display = clues.environment("DISPLAY");
    return display.rfind(':', 0) != 0 && display.rfind("unix:", 0) != 0;
}

}  // namespace

bool AccessibilityBusWithinReach(const AccessibilityBusClues& clues)
{
    if (!clues.environment("AT_SPI_BUS_ADDRESS").empty() || !clues.environment("DBUS_SESSION_BUS_ADDRESS").empty())
        return true;
    const std::string runtime = clues.environment("XDG_RUNTIME_DIR");
    if (!runtime.empty() && clues.socket(runtime + "/bus"))
        return true;
    return LauncherFound(clues) || DisplayMayNameBus(clues);
}
