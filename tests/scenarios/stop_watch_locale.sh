#!/usr/bin/env bash
# The Stop Watch's start and stop times in the scenario's locale, as the
# program writes them: no zone and nothing left of its brackets.
set -euo pipefail
runner="$1"

check() {
    local locale="$1" expected="$2"
    "$runner" <<SCENARIO | python3 -c '
import json, sys
doc = json.loads(sys.stdin.read())
box = doc["windows"][0]["controls"]
assert box["txtStartTime"]["Text"] == sys.argv[1], (box["txtStartTime"]["Text"], sys.argv[1])
assert box["txtStopTime"]["Text"] == sys.argv[2], (box["txtStopTime"]["Text"], sys.argv[2])
' "${expected%|*}" "${expected#*|}"
clock 2026-12-16 15:07:09.200
locale $locale
start
click frmClockLrg mnuStopWatch
click frmStopWatch cmdStart
advance +75
click frmStopWatch cmdStop
dump
SCENARIO
}

check es_ES '15:07:09|15:08:24'
check fi_FI '15.07.09|15.08.24'
check ja_JP '15時07分09秒|15時08分24秒'
check en_US '3:07:09 PM|3:08:24 PM'
echo "stop watch times: ok"
