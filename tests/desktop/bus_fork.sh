#!/usr/bin/env bash
# With no session bus address, the bus library starts a bus by forking a
# helper, and the forked copy must find no lock held by another thread: the
# fork comes before the program starts any thread of its own beside the bus
# connection's. bus_fork.sh PROGRAM.
# Exits 77 (skipped) when Xvfb, strace or the X tools are not installed.
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
require_tools Xvfb xwininfo strace

start_xvfb

# No address and no bus in the runtime folder: the bus library's search ends
# in starting one.
mkdir -m 700 "$work/runtime"
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  strace -ff -b execve -ttt -e trace=clone,clone3,fork,vfork -o "$work/trace" "$program" >"$work/out.log" 2>&1 &
tracer=$!
pids+=("$tracer")

mapped=0
for _ in $(seq 300); do
  if xwininfo -root -children 2>/dev/null | grep -qF "\"$large_clock_title\""; then mapped=1; break; fi
  sleep 0.1
done
program_pid=$(pgrep -P "$tracer" | head -n1 || true)
[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
wait "$tracer" 2>/dev/null || true
if [ "$mapped" -ne 1 ]; then
  echo "FAIL: no Large clock window within 30 s; the program wrote:"
  cat "$work/out.log"
  exit 1
fi

# Every thread's calls, by time: "TIME thread" for a new thread, "TIME fork"
# for a new process.
cat "$work"/trace.* | awk '
  / = [0-9]+$/ && /(clone|clone3|fork|vfork)\(/ { print $1, (/CLONE_THREAD/ ? "thread" : "fork") }
' | sort -n >"$work/events"
fork_at=$(awk '$2 == "fork" { print $1; exit }' "$work/events")
if [ -z "$fork_at" ]; then
  echo "FAIL: the bus library did not fork; nothing was checked"
  exit 1
fi
before=$(awk -v at="$fork_at" '$2 == "thread" && $1 < at' "$work/events" | wc -l)
# The bus thread and the toolkit's own bus connection thread.
if [ "$before" -gt 2 ]; then
  echo "FAIL: $before threads were started before the bus library forked (at most 2 expected):"
  cat "$work/events"
  exit 1
fi
echo "bus fork: ok ($before threads beside the main one when the bus library forked)"
