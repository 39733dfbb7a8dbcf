#pragma once
// The chart toolbar acts on the active chart. While the orb editor is the active window
// there is none to act on: the bar is hidden then, and shown again as soon as another
// window (a chart) is active or the orb editor is gone. A bar the user hid or showed
// himself meanwhile keeps his choice.
#include <optional>

class OrbEditorChartBar {
public:
    enum class Active { None, Chart, OrbEditor, Other };

    // The active window is now of that kind; the bar's visibility to set, when it changes.
    std::optional<bool> Follow(Active active, bool barShown);
    // The user showed or hid the bar from the menu.
    void UserToggled() { m_bHiddenForOrbs = false; }
    bool HiddenForOrbs() const { return m_bHiddenForOrbs; }

private:
    Active m_last = Active::None;
    bool m_bHiddenForOrbs = false;
};
