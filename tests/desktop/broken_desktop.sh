#!/usr/bin/env bash
# What a broken desktop or another client does to the program on a real X
# server: standard error a closed pipe leaves it running; the Large clock's
# window destroyed by another client ends it by the exit command; too few
# file descriptors are named as the cause, and Help with few to spare leaves
# it running. broken_desktop.sh PROGRAM.
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
require_tools Xvfb xdotool

start_xvfb
# With a window manager where one is installed: it reparents the windows, as a desktop does.
start_window_manager
export QT_QPA_PLATFORM=xcb
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The id of the Large clock's window of process $1, once it is mapped.
large_clock_of() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --pid "$1" --name "^${large_clock_title}\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to $2 tenths of a second for process $1 to end; sets $status to
# its exit status, or to "running".
status_after() {
  status=running
  for _ in $(seq "$2"); do
    if ! kill -0 "$1" 2>/dev/null; then
      status=0
      wait "$1" || status=$?
      return
    fi
    sleep 0.1
  done
}

# Standard error and output a pipe whose reader has gone; the toolkit's
# messages on the plugins it loads make the program write to it at the
# start and when its first window shows.
QT_LOGGING_RULES="qt.core.plugin.loader.debug=true" "$program" > >(exit 0) 2>&1 &
piped=$!
pids+=("$piped")
large_clock_of "$piped" >/dev/null || fail "with a closed pipe for output, no Large clock window appeared"
sleep 1
status_after "$piped" 1
[ "$status" = running ] || fail "with a closed pipe for output, the program ended with status $status"
kill "$piped" 2>/dev/null || true

# Another client destroys the Large clock's window.
"$program" >"$work/destroyed.log" 2>&1 &
destroyed=$!
pids+=("$destroyed")
if id=$(large_clock_of "$destroyed"); then
  xdotool windowclose "$id"
  status_after "$destroyed" 50
  [ "$status" = 0 ] || { fail "a destroyed Large clock window left the program $status"; cat "$work/destroyed.log"; }
else
  fail "no Large clock window appeared"
fi

# Too few descriptors to start: one line that says so, and status 1.
err=$( (ulimit -n 8; timeout 20 "$program" 2>&1 >/dev/null) || true)
grep -q "too many open files" <<<"$err" || { fail "with ulimit -n 8 the start said:"; printf '%s\n' "$err"; }

# Enough to start but few to spare: Help leaves the program running.
for limit in 16 20; do
  (ulimit -n "$limit"; exec "$program") >"$work/few.log" 2>&1 &
  few=$!
  pids+=("$few")
  if id=$(large_clock_of "$few"); then
    xdotool windowactivate --sync "$id" key alt+h 2>/dev/null || true
    sleep 1.5
    status_after "$few" 1
    [ "$status" = running ] || { fail "with ulimit -n $limit, Help ended the program with status $status"; cat "$work/few.log"; }
  else
    echo "note: with ulimit -n $limit the program did not start here"
  fi
  kill "$few" 2>/dev/null || true
done

[ "$failed" -eq 0 ] && echo "broken desktop: ok"
exit "$failed"
