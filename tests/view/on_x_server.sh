#!/usr/bin/env bash
# Runs a test program on an X server of its own, large enough for every window
# at twice the size: on_x_server.sh PROGRAM [ARGS...].
# Exits 77 (skipped) when Xvfb is not installed.
set -euo pipefail
source "$(dirname "$0")/../desktop/session.sh"
require_tools Xvfb
start_xvfb 3200x2400x24
QT_QPA_PLATFORM=xcb "$@"
