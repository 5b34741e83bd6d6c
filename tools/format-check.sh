#!/usr/bin/env bash
# Checks that every C++ file git tracks is formatted as .clang-format says;
# prints clang-format's complaints and fails if one is not.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (tools/install-deps.sh test installs it)" >&2
  exit 1
fi
files() { git ls-files -z '*.cpp' '*.h' '*.cpp.in'; }
if ! files | xargs -0 clang-format --dry-run --Werror; then
  echo "Not formatted; fix with: git ls-files -z '*.cpp' '*.h' '*.cpp.in' | xargs -0 clang-format -i" >&2
  exit 1
fi
