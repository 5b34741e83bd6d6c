#!/usr/bin/env bash
# The long soak: a million simulated seconds across every face with the Qt
# view attached, printing resident memory at start, after warm-up and at the
# end. Usage: tools/soak.sh [SECONDS] (default 1000000), after a build in
# BUILD_DIR (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target reliability-view-tests -j"${JOBS:-2}"
# In the sanitizer build (BUILD_DIR=build-asan) the leak checker reports at the end.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tools/sanitize.supp:print_suppressions=0}"
QT_QPA_PLATFORM=offscreen MARLIX_SOAK_TICKS="${1:-1000000}" \
  "$build/bin/reliability-view-tests" --gtest_filter='Soak.*'
