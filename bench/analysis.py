"""The benchmark's arithmetic, apart from running anything: where in the
minute each measurement goes, how busy the machine was, the phase of the
displayed seconds from the times the pixels changed, summaries over repeats,
and the goals with their ratios.

Times of day are local seconds (or milliseconds, for phase) since the epoch,
so that a minute or an hour starts where the clocks show it start. A measured
window is [start, end): repaints before `start` still tell what was on screen
when the window opened, but only changes inside it are counted.
"""

import math
import statistics
from dataclasses import dataclass

# Repaints closer together than this are one repaint split into several
# requests (the damage of one frame may arrive in more than one report).
BURST_GAP_MS = 30

# A goal read over fewer repeats than this is indicative only.
MIN_REPEATS = 3

# A run during which the rest of the machine kept more than this share of a
# core busy (before, while or after measuring) is indicative only: another
# program's work shows in the caches and cores the clients share.
BUSY_LIMIT_CORES = 0.25


def percentile(values, q):
    """Nearest-rank percentile: the smallest value with at least q % of the values at or below it."""
    ordered = sorted(values)
    if not ordered:
        return None
    rank = max(1, math.ceil(q / 100 * len(ordered)))
    return ordered[rank - 1]


# Placement in the minute ------------------------------------------------------------


@dataclass(frozen=True)
class Slot:
    """When one client (or one batch side by side) is launched and measured.

    Slots follow each other every `period` seconds from the start of a
    minute. Offsets count from the slot's period start and may run past it.
    The CPU window is measured without the pixel watcher, the phase window
    with it attached; the time before the CPU window lets the client settle.
    Windows open and close half a second after a whole second, between two
    of a clock's ticks, so that no tick falls on a window's edge.
    """

    period: int
    launch: int
    cpu: tuple
    phase: tuple


SLOTS = {
    # Each CPU window holds one turn of the minute, at its middle, so every
    # client pays for one minute's change as a clock does once a minute.
    "minute": Slot(60, 33, (45.5, 75.5), (76.5, 88.5)),
    # Two slots a minute, their windows clear of any turn of the minute: short
    # windows, for a quick look.
    "half-minute": Slot(30, 20, (32.5, 41.5), (42.5, 46.5)),
}


# From a slot's last window to the next slot's launch: closing the clients,
# then reading the machine's load for a second after and for a second and a
# half before the next launch.
SLOT_GAP_S = 3.5
LOAD_AFTER_S = 1.0
LOAD_BEFORE_S = 1.5


def minute_turns(start, end):
    """How many minutes begin inside [start, end) (local seconds)."""
    return max(0, math.ceil(end / 60) - math.ceil(start / 60))


def touches_hour_start(start, end):
    """Whether [start, end) (local seconds) overlaps the first minute of an hour.

    A clock may do through that whole minute what it does at no other (one
    face flashes its numbers every second then), so no window is put there.
    """
    first, last = math.floor(start / 60), math.ceil(end / 60) - 1
    return any(minute % 60 == 0 for minute in range(first, last + 1))


def slot_windows(launch, slot):
    """The CPU and phase windows of the slot launched at `launch`, in local seconds."""
    base = launch - slot.launch
    return (base + slot.cpu[0], base + slot.cpu[1]), (base + slot.phase[0], base + slot.phase[1])


def next_slot(now, slot):
    """The launch time of the first slot launched at `now` or later whose windows stay clear of an hour's
    first minute (local seconds)."""
    base = math.ceil((now - slot.launch) / slot.period) * slot.period
    while True:
        launch = base + slot.launch
        if not any(touches_hour_start(*w) for w in slot_windows(launch, slot)):
            return launch
        base += slot.period


def placement(windows):
    """What the measured windows held: {"turns": sorted distinct counts of minute turns, "hour_start": how
    many overlapped an hour's first minute, "windows": how many}."""
    return {"turns": sorted({minute_turns(a, b) for a, b in windows}),
            "hour_start": sum(1 for a, b in windows if touches_hour_start(a, b)), "windows": len(windows)}


# How busy the machine was -----------------------------------------------------------

