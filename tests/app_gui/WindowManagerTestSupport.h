#pragma once
// A real window manager, openbox, on the test's X server, managing the program's windows
// for as long as the object lives: for what a window manager takes part in, such as its
// close button.
#include <sys/types.h>

class wxWindow;
struct _XDisplay;

namespace kztest {

class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The manager has the top-level window among the ones it manages.
    bool Manages(wxWindow* top) const;
    // The manager asked to close the window, as its close button asks it: it sends the
    // window the request to close, which the program may refuse.
    void Close(wxWindow* top);

private:
    _XDisplay* m_display = nullptr;
    pid_t m_pid = -1;
};

}  // namespace kztest
