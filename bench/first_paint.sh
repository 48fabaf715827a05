#!/usr/bin/env bash
# Counts, with callgrind, the instructions each program given runs up to its
# first painted frame: the count is dumped as the first frame is flushed to
# the window, and the program is then ended. Unlike times, the counts hardly
# change with the machine's load. Run it on a display, as bench/run.sh does:
#   xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
#     bench/first_paint.sh build-bench/amberdoor build-bench/bench/bare_window
set -euo pipefail
for binary in "$@"; do
  scratch=$(mktemp -d)
  XDG_CONFIG_HOME=$scratch/config valgrind --tool=callgrind \
    --dump-before='QBackingStore::flush*' --callgrind-out-file="$scratch/counts.%p" \
    "$binary" >/dev/null 2>"$scratch/log" &
  program=$!
  # The first dump is whole once its totals are written.
  for _ in $(seq 240); do
    grep -qs '^totals:' "$scratch"/counts.*.1 && break
    sleep 0.5
  done
  kill -KILL "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  first=$(compgen -G "$scratch/counts.*.1" || true)
  if [ -z "$first" ]; then
    echo "$binary: no frame was painted" >&2
  else
    echo "$binary: $(awk '/^(summary|totals):/ {print $2; exit}' "$first") instructions to the first paint"
  fi
  rm -rf "$scratch"
done
