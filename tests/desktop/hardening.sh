#!/usr/bin/env bash
# The program is hardened: hardening-check finds it position-independent,
# stack-protected, with checked string and memory calls, read-only
# relocations and immediate binding. On x86-64 its code also carries CET's
# branch marks (endbr64): the program's own IBT/SHSTK note cannot show them,
# since the linker drops the note when any input lacks it, and Debian 12's C
# start-up files (Scrt1.o, crti.o) do.
# Usage: hardening.sh PROGRAM|PACKAGES_DIR (there, marlix-clock_*.deb's
# usr/bin/marlix-clock).
# Exits 77 (skipped) when hardening-check or objdump is not installed.
set -euo pipefail
target=$1
for tool in hardening-check objdump; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (tools/install-deps.sh test installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program=$target
if [ -d "$target" ]; then
  deb=$(ls "$target"/marlix-clock_*.deb 2>/dev/null || true)
  if [ -z "$deb" ]; then
    echo "SKIPPED: no package in $target (package.build makes it)"
    exit 77
  fi
  dpkg-deb -x "$deb" "$work/root"
  program=$work/root/usr/bin/marlix-clock
fi

failed=0
hardening-check --nocfprotection "$program" || failed=1
# Built with -fcf-protection, a function that may be reached indirectly starts
# with a mark, and the marks outnumber the returns (1980 to 989 when this was
# written); without it the C library's start-up code brings a couple.
if [ "$(uname -m)" = x86_64 ]; then
  objdump -d --no-show-raw-insn "$program" >"$work/code"
  marks=$(grep -c $'\tendbr64' "$work/code" || true)
  returns=$(grep -c $'\tret' "$work/code" || true)
  echo " CET branch marks: $marks endbr64 to $returns ret"
  [ "$((marks * 2))" -ge "$returns" ] ||
    { echo "FAIL: too few endbr64 for a program built with -fcf-protection"; failed=1; }
fi
exit $failed
