#!/usr/bin/env bash
# The runner's own example: a switch to the Medium clock, time passing, a dump and a picture.
set -euo pipefail
runner="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$runner" > "$work/out.json" <<SCENARIO
clock 2026-12-16 10:30:00.500
start
click frmClockLrg mnuMedium
advance 10:37:20.500
dump
png frmClockMed $work/medium.png
SCENARIO

python3 - "$work/out.json" "$work/medium.png" <<'PY'
import json, struct, sys
doc = json.loads(open(sys.argv[1]).read())
assert doc["time"] == "2026-12-16T10:37:20.500", doc["time"]
assert doc["ended"] is False
names = [w["name"] for w in doc["windows"]]
assert names == ["frmClockMed"], names
kinds = {e["kind"] for e in doc["events"]}
assert {"load", "unload"} <= kinds, kinds
loads = [e["window"] for e in doc["events"] if e["kind"] == "load"]
assert loads[:2] == ["frmClockLrg", "frmClockMed"], loads
med = doc["windows"][0]
assert med["controls"]["mnuNumDisp"]["Caption"] == "Show/Hide &Numbers     "
assert med["controls"]["Timer1"] == {"kind": "timer", "Interval": 1000, "Enabled": True}
png = open(sys.argv[2], "rb").read(24)
assert png[:8] == b"\x89PNG\r\n\x1a\n"
width, height = struct.unpack(">II", png[16:24])
assert (width, height) == (6765 // 15, 6810 // 15), (width, height)
print("contract example: ok")
PY