def busy_cores(before, after, own_seconds=0.0):
    """Cores kept busy between two readings of the machine's CPU counters, less `own_seconds` of CPU
    that the measured processes themselves used. A reading is (busy CPU seconds, wall seconds)."""
    wall = after[1] - before[1]
    if wall <= 0:
        return None
    return max(0.0, (after[0] - before[0] - own_seconds) / wall)


def busy(load):
    """Whether any of a run's readings ({"before", "during", "after"}: cores) passes the limit."""
    return any(v is not None and v > BUSY_LIMIT_CORES for v in load.values())


# Phase ------------------------------------------------------------------------------

def seconds_in(start, end):
    """The whole seconds that begin inside [start, end) and end by `end` (milliseconds)."""
    return range(math.ceil(start / 1000), math.floor(end / 1000))


def bursts(times, gap=BURST_GAP_MS):
    """The first time of each group of reports less than `gap` apart."""
    firsts, last = [], None
    for t in sorted(times):
        if last is None or t - last >= gap:
            firsts.append(t)
        last = t
    return firsts


def pixel_phase(times, start, end, rate_hz):
    """Phase of the displayed second from the times the screen's pixels changed.

    For each whole second inside the window, the first repaint within it shows
    that second; its lag is how far it came after the second began. A second
    without a repaint was skipped; a once-a-second clock that repaints twice in
    one second repeated it.
    """
    by_second = {}
    for t in bursts(times):
        by_second.setdefault(int(t // 1000), []).append(t)
    lags, skipped, repeated = [], 0, 0
    for s in seconds_in(start, end):
        repaints = by_second.get(s)
        if not repaints:
            skipped += 1
            continue
        lags.append(repaints[0] - s * 1000)
        if rate_hz <= 1:
            repeated += len(repaints) - 1
    return {"changes": len(lags), "lags": lags, "median": statistics.median(lags) if lags else None,
            "p95": percentile(lags, 95), "max": max(lags) if lags else None, "skipped": skipped,
            "repeated": repeated}


# Summaries --------------------------------------------------------------------------

def spread(values):
    """Min, median and max of the values that were measured."""
    known = [v for v in values if v is not None]
    if not known:
        return None
    return {"min": min(known), "median": statistics.median(known), "max": max(known), "n": len(known)}


def ratio(a, b):
    return None if a is None or not b else a / b


def mean_figures(readings):
    """The mean of each figure over the readings that were taken (a client that ended gave none)."""
    known = [r for r in readings if r]
    if not known:
        return None
    return {key: statistics.mean(r[key] for r in known) for key in known[0] if all(key in r for r in known)}


def alone_batches(sequence, references):
    """Subjects measured one at a time, grouped into the runs their ratios are taken in.

    `sequence` is [(label, figures, phases, busy)] in the order measured:
    first the peers, then for each reference (a floor) the reference, a batch
    of faces, the reference again, and so on. Each batch becomes one run, in
    which the reference's figures are the mean of its readings just before and
    just after the batch, so that the machine's drift over the minutes between
    them cancels. The peers measured once are in every batch's figures, but in
    the first batch's phases only, so that their seconds are counted once.
    Without a reference the whole sequence is one run. Returns
    [{"figures": {...}, "phases": {...}, "busy": [labels measured on a busy machine]}].
    """
    marks = [i for i, entry in enumerate(sequence) if entry[0] in references]
    if not marks:
        return [{"figures": {e[0]: e[1] for e in sequence}, "phases": {e[0]: e[2] for e in sequence},
                 "busy": sorted({e[0] for e in sequence if e[3]})}]
    peers = sequence[:marks[0]]
    runs = []
    for first, last in zip(marks, marks[1:] + [len(sequence)]):
        faces = sequence[first + 1:last]
        if not faces:
            continue
        reference = sequence[first][0]
        readings = [sequence[first]]
        if last < len(sequence) and sequence[last][0] == reference:
            readings.append(sequence[last])
        figures = {e[0]: e[1] for e in peers + faces}
        figures[reference] = mean_figures([r[1] for r in readings])
        phases = {e[0]: e[2] for e in (peers if not runs else []) + faces}
        phases[reference] = sequence[first][2]
        flagged = {e[0] for e in peers + faces if e[3]} | ({reference} if any(r[3] for r in readings) else set())
        runs.append({"figures": figures, "phases": phases, "busy": sorted(flagged)})
    return runs


def repeats(n, unit="repeat"):
    return f"{n} {unit}{'' if n == 1 else 's'}"


def quiet_repeats(found):
    """The repeats a reading keeps, from [(value, measured on a busy machine)]: the quiet ones while any is
    left, else all. Returns (kept values, how many were left out, why a reading of them is only
    indicative, or None): below MIN_REPEATS, or only busy repeats there."""
    found = [(v, b) for v, b in found if v is not None]
    clean = [v for v, b in found if not b]
    kept = clean or [v for v, _ in found]
    notes = (["busy machine"] if found and not clean else []) + (
        [repeats(len(kept))] if kept and len(kept) < MIN_REPEATS else [])
    return kept, len(found) - len(kept), ", ".join(notes) or None


def judged(values, limit):
    """A goal's reading over repeats, values being (value, measured on a busy machine): the verdict reads
    the median of the repeats kept."""
    kept, left_out, indicative = quiet_repeats(values)
    s = spread(kept)
    return {"ratio": s, "left_out": left_out, "verdict": verdict(s and s["median"], limit), "indicative": indicative}


# Goals ----------------------------------------------------------------------------

# The floors: the least a Qt clock costs with small text (whose glyphs the
# toolkit keeps rendered) and with large numerals (whose glyphs it outlines
# at each repaint). Each face is judged against the floor of its drawing.
FLOOR = "Minimal Qt clock 1 Hz"
NUMERALS_FLOOR = "Minimal Qt clock, large numerals"
FLOORS = (FLOOR, NUMERALS_FLOOR)

# The face with the 100 ms timer, which has a goal of its own: it takes only
# the first tick of each second, but its timer is not a 1 Hz one.
PARAMETER = "Parameter (100 ms timer)"

# A goal's reference that stands for each subject's own floor.
ITS_FLOOR = "its floor"

# The floor for a window with menus, which start-up is judged against.
MENU_FLOOR = "Minimal Qt clock with a menu bar"

# A metric that adds the client's X server's CPU to the client's own.
WITH_SERVER = "cpu with its server"

# Each goal compares a metric of our faces (one face, or every face of a rate)
# with a multiple of a reference's same-run figure. Ratios are taken within
# each repeat, then summarised.
RATIO_GOALS = [
    # (goal, subjects, metric, reference, limit)
    ("wake-ups <= 1.25x xclock -update 1", "1 Hz", "wakeups", "xclock -update 1", 1.25),
    ("CPU and its X server's <= 2x its floor's", "1 Hz", WITH_SERVER, ITS_FLOOR, 2.0),
    ("CPU and its X server's <= 2x its floor's", PARAMETER, WITH_SERVER, ITS_FLOOR, 2.0),
    ("CPU and its X server's <= 2x xclock -update 1's", "1 Hz", WITH_SERVER, "xclock -update 1", 2.0),
    ("CPU and its X server's <= 2x xclock -update 1's", PARAMETER, WITH_SERVER, "xclock -update 1", 2.0),
    ("CPU <= 1.5x Large clock", "Color clock", "cpu", "Large clock", 1.5),
    ("wake-ups <= 1.5x Large clock", "Color clock", "wakeups", "Large clock", 1.5),
]

# Start-up to the first drawn pixels, in every bus condition, over the same
# interleaved launches.
STARTUP_GOAL = ("first frame <= 1.15x minimal Qt clock with a menu bar", "Marlix Clock", MENU_FLOOR, 1.15)

# (goal, run, statistic, limit). The lag goals read the phase windows of the
# runs with each client alone on the idle machine; the gaps, the runs side by
# side.
PHASE_GOALS = [
    ("phase median <= 5 ms, idle", "alone", "median", 5),
    ("phase p95 <= 10 ms, idle", "alone", "p95", 10),
    ("0 skipped or repeated seconds, idle", "idle", "gaps", 0),
    ("0 skipped or repeated seconds, loaded", "loaded", "gaps", 0),
]


def goal_subjects(selector, subjects):
    """The subjects a goal's selector names: one label, or every face of ours at that rate."""
    if selector == "1 Hz":
        return [s for s in subjects if s["ours"] and s["rate_hz"] == 1]
    return [s for s in subjects if s["label"] == selector]


def verdict(value, limit):
    if value is None:
        return "n/a"
    return "pass" if value <= limit else "FAIL"


def metric(figures, name):
    """A subject's figure for a goal's metric; none where a part of it was not measured."""
    if name != WITH_SERVER:
        return figures.get(name)
    cpu, server = figures.get("cpu"), figures.get("server_cpu")
    return None if cpu is None or server is None else cpu + server


def ratio_goals(subjects, runs):
    """Per goal and subject: the per-run ratios' spread and the verdict on their median.

    `runs` is a list of {"figures": {label: {"cpu": ..., ...}}, "busy": [labels]}, one per batch and
    repeat; a ratio is busy when its subject or its reference was measured on a busy machine.
    """
    rows = []
    for goal, selector, name, reference, limit in RATIO_GOALS:
        for subject in goal_subjects(selector, subjects):
            label = subject["label"]
            ref = subject.get("floor") if reference == ITS_FLOOR else reference
            values = []
            for run in runs:
                figures, flagged = run["figures"], set(run.get("busy", ()))
                value = ratio(metric(figures.get(label) or {}, name), metric(figures.get(ref) or {}, name))
                values.append((value, label in flagged or ref in flagged))
            rows.append({"goal": goal, "subject": label, "reference": ref, **judged(values, limit)})
    return rows


def startup_frames(launches):
    """The first-frame times of the launches that met their condition (a launch that found a bus left
    by an earlier one did not), and how many did not."""
    kept = [launch["frame"] for launch in launches if not launch.get("stale_bus")]
    return kept, len(launches) - len(kept)


def startup_goals(startups):
    """Per bus condition: our program's median first frame over the reference's, both over the same
    interleaved launches. `startups` is {condition: {label: [{"frame": ms, "stale_bus": bool}]}}."""
    goal, ours, reference, limit = STARTUP_GOAL
    rows = []
    for condition, by_label in startups.items():
        mine, mine_stale = startup_frames(by_label.get(ours, []))
        theirs, theirs_stale = startup_frames(by_label.get(reference, []))
        a, b = spread(mine), spread(theirs)
        value = ratio(a and a["median"], b and b["median"])
        n = min(len(mine), len(theirs))
        rows.append({"goal": f"{goal}, {condition}", "condition": condition, "subject": ours, "ratio": value,
                     "verdict": verdict(value, limit), "left_out": mine_stale + theirs_stale,
                     "indicative": repeats(n, "launch") if n < MIN_REPEATS else None})
    return rows


def phase_goals(subjects, phases):
    """Phase goals for every face of ours whose pixels show each second.

    `phases` maps run ("alone", "idle" or "loaded") to a list of repeats, each
    {"phases": {label: figures}, "busy": [labels]}. The lag statistics take
    every change of all repeats together; skipped and repeated seconds are
    added up. Busy repeats are left out while any other is left.
    """
    rows = []
    for goal, run, statistic, limit in PHASE_GOALS:
        for s in (s for s in subjects if s["ours"] and s["pixels"]):
            figures, _, indicative = quiet_repeats(
                [(rep["phases"].get(s["label"]), s["label"] in rep.get("busy", ())) for rep in phases.get(run, [])])
            if not figures:
                rows.append({"goal": goal, "subject": s["label"], "value": None, "verdict": "n/a",
                             "indicative": None})
                continue
            if statistic == "gaps":
                value = sum(f["skipped"] + f["repeated"] for f in figures)
            else:
                lags = [lag for f in figures for lag in f["lags"]]
                value = (statistics.median(lags) if lags else None) if statistic == "median" else percentile(lags, 95)
            rows.append({"goal": goal, "subject": s["label"], "value": value, "verdict": verdict(value, limit),
                         "indicative": indicative})
    return rows
