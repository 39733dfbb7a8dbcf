/*
 * Sends pointer and key events through XTest functions looked up at run time, over an X connection
 * separate from the toolkit's. The public calls end in one of three function pointers, each
 * followed by XSync, and do nothing unless Usable holds.
 */
#include "XInputTestSupport.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>

namespace kztest {

XInput::XInput()
{
    m_display = XOpenDisplay(nullptr);
    // The toolkit has loaded the extension's library; Debian ships no header for it.
    m_library = dlopen("libXtst.so.6", RTLD_NOW);
    if (!m_library)
        return;
    m_motion = reinterpret_cast<decltype(m_motion)>(dlsym(m_library, "XTestFakeMotionEvent"));
    m_button = reinterpret_cast<decltype(m_button)>(dlsym(m_library, "XTestFakeButtonEvent"));
    m_key = reinterpret_cast<decltype(m_key)>(dlsym(m_library, "XTestFakeKeyEvent"));
}

XInput::~XInput()
{
    // The display is closed first, as this can run a hook that libXtst registered on it, whose
    // code must still be loaded.
    if (m_display)
        XCloseDisplay(m_display);
    if (m_library)
        dlclose(m_library);
}

bool XInput::Usable() const { return m_display && m_motion && m_button && m_key; }

void XInput::MoveTo(const wxPoint& screen)
{
    if (!Usable())
        return;
    // Screen -1 means the one the pointer is on; CurrentTime is 0, so there is no delay.
    m_motion(m_display, -1, screen.x, screen.y, CurrentTime);
    // Done by the server when this returns.
    XSync(m_display, False);
}

void XInput::Button(bool down)
{
    if (!Usable())
        return;
    m_button(m_display, 1, down, CurrentTime);
    XSync(m_display, False);
}

void XInput::CtrlKey(char key) { Chord(XK_Control_L, key); }

void XInput::AltKey(char key) { Chord(XK_Alt_L, key); }

void XInput::Chord(unsigned long modifier, char key)
{
    Key(modifier, true);
    // Latin-1 characters are their own keysyms; the cast keeps those above 127 from turning
    // negative. No Shift is sent, so 'a' and 'A' press the same key.
    Key(static_cast<unsigned char>(key), true);
    Key(static_cast<unsigned char>(key), false);
    Key(modifier, false);
}

void XInput::PressKey(unsigned long keysym)
{
    Key(keysym, true);
    Key(keysym, false);
}

void XInput::Key(unsigned long keysym, bool down)
{
    if (!Usable())
        return;
    m_key(m_display, XKeysymToKeycode(m_display, keysym), down, CurrentTime);
    XSync(m_display, False);
}

}  // namespace kztest
