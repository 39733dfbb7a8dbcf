#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests (windows under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
bash scripts/build.sh
echo "==> Running the tests"
cd build
ctest --output-on-failure -j "${JOBS:-$(nproc)}"
