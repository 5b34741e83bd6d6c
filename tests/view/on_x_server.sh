#!/usr/bin/env bash
# Runs a test program on an X server of its own, large enough for every window
# at twice the size: on_x_server.sh PROGRAM [ARGS...].
# Exits 77 (skipped) when Xvfb is not installed.
set -euo pipefail
source "$(dirname "$0")/../desktop/session.sh"
require_tools Xvfb
start_xvfb 3200x2400x24
status=0
# In a sanitizer build: the X keyboard library hands strndup a buffer without
# a final NUL, which strict string checks take for an overflow.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
