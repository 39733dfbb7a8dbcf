#!/usr/bin/python3
# Checks the program's start under a window manager: "Horoskop öffnen" appears transient
# for the main window, active and stacked above it; closed with its close button, the main
# window takes a click (its "Datei" menu opens); then the main window is closed.
#   start_under_wm.py [seconds]
import sys
import time

from Xlib import X, Xatom, display, protocol
from Xlib.ext import xtest

d = display.Display()
root = d.screen().root
deadline = time.monotonic() + (float(sys.argv[1]) if len(sys.argv) > 1 else 60)


def atom(name):
    return d.intern_atom(name)


def window(wid):
    return d.create_resource_object("window", wid)


def title(w):
    try:
        name = w.get_full_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"))
        return name.value.decode("utf-8", "replace") if name else ""
    except Exception:
        return ""  # gone meanwhile


def root_windows(name):
    prop = root.get_full_property(atom(name), X.AnyPropertyType)
    return list(prop.value) if prop else []


def wait_for(what, test):
    while not test():
        if time.monotonic() > deadline:
            sys.exit("timed out waiting for " + what)
        time.sleep(0.1)


def dialog():
    for wid in root_windows("_NET_CLIENT_LIST"):
        if title(window(wid)) == "Horoskop öffnen":
            return wid
    return None


def close(wid):
    event = protocol.event.ClientMessage(window=window(wid), client_type=atom("WM_PROTOCOLS"),
                                         data=(32, [atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    window(wid).send_event(event)
    d.flush()


def popups():
    shown = set()
    for w in root.query_tree().children:
        try:
            a = w.get_attributes()
            if a.override_redirect and a.map_state == X.IsViewable:
                shown.add(w.id)
        except Exception:
            pass
    return shown


wait_for("the dialog", lambda: dialog() is not None)
# The window manager has settled once the active window stays the same for a second.
settled, last = time.monotonic(), None
while time.monotonic() - settled < 1.0:
    active = root_windows("_NET_ACTIVE_WINDOW")
    if active != last:
        settled, last = time.monotonic(), active
    time.sleep(0.05)
    if time.monotonic() > deadline:
        sys.exit("the active window did not settle")

box = dialog()
transient = window(box).get_full_property(atom("WM_TRANSIENT_FOR"), Xatom.WINDOW)
if not transient:
    sys.exit("the dialog belongs to no window")
main = transient.value[0]
if not title(window(main)).startswith("Kairoscope"):
    sys.exit("the dialog belongs to \"%s\", not to the main window" % title(window(main)))
if last != [box]:
    sys.exit("the active window is \"%s\", not the dialog" % (title(window(last[0])) if last else "none"))
stacking = root_windows("_NET_CLIENT_LIST_STACKING")
if main not in stacking or stacking.index(box) < stacking.index(main):
    sys.exit("the dialog lies below the main window: %s" % [title(window(w)) for w in stacking])

# The dialog's close button, then a click on the main window's menu bar.
close(box)
wait_for("the dialog to go", lambda: dialog() is None)
time.sleep(0.5)
before = popups()
origin = window(main).translate_coords(root, 0, 0)
xtest.fake_input(d, X.MotionNotify, x=-origin.x + 25, y=-origin.y + 10)
d.sync()
time.sleep(0.3)
xtest.fake_input(d, X.ButtonPress, 1)
xtest.fake_input(d, X.ButtonRelease, 1)
d.sync()
wait_for("the main window's menu to open on a click", lambda: popups() - before)
xtest.fake_input(d, X.KeyPress, d.keysym_to_keycode(0xff1b))  # Escape
xtest.fake_input(d, X.KeyRelease, d.keysym_to_keycode(0xff1b))
d.sync()
wait_for("the menu to close", lambda: not (popups() - before))
# A menu bar still holding the keyboard after Escape makes the toolkit drop a close request
# (seen on a slow machine): Escape once more before asking again.
for attempt in range(3):
    close(main)
    gone = time.monotonic() + 10
    while main in root_windows("_NET_CLIENT_LIST") and time.monotonic() < gone:
        time.sleep(0.1)
    if main not in root_windows("_NET_CLIENT_LIST"):
        break
    xtest.fake_input(d, X.KeyPress, d.keysym_to_keycode(0xff1b))
    xtest.fake_input(d, X.KeyRelease, d.keysym_to_keycode(0xff1b))
    d.sync()
else:
    sys.exit("the main window did not close; windows: %s"
             % [title(window(w)) for w in root_windows("_NET_CLIENT_LIST")])
print("dialog active above its main window; main window takes clicks once it is closed")
