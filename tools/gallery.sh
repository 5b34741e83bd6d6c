#!/usr/bin/env bash
# Renders the README's gallery with the scenario runner: every face at a
# telling time of day, the About window, Set Timer and the e-mail window, into
# docs/gallery/. Usage: tools/gallery.sh [BUILD_DIR] (default build; builds
# the runner there if needed).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runner="$build/bin/clock-scenario"
if [ ! -x "$runner" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)" --target clock-scenario
fi
out=docs/gallery
mkdir -p "$out"

# picture  time of day  Large clock menu entry (none: the Large clock itself)  window to draw  extra lines
shots=(
  "large-clock|10:08:37|-|frmClockLrg|"
  "medium-clock|16:42:15|mnuMedium|frmClockMed|"
  "small-clock|07:25:50|mnuSmall|frmClockSml|"
  "binary-clock|21:37:45|mnuBinary|frmBinary|"
  "number-systems|14:59:30|mnuNumSys|frmNumSysTime|"
  "grid-clock|18:44:27|mnuGridClock|frmGridClock|"
  "keyboard-clock|09:41:12|mnuKBClock|frmKBClock|"
  "color-clock|12:20:40|mnuColor|frmColor|"
  "small-color-clock|05:33:18|mnuSmallColor|frmSmallColor|"
  "simple-military|13:05:03|mnuSimple|frmSimpleClock|"
  "parameter|23:47:38|mnuParameter|frmParameter|"
  "big-numbers|20:58:09|mnuBigNumbers|frmBigNumbers|"
  "stop-watch|15:06:10|mnuStopWatch|frmStopWatch|click frmStopWatch cmdStart;advance +4513;click frmStopWatch cmdStop"
  "set-timer|07:29:55|mnuSimple|frmSetTime|dblclick frmSimpleClock txtTime;type frmSetTime txtSetTime 0730"
  "about|10:00:00|-|frmAbout|click frmClockLrg mnuAbout"
  "email|10:00:00|-|frmEMail|click frmClockLrg mnuContact"
)

for shot in "${shots[@]}"; do
  IFS='|' read -r name time entry window extra <<<"$shot"
  {
    echo "clock 2026-12-16 $time.500"
    echo "locale en_US"
    echo "start"
    [ "$entry" = "-" ] || echo "click frmClockLrg $entry"
    echo "advance +1"
    [ -z "$extra" ] || tr ';' '\n' <<<"$extra"
    echo "png $window $out/$name.png"
  } | QT_QPA_PLATFORM=offscreen "$runner" >/dev/null
  echo "$out/$name.png"
done
