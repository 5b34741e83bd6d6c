#!/usr/bin/env bash
# Makes the Debian package from the build tree, for the system prefix, and
# checks it: lintian reports no error and no warning, each dependency is named
# once, and the package holds the licence, the change log and the manual page.
# Usage: lintian.sh BUILD_DIR. Exits 77 (skipped) when lintian is not installed.
set -euo pipefail
build=$1
for tool in lintian dpkg-deb dpkg-shlibdeps cpack; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (tools/install-deps.sh test installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" \
  -D CPACK_PACKAGING_INSTALL_PREFIX=/usr >"$work/cpack.log" 2>&1; then
  echo "FAIL: cpack:"
  cat "$work/cpack.log"
  exit 1
fi
deb=$(ls "$work"/*.deb)
failed=0
fail() { echo "FAIL: $*"; failed=1; }

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian reports errors or warnings: $(grep -v 'root privileges' "$work/lintian.log")"

# Depends, shlibdeps and the explicit list together, names each package once.
depends=$(dpkg-deb -f "$deb" Depends)
duplicates=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sort | uniq -d)
[ -z "$duplicates" ] || fail "Depends names more than once: $duplicates (Depends: $depends)"

dpkg-deb -x "$deb" "$work/root"
doc=$work/root/usr/share/doc/marlix-clock
[ -f "$doc/copyright" ] || fail "no usr/share/doc/marlix-clock/copyright"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "the copyright file is not in the machine-readable format"
# The change log's newest entry is for the packaged version.
version=$(dpkg-deb -f "$deb" Version)
zcat "$doc/changelog.Debian.gz" | head -n1 | grep -qF "marlix-clock ($version) " ||
  fail "changelog.Debian.gz does not start with version $version"
[ -f "$work/root/usr/share/man/man1/marlix-clock.1.gz" ] || fail "no manual page in usr/share/man/man1"

[ $failed -eq 0 ] && echo "package $(basename "$deb"): lintian clean"
exit $failed
