#!/usr/bin/env bash
# Installs what is missing, builds Amberdoor and starts it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target amberdoor -j"$(nproc)"
exec ./build/amberdoor "$@"
