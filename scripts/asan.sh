#!/usr/bin/env bash
# Builds the two programs under the address and undefined-behaviour sanitizers in
# build-asan/ and runs every way they end (tests/app_gui/exit_paths.sh) on the data the
# normal build made in build/data-files, and the settings store's tests, whose headless
# use of the toolkit's base library is checked for objects taken for a type they are not.
# Fails on a wrong status or any sanitizer report. Only these three programs are built (no
# other tests, no data), so it costs about one build of the program.
#   bash scripts/asan.sh
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
bash scripts/build.sh kz_initial_databases kz_places_db kz_glyphwerk_font kz_tutorial_pages \
  kz_html_pictures_data
if [ ! -f build-asan/build.ninja ]; then
  echo "==> Configuring the sanitizer build in build-asan/"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKZ_ASAN=ON \
    -DKZ_BUILD_BENCH=OFF
fi
echo "==> Building Kairoscope40, KzUpdate and the settings tests under the sanitizers with $JOBS jobs"
cmake --build build-asan -j "$JOBS" --target Kairoscope40 KzUpdate kz_platform_tests
echo "==> The settings store without a window application"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=0 \
  build-asan/tests/platform/kz_platform_tests --gtest_filter='CSettingsStore*'
echo "==> Running every exit path under the sanitizers"
KAIROSCOPE_DATA_DIR="$PWD/build/data-files" \
  bash tests/with_xvfb.sh 1280x1024x24 \
  bash tests/app_gui/exit_paths.sh "$PWD/build-asan/exitpaths" \
  "$PWD/build-asan/app/Kairoscope40" "$PWD/build-asan/updater/KzUpdate"
