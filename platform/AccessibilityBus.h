#pragma once
// Whether the toolkit's accessibility bridge can reach a message bus. At start the bridge
// looks for the bus that screen readers listen on: an address named in the environment,
// then the display's root window, then the session bus, which the bus library launches
// on demand (it forks the whole program to run "dbus-launch") when no session bus is
// known. Without a session bus, its socket and a launcher, on a display of this machine,
// that fork can only fail; it is the costliest step of a start without a desktop session
// (a virtual display). The root window is not asked here: a connection of our own to the
// display just before the toolkit's makes a busy display server refuse the toolkit's now
// and then.
#include <functional>
#include <string>

struct AccessibilityBusClues {
    // An environment variable's value; empty when it is not set.
    std::function<std::string(const char* name)> environment;
    // Whether a program file of that path can be started.
    std::function<bool(const std::string& path)> executable;
    // Whether a socket of that path exists.
    std::function<bool(const std::string& path)> socket;
};

// True when an address in the environment, the session bus's socket or a launcher for
// it is there, or the display is another machine's or named for the bridge: the bridge
// may find its bus.
bool AccessibilityBusWithinReach(const AccessibilityBusClues& clues);
