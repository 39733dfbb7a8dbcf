#pragma once
// The toolkit's accessibility bridge, started with the toolkit, is left off for a start
// on which it could reach no bus: neither the environment, the session bus's socket nor
// a launcher for it names one, on a display of this machine (see AccessibilityBus.h).
// Screen readers could not meet the program there anyway; the bridge would only fork
// the program in vain. Where a bus is within reach, the bridge starts as always.
//
// Held while the toolkit starts; the switch is taken back after, so that programs
// started from here get the environment the program got.
class SkipUnreachableAccessibilityBridge {
public:
    SkipUnreachableAccessibilityBridge();
    ~SkipUnreachableAccessibilityBridge();
    SkipUnreachableAccessibilityBridge(const SkipUnreachableAccessibilityBridge&) = delete;
    SkipUnreachableAccessibilityBridge& operator=(const SkipUnreachableAccessibilityBridge&) = delete;

private:
    bool m_bSkipped = false;
};
