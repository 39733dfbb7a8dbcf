#!/usr/bin/env bash
# Runs one test case whose settings file and shared-data folder lie in FOLDER. The case
# starts on a fresh folder, as it does in a clean build, and a passing case removes its
# folder: each one holds a copy of the places database, and the cases of a whole run
# would otherwise leave gigabytes on the disk. A failing case keeps its folder to be
# looked at. The command's status is the script's.
# Usage: in_case_folder.sh FOLDER command [argument ...]
set -u
folder=$1
shift

rm -rf -- "$folder"
child=
trap '[ -n "$child" ] && kill "$child" 2>/dev/null; exit 143' TERM INT
"$@" &
child=$!
wait "$child"
status=$?
child=
if [ "$status" -eq 0 ]; then
    rm -rf -- "$folder"
fi
exit "$status"
