#!/usr/bin/env bash
# The program's window titles on a real X server are the captions exactly,
# with nothing appended: window_titles.sh PROGRAM, the clock that opens the
# face named in MARLIX_START_FACE (marlix-clock-start-face).
# Exits 77 (skipped) when Xvfb or the X tools are not installed.
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
require_tools Xvfb xwininfo xprop

start_xvfb

# Waits for a top-level window whose WM_NAME is exactly $1; prints its id.
window_named() {
  local wanted=$1 id name
  for _ in $(seq 150); do
    while read -r id; do
      name=$(xprop -id "$id" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([^)]*) = "\(.*\)"$/\1/p')
      if [ "$name" = "$wanted" ]; then echo "$id"; return 0; fi
    done < <(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) ".*/\1/p')
    sleep 0.1
  done
  echo "no window titled '$wanted'; windows:" >&2
  xwininfo -root -children >&2 || true
  return 1
}

check_face() {
  local face=$1 caption=$2
  MARLIX_START_FACE=$face QT_QPA_PLATFORM=xcb "$program" >"$work/out.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  local id
  id=$(window_named "$caption") || { echo "the program wrote:" >&2; cat "$work/out.log" >&2; exit 1; }
  local net
  net=$(xprop -id "$id" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
  [ "$net" = "$caption" ] || { echo "_NET_WM_NAME is '$net', not '$caption'"; exit 1; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

check_face "" "$large_clock_title"
check_face frmSimpleClock "  Simple Military"
echo "window titles: ok"
