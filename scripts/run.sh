#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on its bundled data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh Kairoscope40
echo "==> Starting Kairoscope40"
exec build/app/Kairoscope40 "$@"
