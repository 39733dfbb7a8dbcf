#pragma once
// The mouse and the keyboard as the X server's test extension drives them, the devices'
// own road into the server: what is sent goes out at once, with no wait for the program
// in between, as a quick hand clicks and presses a key. (wxUIActionSimulator lets the
// program take every button and key before it sends the next.)
#include <wx/gdicmn.h>

struct _XDisplay;

namespace kztest {

class XInput {
public:
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    // The extension answered: the calls below reach the server, which has done each
    // when it returns.
    bool Usable() const;
    void MoveTo(const wxPoint& screen);
    void Button(bool down);
    // Ctrl held while the key goes down and up.
    void CtrlKey(char key);
    // Alt held likewise: the menu bar's letters.
    void AltKey(char key);
    // The key (an X keysym: XK_Return ...) pressed and let go.
    void PressKey(unsigned long keysym);

private:
    void Key(unsigned long keysym, bool down);
    void Chord(unsigned long modifier, char key);

    _XDisplay* m_display = nullptr;
    void* m_library = nullptr;
    int (*m_motion)(_XDisplay*, int, int, int, unsigned long) = nullptr;
    int (*m_button)(_XDisplay*, unsigned, int, unsigned long) = nullptr;
    int (*m_key)(_XDisplay*, unsigned, int, unsigned long) = nullptr;
};

}  // namespace kztest
