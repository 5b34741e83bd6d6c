#!/usr/bin/env bash
# Every line that cannot run stops the runner with status 2 and a message naming the line.
set -uo pipefail
runner="$1"
fail=0

expect_error() {  # scenario text, expected line number
  local out status
  out=$(printf '%b' "$1" | "$runner" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || ! grep -q "^line $2:" <<<"$out"; then
    echo "FAIL: '$1' gave status $status and: $out"
    fail=1
  fi
}

expect_error 'frobnicate\n' 1
expect_error 'start\nclick frmNoSuch mnuAbout\n' 2
expect_error 'start\nclick frmClockMed mnuAbout\n' 2
expect_error 'start\nclick frmClockLrg mnuNoSuch\n' 2
expect_error 'start\nclick frmClockLrg\n' 2
expect_error 'clock 2026-13-01 10:00:00\n' 1
expect_error 'clock 2026-12-16 24:00:00\n' 1
expect_error 'clock yesterday\n' 1
expect_error 'start\nadvance soon\n' 2
expect_error 'start\nadvance +-5\n' 2
expect_error 'mail maybe\n' 1
expect_error 'start\nstart\n' 2
expect_error '# comment\n\nstart\nclick frmClockLrg mnuExit\nclose frmClockLrg\n' 5
expect_error 'start\ntype frmClockLrg mnuAbout hello\n' 2

# After the program has ended, dump still works.
out=$(printf 'start\nclick frmClockLrg mnuExit\ndump\n' | "$runner" 2>/dev/null)
status=$?
if [ "$status" -ne 0 ] || ! grep -q '"ended":true' <<<"$out"; then
  echo "FAIL: dump after the end: status $status, $out"
  fail=1
fi

# Clicking a hidden control or a sub-menu title does nothing and is no error.
if ! printf 'start\nclick frmClockLrg lblNum(3)\nclick frmClockLrg mnuSize\n' | "$runner" >/dev/null 2>&1; then
  echo "FAIL: a click no user could make was treated as an error"
  fail=1
fi

# A picture that cannot be written says why.
expect_reason() {  # png path, words the reason must hold
  local out status
  out=$(printf 'start\npng frmClockLrg %s\n' "$1" | "$runner" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || ! grep -q "^line 2: .*$2" <<<"$out"; then
    echo "FAIL: png to '$1' gave status $status and: $out"
    fail=1
  fi
}
expect_reason /nonexistent-folder/x.png "No such file or directory"
expect_reason / "Is a directory"

[ "$fail" -eq 0 ] && echo "runner errors: ok"
exit "$fail"
