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
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  exec 3>&-
  export DISPLAY=":$(head -n1 "$work/display")"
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

end_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap end_session EXIT
