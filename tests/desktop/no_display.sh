#!/usr/bin/env bash
# Without a display to open, the program says so in one line and exits with
# status 1: no_display.sh PROGRAM.
set -uo pipefail
program=$1
fail=0

check() {  # description, then the environment changes for env(1)
  local what=$1 err status
  shift
  err=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" timeout 20 "$program" 2>&1 >/dev/null)
  status=$?
  local lines
  lines=$(printf '%s\n' "$err" | grep -c .)
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "no display could be opened" <<<"$err"; then
    echo "FAIL ($what): status $status, stderr:"
    printf '%s\n' "$err"
    fail=1
  fi
}

check "DISPLAY unset" -u DISPLAY
check "DISPLAY unreachable" DISPLAY=:987
check "Wayland without a compositor" -u DISPLAY WAYLAND_DISPLAY=marlix-none QT_QPA_PLATFORM=wayland

[ "$fail" -eq 0 ] && echo "no display: ok"
exit "$fail"
