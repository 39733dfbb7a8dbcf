/*
 * Sets an environment switch for the lifetime of an object when no accessibility bus is within
 * reach. The search itself gets the environment and file system as three callbacks, and the
 * destructor undoes only what the constructor set.
 */
#include "AccessibilityBridge.h"

#include <cstdlib>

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
        // Folders can pass the X_OK test too, hence the check for a regular file.
        return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
    };
    clues.socket = [](const std::string& path) {
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    };
    return clues;
}

}  // namespace

SkipUnreachableAccessibilityBridge::SkipUnreachableAccessibilityBridge()
{
    // A switch the user set stays the user's.
    if (std::getenv(kSwitch) || AccessibilityBusWithinReach(SystemClues()))
        return;
    // Remembers whether the variable was really set here, so a user's own value is not removed
    // later.
    m_bSkipped = setenv(kSwitch, "1", 0) == 0;
}

SkipUnreachableAccessibilityBridge::~SkipUnreachableAccessibilityBridge()
{
    if (m_bSkipped)
        unsetenv(kSwitch);
}
