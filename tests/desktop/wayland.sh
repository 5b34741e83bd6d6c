#!/usr/bin/env bash
# The program on a Wayland compositor of its own (Weston, headless, drawing
# with pixman): the Large clock opens and the compositor shows it as the
# program draws it, MARLIX_START_FACE=frmClockMed moves on to the Medium clock
# through the Large clock's own switch, and nothing is written to stderr.
# What the compositor shows is read back with weston-screenshooter and
# compared with the scenario runner's picture of the same face, replayed from
# the program's start time to the moment of the screenshot.
# Usage: wayland.sh PROGRAM CLOCK_SCENARIO IMAGE_SEARCH, PROGRAM the clock that
# opens the face named in MARLIX_START_FACE (marlix-clock-start-face).
# Exits 77 (skipped) when Weston is not installed.
set -euo pipefail
program=$1 scenario=$2 image_search=$3
source "$(dirname "$0")/session.sh"
require_tools weston weston-screenshooter

runtime=$work/runtime
mkdir -m 0700 "$runtime" "$work/shots"
export XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY=marlix-test-$$
unset DISPLAY

# --debug lets any client take screenshots.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
  --socket="$WAYLAND_DISPLAY" --debug --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$runtime/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
if [ ! -S "$runtime/$WAYLAND_DISPLAY" ]; then
  echo "FAIL: weston did not start:"
  cat "$work/weston.log"
  exit 1
fi

now() { date +'%Y-%m-%d %H:%M:%S.%3N'; }

# Prints the path of a fresh screenshot of the whole output.
screenshot() {
  rm -f "$work"/shots/*.png
  (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
  ls "$work"/shots/*.png
}

# How much of the picture $1 the screenshot $2 repeats, in per cent.
shown_percent() {
  local left top equal total
  read -r left top equal total < <("$image_search" "$2" "$1")
  echo $((100 * equal / total))
}

# Waits until the compositor shows WINDOW as the scenario runner draws it,
# given the program's start time and the scenario lines before `advance`.
# Leaves the last screenshot in $work/last.png.
expect_shown() {
  local window=$1 started=$2 steps=$3 shot at percent=0
  for _ in $(seq 40); do
    sleep 0.25
    shot=$(screenshot) || continue
    at=$(now)
    cp "$shot" "$work/last.png"
    printf 'clock %s\nstart\n%s\nadvance %s\npng %s %s\n' "$started" "$steps" "${at#* }" "$window" \
      "$work/$window.png" | QT_QPA_PLATFORM=offscreen "$scenario" >/dev/null
    percent=$(shown_percent "$work/$window.png" "$work/last.png")
    # A second that changes between the screenshot and the reading moves a dot or two.
    [ "$percent" -ge 97 ] && { echo "$window shown ($percent% of its pixels)"; return 0; }
  done
  echo "FAIL: the compositor does not show $window: at best $percent% of its pixels"
  cp "$work/last.png" "${TMPDIR:-/tmp}/marlix-wayland-$window.png" && \
    echo "last screenshot: ${TMPDIR:-/tmp}/marlix-wayland-$window.png"
  return 1
}

# Starts the program with the given environment; sets started and pid.
launch() {
  started=$(now)
  env QT_QPA_PLATFORM=wayland "$@" "$program" >"$work/out.log" 2>"$work/err.log" &
  pid=$!
  pids+=("$pid")
}

finish() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  if [ -s "$work/err.log" ]; then
    echo "FAIL: the program wrote to stderr:"
    cat "$work/err.log"
    exit 1
  fi
}

launch MARLIX_START_FACE=
expect_shown frmClockLrg "$started" ""
cp "$work/frmClockLrg.png" "$work/large.png"
finish

launch MARLIX_START_FACE=frmClockMed
expect_shown frmClockMed "$started" "click frmClockLrg mnuMedium"
# The switch closed the Large clock.
percent=$(shown_percent "$work/large.png" "$work/last.png")
if [ "$percent" -ge 50 ]; then
  echo "FAIL: the Large clock is still shown beside the Medium clock ($percent% of its pixels)"
  exit 1
fi
finish
echo "wayland: ok"
