#!/usr/bin/env bash
# Walks the clock's windows as a screen reader sees them: starts the program
# under Xvfb and openbox on a private D-Bus session with the accessibility bus,
# and prints the accessible tree (role, name, description, label relations) of
# the Large clock, the About window (opened by Alt+A), the Stop Watch after a
# start and a stop pressed through the accessibility actions, the Number
# Systems and Parameter faces, and the Simple Military face with the Set Timer
# dialog opened by Enter on its time box.
#
#   tools/screen-reader-walk.sh [BUILD_DIR] [DISPLAY]     (defaults: build :12)
#
# Needs the Debian packages xvfb, openbox, xdotool, dbus, at-spi2-core and
# python3-pyatspi; the tests do not, so tools/install-deps.sh leaves them out.
set -euo pipefail

build=${1:-build}
display=${2:-:12}
program=$(realpath "$build/bin/marlix-clock-start-face")

if [[ "${SCREEN_READER_WALK_INSIDE:-}" != 1 ]]; then
    SCREEN_READER_WALK_INSIDE=1 exec dbus-run-session -- "$0" "$build" "$display"
fi

export DISPLAY=$display
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
openbox >/dev/null 2>&1 &
openbox=$!
trap 'kill $openbox $xvfb 2>/dev/null || true' EXIT
sleep 1

walker=$(mktemp --suffix=.py)
trap 'rm -f "$walker"; kill $openbox $xvfb 2>/dev/null || true' EXIT
cat >"$walker" <<'PY'
import sys, time
import pyatspi

pid = int(sys.argv[1])
press = sys.argv[2:]  # window name / button name pairs to press first

def application():
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    sys.exit("the clock never showed up on the accessibility bus")

def find(node, role, name):
    if node.getRoleName() == role and node.name == name:
        return node
    for child in node:
        found = find(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None

def relations(node):
    out = []
    for relation in node.getRelationSet():
        kind = relation.getRelationType().value_nick
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        out.append("%s %s" % (kind, ", ".join("%s %r" % (t.getRoleName(), t.name) for t in targets)))
    return out

def dump(node, depth):
    line = "  " * depth + "%s %r" % (node.getRoleName(), node.name)
    if node.description:
        line += " description=%r" % node.description
    if node.getRoleName() == "text":
        line += " text=%r" % node.queryText().getText(0, -1)
    for relation in relations(node):
        line += " [%s]" % relation
    print(line)
    if node.getRoleName() == "menu bar":  # the entries, not every item below them
        print("  " * (depth + 1) + ", ".join(repr(item.name) for item in node))
        return
    for child in node:
        if child is not None:
            dump(child, depth + 1)

app = application()
for window, button in zip(press[::2], press[1::2]):
    frame = next(w for w in app if w is not None and w.name == window)
    find(frame, "push button", button).queryAction().doAction(0)
    time.sleep(1.2)
for window in app:
    if window is not None:
        dump(window, 0)
PY

walk() {  # walk FACE [keys] [window button]...
    local face=$1 keys=$2
    shift 2
    echo "=== ${face:-Large clock}${keys:+ + keys $keys}"
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 MARLIX_START_FACE=$face "$program" >/dev/null 2>&1 &
    local clock=$!
    sleep 2
    if [[ -n "$keys" ]]; then
        xdotool key --clearmodifiers "$keys"
        sleep 1
    fi
    /usr/bin/python3 "$walker" "$clock" "$@" || true
    kill "$clock" 2>/dev/null || true
    wait "$clock" 2>/dev/null || true
}

walk "" ""
walk "" alt+a
walk frmStopWatch "" "Stop Watch" "Start Now" "Stop Watch" "Stop Now"
walk frmNumSysTime ""
walk frmParameter ""
walk frmSimpleClock Return
