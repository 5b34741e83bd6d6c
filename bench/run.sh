#!/usr/bin/env bash
# The timing and performance benchmark, in one command:
#
#   bench/run.sh [--quick | --full] [--out DIR] [--readme] [measure.py options]
#
# Builds the program and the benchmark's helpers in Release outside the source
# tree, then runs Marlix Clock's faces beside the peer clocks, each client on an
# Xvfb and a session bus of its own, and writes results.md and results.json
# (and every log) into DIR, by default a new directory under /tmp/marlix-bench.
# --quick (the default) takes about 20 minutes, --full about 70. --readme also
# rewrites the benchmark table in docs/benchmark.md from this run. Needs bench/setup.sh
# first.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${MARLIX_BENCH_BUILD:-${XDG_CACHE_HOME:-$HOME/.cache}/marlix-bench/build}"
out="${MARLIX_BENCH_OUT:-/tmp/marlix-bench}/$(date +%Y%m%d-%H%M%S)"
args=()
while (($#)); do
    case $1 in
        --quick) args+=(--mode quick) ;;
        --full) args+=(--mode full) ;;
        --out) out=$2; shift ;;
        --readme) args+=(--readme "$root/docs/benchmark.md") ;;
        *) args+=("$1") ;;
    esac
    shift
done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMARLIX_TESTS=OFF -DMARLIX_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target marlix-clock marlix-clock-start-face minimal-qt-clock map-wait damage-watch >/dev/null

exec python3 "$here/measure.py" --bin-dir "$build/bin" --out "$out" "${args[@]}"
