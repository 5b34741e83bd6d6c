#!/usr/bin/env bash
# The two builds of build_twice.sh made the same packages, byte for byte.
# Where one differs, diffoscope (if installed) or the differing members say
# where. Usage: reproducible.sh FIRST_DIR SECOND_DIR
# Exits 77 (skipped) when the builds made no package.
set -euo pipefail
first=$1 second=$2
shopt -s nullglob
debs=("$first"/*.deb)
if [ ${#debs[@]} -eq 0 ]; then
  echo "SKIPPED: no packages in $first (package.build makes them)"
  exit 77
fi
failed=0
for deb in "${debs[@]}"; do
  name=$(basename "$deb")
  other=$second/$name
  if [ ! -f "$other" ]; then
    echo "FAIL: the second build made no $name"
    failed=1
  elif cmp -s "$deb" "$other"; then
    echo "$name: identical ($(stat -c %s "$deb") bytes, sha256 $(sha256sum <"$deb" | cut -c1-16))"
  else
    echo "FAIL: $name differs between the builds:"
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$deb" "$other" | head -n 80 || true
    else
      cmp "$deb" "$other" || true
    fi
    failed=1
  fi
done
exit $failed
