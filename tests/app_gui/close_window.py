#!/usr/bin/python3
# Closes a program's window as its close button does: waits until a window whose title
# starts with the given text is shown, then sends it the window manager's request to
# close (WM_DELETE_WINDOW). Fails when no such window shows within the time given.
# Waits until the window goes; one that stays half a minute gets the request once more.
#   close_window.py TITLE-START [seconds]
import sys
import time

from Xlib import X, display, protocol

start = sys.argv[1]
deadline = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 60)
d = display.Display()
root = d.screen().root
delete = d.intern_atom("WM_DELETE_WINDOW")
protocols = d.intern_atom("WM_PROTOCOLS")


def shown_window():
    for w in root.query_tree().children:
        try:
            name = w.get_wm_name()
            if isinstance(name, bytes):
                name = name.decode("utf-8", "replace")
            if name and name.startswith(start) and w.get_attributes().map_state == X.IsViewable:
                return w
        except Exception:
            pass  # a window that went away meanwhile
    return None


while True:
    window = shown_window()
    if window:
        break
    if time.monotonic() > deadline:
        sys.exit("no window \"%s\" was shown" % start)
    time.sleep(0.2)
# Give the program a moment to finish what it does after showing the window.
time.sleep(2)
event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                     data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(event)
d.flush()


def still_shown():
    try:
        return window.get_attributes().map_state == X.IsViewable
    except Exception:
        return False  # the window is gone


# A request the program did not take within half a minute is sent once more, as a user
# would click again, and reported: the caller then sees a program that ends all the same.
gone_by = time.monotonic() + 30
while still_shown() and time.monotonic() < gone_by:
    time.sleep(0.2)
if still_shown():
    print("the close request was not taken within 30 s; it was sent once more")
    sys.stdout.flush()
    try:
        window.send_event(event)
        d.flush()
    except Exception:
        pass  # it went meanwhile
