// Whether the accessibility bridge can find a bus: from the environment, the session
// bus's socket, a launcher the bus library would start, or a display of another machine
// or named for the bridge, whose root window may name one.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "AccessibilityBus.h"

namespace {

struct BusCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::set<std::string> programs;
    std::set<std::string> sockets;
    bool reachable;
};

class AccessibilityBusCases : public testing::TestWithParam<BusCase> {};

TEST_P(AccessibilityBusCases, ReachableOnlyWhereTheBridgeCouldFindABus)
{
    const BusCase& c = GetParam();
    AccessibilityBusClues clues;
    clues.environment = [&c](const char* name) {
        const auto it = c.environment.find(name);
        return it == c.environment.end() ? std::string() : it->second;
    };
    clues.executable = [&c](const std::string& path) { return c.programs.count(path) > 0; };
    clues.socket = [&c](const std::string& path) { return c.sockets.count(path) > 0; };
    EXPECT_EQ(AccessibilityBusWithinReach(clues), c.reachable);
}

const std::string kPath = "/usr/local/bin:/usr/bin:/bin";

INSTANTIATE_TEST_SUITE_P(
    Starts, AccessibilityBusCases,
    testing::Values(
        BusCase{"Nothing", {{"PATH", kPath}, {"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":0"}}, {}, {}, false},
        BusCase{"SessionAddress", {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"}}, {}, {}, true},
        BusCase{"EmptySessionAddress", {{"DBUS_SESSION_BUS_ADDRESS", ""}, {"PATH", kPath}, {"DISPLAY", ":0"}}, {}, {}, false},
        BusCase{"BridgeAddress", {{"AT_SPI_BUS_ADDRESS", "unix:path=/tmp/at-spi"}}, {}, {}, true},
        BusCase{"SessionSocket", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, {}, {"/run/user/1000/bus"}, true},
        // The socket counts only under the runtime folder the environment names.
        BusCase{"SocketWithoutRuntimeFolder", {{"PATH", kPath}, {"DISPLAY", ":0"}}, {}, {"/run/user/1000/bus"}, false},
        BusCase{"LauncherInItsOwnFolder", {{"PATH", "/opt/tools"}}, {"/usr/bin/dbus-launch"}, {}, true},
        BusCase{"LauncherOnThePath", {{"PATH", "/opt/tools:/home/u/bin"}}, {"/home/u/bin/dbus-launch"}, {}, true},
        BusCase{"LauncherInTheCurrentFolder", {{"PATH", "/opt/tools::/bin"}}, {"dbus-launch"}, {}, true},
        BusCase{"LauncherNotOnThePath", {{"PATH", "/opt/tools"}, {"DISPLAY", ":0"}}, {"/home/u/bin/dbus-launch"}, {}, false},
        BusCase{"NoPathAtAll", {{"DISPLAY", ":0"}}, {"/home/u/bin/dbus-launch"}, {}, false},
        BusCase{"NoPathLooksInTheDefaultFolders", {}, {"/bin/dbus-launch"}, {}, true},
        // Only a display of this machine, not named for the bridge, tells that no bus is
        // named on its root window.
        BusCase{"ADisplayOfThisMachineBySocket", {{"PATH", kPath}, {"DISPLAY", "unix:0.0"}}, {}, {}, false},
        BusCase{"ADisplayOfAnotherMachine", {{"PATH", kPath}, {"DISPLAY", "host:10.0"}}, {}, {}, true},
        BusCase{"ADisplayNamedForTheBridge", {{"PATH", kPath}, {"DISPLAY", ":0"}, {"AT_SPI_DISPLAY", ":1"}}, {}, {}, true},
        BusCase{"NoDisplayNamed", {{"PATH", kPath}}, {}, {}, true}),
    [](const testing::TestParamInfo<BusCase>& info) { return std::string(info.param.name); });

}  // namespace
