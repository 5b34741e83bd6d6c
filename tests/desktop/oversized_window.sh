#!/usr/bin/env bash
# Windows larger than the screen under a window manager: the Large clock at
# scale 2 on a 1024x768 screen opens with its frame's top-left at the top-left
# of the screen's work area, title bar and menu bar in sight; the Medium clock
# that a switch opens from it, too tall but not too wide, with its top at the
# work area's top and wholly inside it across. oversized_window.sh PROGRAM.
# Exits 77 (skipped) when Xvfb, openbox or the X tools are not installed.
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
require_tools Xvfb openbox xdotool xprop xwininfo


start_xvfb 1024x768x24
start_window_manager

# The work area, as the window manager tells it.
read -r area_x area_y area_w _ < <(xprop -root -notype _NET_WORKAREA | sed -n 's/.* = //p' | tr -d ' ' | tr , ' ')

QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb "$program" >"$work/out.log" 2>&1 &
pid=$!
pids+=("$pid")
large=$(window_of "$pid" "$large_clock_title")
sleep 0.5
read -r corner_x corner_y _ < <(frame_of "$large")
corner="$corner_x $corner_y"
[ "$corner" = "$area_x $area_y" ] || { echo "FAIL the Large clock's frame starts at $corner, not $area_x $area_y"; exit 1; }
echo "ok Large clock at $corner"

# Size/Style, then its first entry, Medium.
xdotool windowfocus --sync "$large" key alt+s
sleep 0.3
xdotool key Return
medium=$(window_of "$pid" "$large_clock_title" "$large")
sleep 0.5
read -r x y w _ < <(client_of "$medium")
if [ "$y" != "$area_y" ] || [ "$x" -lt "$area_x" ] || [ $((x + w)) -gt $((area_x + area_w)) ]; then
  echo "FAIL the Medium clock, frameless, stands at $x $y, $w wide, outside the work area's top or sides"
  exit 1
fi
echo "ok Medium clock at $x $y"
