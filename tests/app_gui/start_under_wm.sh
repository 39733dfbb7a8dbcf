#!/bin/bash
# The program started under a real window manager (openbox), three times: the start dialog
# is the active window above the main window each time, and the main window takes clicks
# once it is closed (start_under_wm.py); the program then ends with status 0.
# Arguments: the work folder, then the program.
dir=$1
program=$2
here=$(dirname "$0")
rm -rf "$dir"
mkdir -p "$dir/common"
export KAIROSCOPE_CONFIG="$dir/Kairoscope.ini" KAIROSCOPE_COMMON_FILES="$dir/common"
fail() { echo "$*"; exit 1; }

openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "openbox did not start"

for run in 1 2 3; do
    "$program" /nologo >"$dir/run$run.log" 2>&1 &
    pid=$!
    if ! /usr/bin/python3 "$here/start_under_wm.py" 60; then
        kill "$pid" 2>/dev/null
        fail "start $run: see above; $(cat "$dir/run$run.log")"
    fi
    # Its main window is gone: the program ends within seconds, or the test says so.
    for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        fail "start $run: the program did not end after its main window closed: $(cat "$dir/run$run.log")"
    fi
    wait "$pid" || fail "start $run: the program ended with status $?: $(cat "$dir/run$run.log")"
done
echo "1 passed, 0 failed"
