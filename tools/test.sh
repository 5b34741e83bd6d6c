#!/usr/bin/env bash
# Builds Marlix Clock with its tests and runs every test. On CI (CI=true)
# warnings are errors and every C++ file must be formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
werror=OFF
if [ "${CI:-}" = "true" ]; then
  werror=ON
  tools/format-check.sh
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLIX_TESTS=ON -DMARLIX_WERROR="$werror" >/dev/null
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
