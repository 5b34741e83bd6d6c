#!/usr/bin/env bash
# Builds Marlix Clock and starts it, in build-run/ (the tests build in build/
# with other options, so the two do not reconfigure each other's folder).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh run
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLIX_TESTS=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target marlix-clock
exec build-run/bin/marlix-clock
