# Shared by the desktop tests that start the program on a display server of
# their own: sourced, not run.

# Skips the test (exit 77) unless every named tool is installed.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (tools/install-deps.sh test installs it)"
      exit 77
    fi
  done
}

# The Large clock's window title, as the program writes it.
large_clock_title="   Kestrin Darudorazer Clock"

# Starts an X server of its own on a display it picks itself, and exports
# DISPLAY for it: start_xvfb [WIDTHxHEIGHTxDEPTH], by default 1024x768x24.
# In a sanitizer build the X keyboard library hands strndup a buffer without
# a final NUL, which strict string checks take for an overflow: programs on
# this server run without them.
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  exec 3>&-
  export DISPLAY=":$(head -n1 "$work/display")"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
}

# A scratch folder in $work, and the processes in $pids, go when the test ends.
work=$(mktemp -d)
pids=()
# Starts openbox on the X server, where it is installed, and waits until it
# manages windows: a client that maps its window before the window manager
# has taken over may be left unmapped by its start.
start_window_manager() {
  command -v openbox >/dev/null || return 0
  openbox >"$work/wm.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  echo "openbox did not take over the display" >&2
  return 1
}

# The frame of window $1 as "X Y WIDTH HEIGHT", the window manager's border
# and title bar included.
frame_of() {
  local X Y WIDTH HEIGHT extents l r t b
  read -r X Y WIDTH HEIGHT < <(client_of "$1")
  extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
  echo "$((X - l)) $((Y - t)) $((WIDTH + l + r)) $((HEIGHT + t + b))"
}

# The client area of window $1 as "X Y WIDTH HEIGHT" on the root window.
client_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# The visible window of process $1 titled $2, once it is mapped; not the
# window $3 (one of the same title that is closing). Under a window manager.
window_of() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      [ "$id" != "${3:-}" ] || continue
      if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$2" ]; then echo "$id"; return 0; fi
    done
    sleep 0.1
  done
  echo "no window '$2' of process $1" >&2
  return 1
}

end_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap end_session EXIT
