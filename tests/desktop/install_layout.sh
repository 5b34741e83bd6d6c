#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds
# everything there: the program, its help document, its manual page, the
# licence, the desktop entry, the metainfo and the icons, each at its
# freedesktop place and consistent with the others.
# Usage: install_layout.sh BUILD_DIR DESKTOP_ID
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() { echo "FAIL: $*"; failed=1; }
expect_file() { [ -f "$prefix/$1" ] || fail "missing $1"; }

expect_file bin/marlix-clock
[ -x "$prefix/bin/marlix-clock" ] || fail "bin/marlix-clock is not executable"
# The help viewer, where the program looks for it beside itself.
[ -x "$prefix/libexec/marlix-clock/marlix-clock-help" ] || fail "libexec/marlix-clock/marlix-clock-help is not installed"
expect_file share/marlix-clock/Clock.hlp
expect_file share/man/man1/marlix-clock.1.gz
expect_file share/doc/marlix-clock/copyright
expect_file share/applications/$id.desktop
expect_file share/metainfo/$id.metainfo.xml
expect_file share/icons/hicolor/scalable/apps/$id.svg

# Each pixel icon is as large as the folder it stands in says (PNG header).
for size in 16 24 32 48 64 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/$id.png
  expect_file "$png"
  [ -f "$prefix/$png" ] || continue
  read -r width height < <(od -An -tu1 -j16 -N8 "$prefix/$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height"
done

# The entry starts the installed program and names the installed icon; the
# metainfo launches the installed entry.
entry=$prefix/share/applications/$id.desktop
if [ -f "$entry" ]; then
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -f "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ "$icon" = "$id" ] || fail "Icon=$icon, not $id"
fi
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
  grep -q '@[A-Z_]*@' "$metainfo" && fail "the metainfo has unfilled @...@ values"
fi

# The program finds its build tree's copy of the help document without that
# folder written into it: the program's data does not name the build tree's
# data folder. (A sanitizer build names the build tree's headers for its
# reports, which is no fault.)
# Its texts are 8-bit or, for Qt's string literals, UTF-16.
objcopy -O binary --only-section=.rodata "$prefix/bin/marlix-clock" "$prefix/rodata"
build_data="$(cd "$build" && pwd -P)/share/marlix-clock"
{ strings -a "$prefix/rodata" && strings -a -el "$prefix/rodata"; } | grep -qF "$build_data" &&
  fail "the installed program's data names the build tree's $build_data"

[ $failed -eq 0 ] && echo "installed layout OK"
exit $failed
