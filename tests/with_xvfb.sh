#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb picks a free display number itself and
# reports it once it accepts clients (-displayfd), so window tests started side by side
# never share a display nor race for the same free number. The server ends with the
# command; the command's status is the script's.
# Usage: with_xvfb.sh WIDTHxHEIGHTxDEPTH command [argument ...]
set -u
screen=$1
shift

numberFile=$(mktemp /tmp/kz-xvfb-XXXXXX)
Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp 3>"$numberFile" 2>/dev/null &
server=$!
child=
stop() {
    [ -n "$child" ] && kill "$child" 2>/dev/null
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -f "$numberFile"
}
trap stop EXIT
trap 'exit 143' TERM INT

# Xvfb writes the number, then a newline, when it is ready.
for _ in $(seq 1 400); do
    if grep -q '^[0-9][0-9]*$' "$numberFile"; then
        break
    fi
    if ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done
number=$(head -n 1 "$numberFile")
if [ -z "$number" ]; then
    echo "Xvfb gave no display number within 20 s" >&2
    exit 1
fi

# In the background, so that a test run's time-out stops the command and its server.
DISPLAY=":$number" "$@" &
child=$!
wait "$child"
status=$?
child=
exit "$status"
