#!/usr/bin/env bash
# The README's uninstall (cmake -P BUILD/cmake_uninstall.cmake) removes every
# file the install put in place and every folder it made, and nothing else:
# a folder that was there before stays, empty or not, and so does what others
# put in it; installing twice before uninstalling changes nothing of that.
# Usage: uninstall.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

for installs in 1 2; do
  prefix=$work/$installs/usr
  # Before the install: a folder with another program's file in it, and an
  # empty one, both where the install puts files.
  mkdir -p "$prefix/share/applications" "$prefix/share/man/man1"
  echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"
  (cd "$prefix" && find . | sort) >"$work/before"
  for _ in $(seq "$installs"); do cmake --install "$build" --prefix "$prefix" >/dev/null; done
  [ -x "$prefix/bin/marlix-clock" ] || { echo "FAIL: the install did not put the program in place"; exit 1; }
  cmake -P "$build/cmake_uninstall.cmake" >"$work/uninstall.log"
  (cd "$prefix" && find . | sort) >"$work/after"
  if ! diff -u "$work/before" "$work/after" >"$work/diff"; then
    echo "FAIL: after $installs install(s) and the uninstall, the prefix is not as before:"
    cat "$work/diff"
    failed=1
  fi
done
[ $failed -eq 0 ] && echo "uninstall removes what the install made, and only that"
exit $failed
