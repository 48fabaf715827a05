#!/usr/bin/env bash
# Builds Amberdoor and a bare Qt window in release mode and measures both on
# a virtual X server: time and processor time to the first painted frame,
# peak memory and idle processor time.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target amberdoor bare_window -j"$(nproc)"
# Under a session bus of its own, as on a desktop. Without one, each start
# has the D-Bus library launch a helper to look for a bus: some 9 ms more for
# both programs, which hides what they themselves cost.
xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
  /usr/bin/python3 bench/bench.py build-bench/amberdoor build-bench/bench/bare_window "$@"
