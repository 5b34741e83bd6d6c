#!/usr/bin/env bash
# Fuzzes the scenario runner with libFuzzer for ten minutes (or SECONDS):
# builds it with clang, the fuzzer's coverage and the sanitizers in
# build-fuzz, and starts from the seed scenarios in tools/fuzz/seeds.
# Findings land in build-fuzz/findings. Usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
tools/install-deps.sh test
# The fuzzer needs clang and its runtime, which the ordinary build does not.
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q "ok installed"; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang libclang-rt-dev >/dev/null
fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLIX_TESTS=ON -DMARLIX_SANITIZE=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build build-fuzz --target scenario-fuzz -j"${JOBS:-2}"
mkdir -p build-fuzz/corpus build-fuzz/findings
cp -n tools/fuzz/seeds/* build-fuzz/corpus/
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
# Inputs up to 128 KiB from the first run on (no slow growth of the length
# limit), so lines tens of thousands of characters long are tried at once.
QT_QPA_PLATFORM=offscreen build-fuzz/bin/scenario-fuzz build-fuzz/corpus \
  -max_total_time="$seconds" -max_len=131072 -len_control=0 -timeout=10 -rss_limit_mb=4096 \
  -dict=tools/fuzz/scenario.dict -artifact_prefix=build-fuzz/findings/ -print_final_stats=1
