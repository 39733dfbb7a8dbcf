#!/usr/bin/env bash
# Builds the two programs under the address and undefined-behaviour sanitizers in
# build-asan/ and runs every way they end (tests/app_gui/exit_paths.sh) on the data the
# normal build made in build/data-files, and the settings store's tests, whose headless
# use of the toolkit's base library is checked for objects taken for a type they are not.
# Unoptimised, a function that two libraries define alike is called for both: the month
# lengths are checked across the libraries, no global symbol may be defined twice in them,
# and a chart of a person born on a 31st must print as the normal build prints it.
# Fails on a wrong status, any sanitizer report or any difference. Besides the two programs
# only two test programs are built (no data), so it costs about one build of the program.
#   bash scripts/asan.sh
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
# Each run under the sanitizers ends within its bound (a hang fails the script, as an
# entry of the test suite fails after two minutes): the programs run several times slower
# unoptimised and checked.
bounded() { timeout --kill-after=10 "$@"; }
bash scripts/build.sh kz_initial_databases kz_places_db kz_glyphwerk_font kz_tutorial_pages \
  kz_html_pictures_data Kairoscope40
if [ ! -f build-asan/build.ninja ]; then
  echo "==> Configuring the sanitizer build in build-asan/"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKZ_ASAN=ON \
    -DKZ_BUILD_BENCH=OFF
fi
echo "==> Building Kairoscope40, KzUpdate, the settings and month tests under the sanitizers with $JOBS jobs"
cmake --build build-asan -j "$JOBS" --target Kairoscope40 KzUpdate kz_platform_tests kz_panes_tests
echo "==> One definition of each global function and variable in the unoptimised libraries"
python3 scripts/check_one_definition.py build-asan
echo "==> The month lengths of every library in one unoptimised program"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=0 \
  bounded 300 build-asan/tests/panes/kz_panes_tests --gtest_filter='Months/MonthLengths*'
echo "==> The settings store without a window application"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=0 \
  bounded 300 build-asan/tests/platform/kz_platform_tests --gtest_filter='CSettingsStore*'
echo "==> Running every exit path under the sanitizers"
KAIROSCOPE_DATA_DIR="$PWD/build/data-files" \
  bounded 900 bash tests/with_xvfb.sh 1280x1024x24 \
  bash tests/app_gui/exit_paths.sh "$PWD/build-asan/exitpaths" \
  "$PWD/build-asan/app/Kairoscope40" "$PWD/build-asan/updater/KzUpdate"
echo "==> A chart of a person born on the 31st, printed alike by both builds"
KAIROSCOPE_DATA_DIR="$PWD/build/data-files" \
  bounded 600 bash tests/with_xvfb.sh 1280x1024x24 \
  bash tests/app_gui/print_matches_release.sh "$PWD/build-asan/printed31" \
  "$PWD/build-asan/app/Kairoscope40" "$PWD/build/app/Kairoscope40"
