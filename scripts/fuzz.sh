#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz/ and runs each for the given number of seconds (default 60), starting
# from the seeds in fuzz/seeds/<target>/. Findings are left as crash-* files in
# build-fuzz/findings/<target>/; the script fails when any target finds one.
#   bash scripts/fuzz.sh [seconds] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
shift || true
bash scripts/deps.sh --fuzz
JOBS=${JOBS:-$(nproc)}
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKZ_FUZZ=ON -DKZ_BUILD_TESTS=OFF -DKZ_BUILD_BENCH=OFF
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(aaf zone_text angle_text rtf text_encoding bmp stored_date print_settings journal)
fi
cmake --build build-fuzz -j "$JOBS" --target "${targets[@]/#/kz_fuzz_}"
failed=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  findings=build-fuzz/findings/$t
  mkdir -p "$corpus" "$findings"
  echo "==> Fuzzing $t for ${SECONDS_EACH}s"
  if ! UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "build-fuzz/fuzz/kz_fuzz_$t" -max_total_time="$SECONDS_EACH" -max_len=4096 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "fuzz/seeds/$t"; then
    echo "==> $t found a fault: see $findings"
    failed=1
  fi
done
exit $failed
