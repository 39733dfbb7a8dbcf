#!/bin/sh
# The program given an argument with a colon: no window, a German reason, status not 0.
err=$("$@" 2>&1 >/dev/null) && { echo "ended with status 0"; exit 1; }
echo "$err" | grep -q "Doppelpunkt" || { echo "no reason given: $err"; exit 1; }
