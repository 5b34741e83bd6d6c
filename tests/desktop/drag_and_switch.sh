#!/usr/bin/env bash
# The faces without a title bar under a window manager: a quick click on the
# background moves nothing, a drag moves the face, and a switch after it opens
# the next face where the dragged one stood. drag_and_switch.sh PROGRAM, the
# clock that opens the face named in MARLIX_START_FACE.
# Exits 77 (skipped) when Xvfb, openbox or the X tools are not installed.
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
require_tools Xvfb openbox xdotool xprop xwininfo


start_xvfb 1920x1080x24
start_window_manager

# Settles: the window manager and the program have handled what was sent.
settle() { sleep 0.4; }

# Fails unless the frames $2 and $3 ("X Y W H") are centred within $4 pixels
# of each other: $1 names the check.
same_centre() {
  local what=$1 ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$2"
  read -r bx by bw bh <<<"$3"
  local dx=$(((ax + aw / 2) - (bx + bw / 2))) dy=$(((ay + ah / 2) - (by + bh / 2)))
  if [ "${dx#-}" -gt "$4" ] || [ "${dy#-}" -gt "$4" ]; then
    echo "FAIL $what: centred at an offset of $dx,$dy from ($2) to ($3)"
    exit 1
  fi
}

# Press at $1 $2, travel by $3 $4 in twenty steps, release.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  local i
  for i in $(seq 20); do
    xdotool mousemove "$(($1 + $3 * i / 20))" "$(($2 + $4 * i / 20))"
    sleep 0.01
  done
  xdotool mouseup 1
  settle
}

check_face() {
  local face=$1 caption=$2 dx=$3 dy=$4
  MARLIX_START_FACE=$face QT_QPA_PLATFORM=xcb "$program" >"$work/out.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  local id
  id=$(window_of "$pid" "$caption")
  settle
  local X Y WIDTH HEIGHT
  read -r X Y WIDTH HEIGHT < <(client_of "$id")
  local before
  before="$X $Y"
  # A corner of the client area that no control covers.
  local px=$((X + 4)) py=$((Y + HEIGHT - 4))

  # A quick click: pressed and released with no time between.
  xdotool mousemove "$px" "$py" mousedown 1 mouseup 1
  settle
  xdotool mousemove $((px + 300)) $((py - 200))
  settle
  read -r X Y WIDTH HEIGHT < <(client_of "$id")
  [ "$X $Y" = "$before" ] || { echo "FAIL $face: a quick click left it moving: $before -> $X $Y"; exit 1; }

  # A slow click stays a click too.
  xdotool mousemove "$px" "$py" mousedown 1 sleep 0.1 mouseup 1
  settle
  xdotool mousemove $((px - 100)) $((py - 100))
  settle
  read -r X Y WIDTH HEIGHT < <(client_of "$id")
  [ "$X $Y" = "$before" ] || { echo "FAIL $face: a slow click moved it: $before -> $X $Y"; exit 1; }

  # A drag moves it with the pointer.
  drag "$px" "$py" "$dx" "$dy"
  local bx=$X by=$Y
  read -r X Y WIDTH HEIGHT < <(client_of "$id")
  local mx=$((X - bx)) my=$((Y - by))
  if [ $((mx - dx)) -lt -30 ] || [ $((mx - dx)) -gt 30 ] || [ $((my - dy)) -lt -30 ] || [ $((my - dy)) -gt 30 ]; then
    echo "FAIL $face: a drag by $dx,$dy moved it by $mx,$my"
    exit 1
  fi
  local dragged
  dragged=$(frame_of "$id")

  # Closed by the window manager's Alt+F4, the face switches to the Large
  # clock, which opens where the face stood.
  xdotool windowfocus --sync "$id" key alt+F4
  local large
  large=$(window_of "$pid" "$large_clock_title" "$id")
  settle
  same_centre "$face -> Large clock" "$dragged" "$(frame_of "$large")" 30

  # The Large clock dragged by its title bar, then Size/Style, Medium: the
  # Medium clock opens where the Large clock stood.
  if [ "$face" = frmClockSml ]; then
    read -r X Y WIDTH HEIGHT < <(client_of "$large")
    drag $((X + 100)) $((Y - 8)) 250 -60
    local moved
    moved=$(frame_of "$large")
    xdotool windowfocus --sync "$large" key alt+s
    sleep 0.3
    # Opened from the keyboard, the menu has its first entry, "&Medium",
    # picked ("S&mall" shares its key).
    xdotool key Return
    local medium
    medium=$(window_of "$pid" "$large_clock_title" "$large")
    settle
    same_centre "Large clock -> Medium clock" "$moved" "$(frame_of "$medium")" 30
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "ok $face"
}

check_face frmClockSml "   Kestrin Darudorazer Clock" -400 150
check_face frmClockMed "   Kestrin Darudorazer Clock" 400 300
check_face frmKBClock "  KeyBoard Clock" -300 -200
