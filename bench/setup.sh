#!/usr/bin/env bash
# Installs what the benchmark needs beyond the normal build and test tools:
# an X server without a screen, the peer clocks, a CPU load generator and the
# window tools used to time start-up. Run as root (or with sudo) on Debian.
set -euo pipefail

packages=(xvfb x11-apps xdaliclock stress-ng xdotool x11-utils linux-perf)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=""
    [[ $(id -u) -ne 0 ]] && SUDO="sudo"
    $SUDO apt-get update
    # linux-perf is optional: without it the wake-ups fall back to context switches.
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
            "${missing[@]/linux-perf/}"
fi
echo "benchmark tools ready"
