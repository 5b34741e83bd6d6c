#!/usr/bin/env bash
# Builds Marlix Clock and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLIX_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target marlix-clock
exec build/bin/marlix-clock
