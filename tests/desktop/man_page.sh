#!/usr/bin/env bash
# The manual page renders without a warning from groff or man, and its
# install prefix and addresses are filled in. Usage: man_page.sh PAGE.1.gz
# Exits 77 (skipped) when groff or man is not installed.
set -euo pipefail
page=$1
for tool in groff man; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (tools/install-deps.sh test installs it)"
    exit 77
  fi
done
failed=0
fail() { echo "FAIL: $*"; failed=1; }

warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "groff: $warnings"
text=$(MANWIDTH=80 man --warnings -l "$page" 2>"${TMPDIR:-/tmp}/man-$$.err")
warnings=$(cat "${TMPDIR:-/tmp}/man-$$.err")
rm -f "${TMPDIR:-/tmp}/man-$$.err"
[ -z "$warnings" ] || fail "man: $warnings"

grep -q '^NAME' <<<"$text" || fail "no NAME section"
grep -qE '^ +marlix-clock - ' <<<"$text" || fail "the NAME line is not 'marlix-clock - ...'"
zcat "$page" | grep -q '@[A-Za-z_]*@' && fail "unfilled @...@ values"
grep -qE '/share/marlix-clock/Clock\.hlp' <<<"$text" || fail "the help document's place is missing"

[ $failed -eq 0 ] && echo "manual page renders cleanly"
exit $failed
