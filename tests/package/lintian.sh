#!/usr/bin/env bash
# The Debian source package and the binary package under lintian with its
# pedantic checks: nothing reported (an override says why where a tag does
# not apply). The package names each dependency once, names the maker, the
# support address and the web address of the build's settings (debian/control
# writes them again), and carries the licence, the change log and the manual
# page. Usage: lintian.sh PACKAGES_DIR MAINTAINER HOMEPAGE (PACKAGES_DIR made
# by build_twice.sh).
# Exits 77 (skipped) when lintian is not installed or no package was made.
set -euo pipefail
dir=$1 maintainer=$2 homepage=$3
for tool in lintian dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (tools/install-deps.sh test installs it)"
    exit 77
  fi
done
dsc=$(ls "$dir"/marlix-clock_*.dsc 2>/dev/null || true)
deb=$(ls "$dir"/marlix-clock_*.deb 2>/dev/null || true)
if [ -z "$dsc" ] || [ -z "$deb" ]; then
  echo "SKIPPED: no packages in $dir (package.build makes them)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Every tag lintian would show, down to the informational ones; its note on
# running as root is not about the package.
for package in "$dsc" "$deb"; do
  status=0
  lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    "$package" >"$work/lintian.log" 2>&1 || status=$?
  report=$(grep -v 'running with root privileges' "$work/lintian.log" || true)
  if [ "$status" -ne 0 ] || [ -n "$report" ]; then
    fail "lintian on $(basename "$package") (status $status): $report"
  fi
done

# Depends, shlibdeps and the explicit list together, names each package once.
depends=$(dpkg-deb -f "$deb" Depends)
duplicates=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sort | uniq -d)
[ -z "$duplicates" ] || fail "Depends names more than once: $duplicates (Depends: $depends)"

for field in "Maintainer:$maintainer" "Homepage:$homepage"; do
  value=$(dpkg-deb -f "$deb" "${field%%:*}")
  [ "$value" = "${field#*:}" ] || fail "${field%%:*} is '$value', the settings say '${field#*:}'"
done

dpkg-deb -x "$deb" "$work/root"
doc=$work/root/usr/share/doc/marlix-clock
[ -f "$doc/copyright" ] || fail "no usr/share/doc/marlix-clock/copyright"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "the copyright file is not in the machine-readable format"
# The change log's newest entry is for the packaged version.
version=$(dpkg-deb -f "$deb" Version)
zcat "$doc/changelog.gz" | head -n1 | grep -qF "marlix-clock ($version) " ||
  fail "changelog.gz does not start with version $version"
[ -f "$work/root/usr/share/man/man1/marlix-clock.1.gz" ] || fail "no manual page in usr/share/man/man1"

[ $failed -eq 0 ] && echo "$(basename "$dsc") and $(basename "$deb"): lintian reports nothing"
exit $failed
