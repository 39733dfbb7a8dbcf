#!/usr/bin/env bash
# Every way the two programs end, each with the status it should have (0 or 1), no crash
# and, in a build under the address and undefined-behaviour sanitizers, no report: a
# normal close with a chart open, SIGTERM with a chart open, a refused start, /pt done and failed, a data folder
# that is missing, a damaged persons database at the start, KzUpdate done and refused.
# Arguments: a work folder, the program Kairoscope40, the program KzUpdate. Needs a display.
dir=$1
main=$2
update=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$dir"
mkdir -p "$dir"
# The toolkit's libraries keep what they allocate until the end: leaks are not looked for.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:exitcode=99"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=99"
export KZ_MESSAGES_TO_STDERR=1
failed=0

# ends NAME STATUS COMMAND...: runs the command with a settings file and a shared folder
# of the path's own (COMMON, when set, names a shared folder to use instead). Variables
# set before the call hold for that call only (bash).
ends() {
    name=$1
    want=$2
    shift 2
    mkdir -p "$dir/$name"
    KAIROSCOPE_CONFIG="$dir/$name/Kairoscope.ini" \
    KAIROSCOPE_COMMON_FILES="${COMMON:-$dir/$name/common}" \
        "$@" >"$dir/$name/out.txt" 2>&1
    local status=$? bad=0
    if [ "$status" != "$want" ]; then
        echo "$name: ended with status $status, not $want"
        bad=1
    fi
    if grep -q "ERROR: AddressSanitizer\|runtime error:" "$dir/$name/out.txt"; then
        echo "$name: memory error"
        bad=1
    fi
    if [ "$bad" = 1 ]; then
        tail -40 "$dir/$name/out.txt"
        failed=1
    fi
}

ends refused 1 "$main" "C:x"
ends printed 0 "$main" /pt 3 "$dir/printed/radix.pdf"
ends nobody 1 "$main" /pt 999999 "$dir/nobody/radix.pdf"
KAIROSCOPE_DATA_DIR="$dir/no-such-folder" ends nodata 1 "$main" /pt 3 "$dir/nodata/radix.pdf"

# A persons database cut short: the start says so, /pt prints nothing.
mkdir -p "$dir/damaged/common"
cp -r "$dir/printed/common/Kairoscope Shared" "$dir/damaged/common/"
persons="$dir/damaged/common/Kairoscope Shared/pKairoscope.mdb"
head -c 3000 "$persons" >"$persons.cut" && mv "$persons.cut" "$persons"
ends damaged 1 "$main" /pt 3 "$dir/damaged/radix.pdf"

# The program closed by its window's close button while a chart is open.
/usr/bin/python3 "$here/close_window.py" "Kairoscope - [" 300 >"$dir/closer.txt" 2>&1 &
closer=$!
ends closed 0 "$main" /nologo 3
wait $closer || { echo "closed: $(cat "$dir/closer.txt")"; failed=1; }
[ -s "$dir/closer.txt" ] && echo "closed: $(cat "$dir/closer.txt")"

# Ended by SIGTERM (as when the session ends) while a chart is open: status 0, and the
# settings file holds what the close button stores.
mkdir -p "$dir/terminated"
KAIROSCOPE_CONFIG="$dir/terminated/Kairoscope.ini" KAIROSCOPE_COMMON_FILES="$dir/terminated/common" \
    "$main" /nologo 3 >"$dir/terminated/out.txt" 2>&1 &
pid=$!
/usr/bin/python3 - <<'WAIT'
import sys, time
from Xlib import X, display
root = display.Display().screen().root
end = time.monotonic() + 300
while time.monotonic() < end:
    for w in root.query_tree().children:
        try:
            name = w.get_wm_name()
            name = name.decode("utf-8", "replace") if isinstance(name, bytes) else name
            if name and name.startswith("Kairoscope - [") and w.get_attributes().map_state == X.IsViewable:
                time.sleep(2)
                sys.exit(0)
        except Exception:
            pass
    time.sleep(0.2)
sys.exit("no chart window shown")
WAIT
kill -TERM "$pid"
wait "$pid"
status=$?
keys() { grep -o '^[^=]*=' "$1" | sort; }
if [ "$status" != 0 ]; then
    echo "terminated: ended with status $status, not 0"; tail -40 "$dir/terminated/out.txt"; failed=1
elif [ "$(keys "$dir/terminated/Kairoscope.ini")" != "$(keys "$dir/closed/Kairoscope.ini")" ]; then
    echo "terminated: settings stored differ from a close:"
    diff <(keys "$dir/closed/Kairoscope.ini") <(keys "$dir/terminated/Kairoscope.ini")
    failed=1
fi

# KzUpdate on the current databases: nothing to do, status 0; without the places
# database: refused, status 1.
COMMON="$dir/printed/common" ends updated 0 "$update"
rm "$dir/damaged/common/Kairoscope Shared/wOrte.mdb"
COMMON="$dir/damaged/common" ends update-refused 1 "$update"

[ "$failed" = 0 ] && echo "every exit path ended as it should"
exit $failed
