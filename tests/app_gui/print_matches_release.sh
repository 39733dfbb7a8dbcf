#!/usr/bin/env bash
# The chart of a person born on the 31st of a month printed with /pt by a second build of
# the program (the unoptimised one under the sanitizers) and by the normal build: the two
# files hold the same text, the birth date among it, and neither build shows a message.
# An unoptimised build once took another library's function of the same name for the
# month's length, and every month had 30 days there.
# Arguments: a work folder, the program to check, the normal build's program. Needs a
# display and KAIROSCOPE_DATA_DIR.
dir=$1
checked=$2
release=$3
rm -rf "$dir"
mkdir -p "$dir"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:exitcode=99"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=99"
export KZ_MESSAGES_TO_STDERR=1
export KAIROSCOPE_COMMON_FILES="$dir/common"

# The shared folder as a first start makes it; then Einstein is born on 31.01.1950.
KAIROSCOPE_CONFIG="$dir/seed.ini" "$release" /pt 3 "$dir/seed.pdf" >"$dir/seed.txt" 2>&1 ||
    { echo "the normal build did not print: $(tail -5 "$dir/seed.txt")"; exit 1; }
persons="$dir/common/Kairoscope Shared/pKairoscope.mdb"
python3 - "$persons" <<'BORN'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
changed = db.execute("UPDATE Data SET Geburtsdatum = '1950-01-31 00:00:00' WHERE ID = 3").rowcount
db.commit()
sys.exit(0 if changed == 1 else "no person 3")
BORN
[ $? = 0 ] || exit 1

failed=0
for build in release checked; do
    program=$release
    [ "$build" = checked ] && program=$checked
    KAIROSCOPE_CONFIG="$dir/$build.ini" "$program" /pt 3 "$dir/$build.pdf" >"$dir/$build.out" 2>&1
    status=$?
    if [ "$status" != 0 ]; then
        echo "$build: /pt ended with status $status"; tail -20 "$dir/$build.out"; failed=1
    elif grep -q "^\[[^]]*\] \|ERROR: AddressSanitizer\|runtime error:" "$dir/$build.out"; then
        echo "$build: /pt showed a message or a sanitizer report:"; tail -20 "$dir/$build.out"; failed=1
    fi
    pdftotext -layout "$dir/$build.pdf" "$dir/$build.txt" 2>/dev/null || { echo "$build: no PDF"; failed=1; }
done
[ "$failed" = 0 ] || exit 1
if ! grep -q "31\.01\.1950" "$dir/release.txt"; then
    echo "the normal build's chart lacks the birth date 31.01.1950"; exit 1
fi
if ! diff -q "$dir/release.txt" "$dir/checked.txt" >/dev/null; then
    echo "the two builds print different texts:"
    diff "$dir/release.txt" "$dir/checked.txt" | head -20
    exit 1
fi
echo "a chart of a person born on the 31st prints alike in both builds"
