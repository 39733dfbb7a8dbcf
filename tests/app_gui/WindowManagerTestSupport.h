#pragma once
// A real window manager, openbox, on the test's X server, managing the program's windows
// for as long as the object lives: for what a window manager takes part in, such as its
// close button.
#include <sys/types.h>

#include <wx/gdicmn.h>

class wxWindow;
struct _XDisplay;

namespace kztest {

class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The manager has started and looks after new windows: a window shown earlier is
    // taken in only later, and framed then.
    bool Running() const;
    // The manager has the top-level window among the ones it manages.
    bool Manages(wxWindow* top) const;
    // The manager asked to close the window, as its close button asks it: it sends the
    // window the request to close, which the program may refuse.
    void Close(wxWindow* top);
    // The manager busy elsewhere, from Pause until Resume: the X server still hands it
    // every click on a window first (it asked for them, to focus and raise the window),
    // and holds each back until the manager passes it on; the keys go on to the window.
    void Pause();
    void Resume();
    // The middle of the title bar the manager draws above the window, on the screen;
    // (-1, -1) while the manager has not framed it.
    wxPoint TitleBarPoint(wxWindow* top) const;

private:
    _XDisplay* m_display = nullptr;
    pid_t m_pid = -1;
};

}  // namespace kztest
