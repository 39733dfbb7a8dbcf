#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests (windows under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
bash scripts/build.sh
echo "==> Running the tests"
cd build
# An entry without a limit of its own ends after two minutes: a hang shows at once.
ctest --output-on-failure --timeout 120 -j "${JOBS:-$(nproc)}"
