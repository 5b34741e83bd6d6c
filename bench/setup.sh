#!/usr/bin/env bash
# Installs what the benchmark needs beyond the normal build and test tools:
# an X server without a screen, the peer clocks, a CPU load generator, a
# session bus (and the way to start one without a desktop) and the
# XCB damage library its pixel watcher is built with. Run as root (or with
# sudo) on Debian.
set -euo pipefail

packages=(xvfb x11-apps xdaliclock stress-ng dbus-daemon dbus-x11 pkg-config libxcb1-dev libxcb-damage0-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=""
    [[ $(id -u) -ne 0 ]] && SUDO="sudo"
    $SUDO apt-get update
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
echo "benchmark tools ready"
