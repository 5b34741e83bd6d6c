#!/usr/bin/env bash
# Installs with apt-get the Debian packages the machine lacks. Safe to run again.
#   tools/install-deps.sh run    what building and running the clock needs
#   tools/install-deps.sh test   that, and the tools the tests use (the default)
set -euo pipefail
set_name=${1:-test}

# Building and running the clock.
run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-wayland libxcb1-dev
  fonts-liberation fonts-dejavu-core
  xdg-utils
)

# The tests: test frameworks, the desktop-file, metainfo and package checkers,
# the Debian package tools (the package tests build the source package twice
# and check it, its reproducibility and its hardening), an X server (with a
# window manager and a tool that acts as another client) and a Wayland
# compositor to run the program on, the X library the package's own test
# closes the window with, and the formatter CI checks the sources with.
test_packages=(
  libgtest-dev googletest
  clang-format
  librapidcheck-dev
  python3 strace locales
  desktop-file-utils appstream
  lintian man-db groff-base
  debhelper dpkg-dev devscripts fakeroot binutils git diffoscope-minimal
  xvfb x11-utils xdotool openbox python3-xlib
  weston
)

case $set_name in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
