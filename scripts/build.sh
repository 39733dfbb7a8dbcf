#!/usr/bin/env bash
# Configures and builds the project in build/ (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
if [ ! -f build/build.ninja ]; then
  echo "==> Configuring (CMake, Ninja) in build/"
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
echo "==> Building ${*:-all targets} with $JOBS jobs"
cmake --build build -j "$JOBS" ${1:+--target "$@"}
