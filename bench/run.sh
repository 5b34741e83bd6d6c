#!/usr/bin/env bash
# The timing and performance benchmark, in one command:
#
#   bench/run.sh [--duration SECONDS] [--phase-duration SECONDS] [--startup-runs N]
#
# Builds the program and the benchmark's helpers in Release (build-bench),
# then on one Xvfb server runs Marlix Clock on four faces beside xclock,
# xdaliclock and a minimal Qt clock, and writes bench/results.md. Defaults:
# two minutes side by side, two minutes loaded; `--duration 600
# --phase-duration 600` gives the ten-minute runs. Needs bench/setup.sh first.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${MARLIX_BENCH_BUILD:-$root/build-bench}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMARLIX_TESTS=OFF -DMARLIX_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target marlix-clock minimal-qt-clock map-wait >/dev/null

exec python3 "$here/measure.py" --bin-dir "$build/bin" --out "$here/results.md" "$@"
