#pragma once
// A key pressed at once after a click can reach the program before that click: a window
// manager such as openbox takes every click on a window first (to focus and raise it)
// and hands it on only then, while the keys go straight to the window. Ctrl+T right
// after a click on a chart's tab would then act on the window that was in front before.
// The key tells which mouse buttons were down when it was pressed: one whose press the
// program has not had yet is a click still on its way, and the key waits for it.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/timer.h>

class wxKeyEvent;
class wxWindow;

class KeysAfterClick : public wxEventFilter {
public:
    // For the keys of that top-level window and its children.
    explicit KeysAfterClick(wxWindow& top);
    ~KeysAfterClick() override;
    KeysAfterClick(const KeysAfterClick&) = delete;
    KeysAfterClick& operator=(const KeysAfterClick&) = delete;

    // Notes the mouse buttons' presses and releases as the program gets them.
    int FilterEvent(wxEvent& event) override;

private:
    // The clicks of buttons 1 to 3 as the program had them, in the X server's time.
    struct ButtonTimes {
        bool pressed = false;
        bool released = false;
        std::uint32_t press = 0;
        std::uint32_t release = 0;
    };

    void OnCharHook(wxKeyEvent& event);
    // A button was down at the key's time whose press the program has not had.
    bool ClickOnItsWay(unsigned state, std::uint32_t time) const;
    // The keys that waited go back into the toolkit's queue, in their order.
    void PutBack();

    wxWindow& m_top;
    std::array<ButtonTimes, 3> m_buttons;
    std::vector<void*> m_waiting;        // copies of the toolkit's key events
    std::vector<std::uint32_t> m_passing;  // times of the keys put back, let through once
    wxTimer m_longestWait;
};
