#!/usr/bin/env bash
# Installs what is missing, builds Amberdoor with its tests and runs them all.
#   ./test.sh             the normal build, in build-tests/
#   ./test.sh --sanitize  the same tests built with AddressSanitizer and
#                         UndefinedBehaviorSanitizer, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"

# Both builds keep line tables (-g1) rather than full debug information:
# enough for file and line in every backtrace and sanitizer report, and
# quicker to compile and link. They build with Ninja, link with gold, and
# compile each library's files as one (a unity build), which saves the
# Qt headers being read again for every file: a round of the build takes
# about a fifth less time.
build_dir=build-tests
cmake_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
               "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# The packaging checks judge what is installed, which the sanitizers do not
# change: they run in the normal round only.
ctest_options=()
if [[ "${1:-}" == "--sanitize" ]]; then
  build_dir=build-sanitize
  cmake_options=(-DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DAMBERDOOR_SANITIZE=ON
                 "-DCMAKE_CXX_FLAGS_DEBUG=-g1")
  ctest_options=(-LE packaging)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

cmake_options+=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold)
# A build folder made before with another generator keeps it.
if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  cmake_options+=(-G Ninja)
fi

./scripts/install-deps.sh --test
cmake -S . -B "$build_dir" "${cmake_options[@]}" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"

# The tests get a temporary folder and a runtime folder of their own, and
# must leave the temporary folder as empty as they found it.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/amberdoor-tests.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/tmp" "$scratch/runtime"

# The end-to-end checks spend most of their time waiting for windows to
# appear, so one check more than there are cores keeps the cores busy. Under
# the sanitizers every check needs its core.
jobs=$(nproc)
if [[ "$build_dir" == build-tests ]]; then
  jobs=$((jobs + 1))
fi

cd "$build_dir"
TMPDIR="$scratch/tmp" XDG_RUNTIME_DIR="$scratch/runtime" \
  ctest --output-on-failure -j"$jobs" "${ctest_options[@]}"

left=$(find "$scratch/tmp" -mindepth 1 -maxdepth 1)
if [[ -n "$left" ]]; then
  echo "The tests left these in the temporary folder:" >&2
  echo "$left" >&2
  exit 1
fi
