"""The benchmark's arithmetic, apart from running anything: phase of the
displayed seconds from a tick log or from the times the pixels changed,
summaries over repeats, and the goals with their ratios.

All times are wall-clock milliseconds. A measured window is [start, end):
ticks and repaints before `start` still tell what was on screen when the
window opened, but only changes inside it are counted.
"""

import math
import statistics

# Repaints closer together than this are one repaint split into several
# requests (the damage of one frame may arrive in more than one report).
BURST_GAP_MS = 30


def percentile(values, q):
    """Nearest-rank percentile: the smallest value with at least q % of the values at or below it."""
    ordered = sorted(values)
    if not ordered:
        return None
    rank = max(1, math.ceil(q / 100 * len(ordered)))
    return ordered[rank - 1]


def seconds_in(start, end):
    """The whole seconds that begin inside [start, end) and end by `end`."""
    return range(math.ceil(start / 1000), math.floor(end / 1000))


def _lag_figures(lags, skipped, repeated):
    return {"changes": len(lags), "lags": lags, "median": statistics.median(lags) if lags else None,
            "p95": percentile(lags, 95), "max": max(lags) if lags else None, "skipped": skipped,
            "repeated": repeated}


def tick_phase(stamps, start, end, rate_hz):
    """Phase of the displayed second from the times a face's timer fired.

    A tick shows the second it reads. A tick is a change when it reads another
    second than the tick before it, that tick possibly before `start`; the
    first tick of all changes nothing that can be timed. Its lag is how far it
    fired after its second began. A second inside the window that no tick read
    was skipped; a once-a-second timer that reads a second twice repeated it.
    """
    stamps = sorted(stamps)
    lags, repeated = [], 0
    previous = None
    for ms in stamps:
        second = ms // 1000
        inside = start <= ms < end
        if previous is not None and inside:
            if second != previous:
                lags.append(ms - second * 1000)
            elif rate_hz <= 1:
                repeated += 1
        previous = second
    read = {ms // 1000 for ms in stamps}
    skipped = sum(1 for s in seconds_in(start, end) if s not in read)
    return _lag_figures(lags, skipped, repeated)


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
    return _lag_figures(lags, skipped, repeated)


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


def alone_batches(sequence, reference):
    """Subjects measured one at a time, grouped into the runs their ratios are taken in.

    `sequence` is [(label, figures, phases)] in the order measured: first the
    peers, then the reference, then each batch of our faces followed by the
    reference again. Each batch becomes one run, in which the reference's
    figures are the mean of its readings just before and just after the batch,
    so that the machine's drift over the minutes between them cancels. The
    peers measured once are in every batch's figures, but in the first batch's
    phases only, so that their seconds are counted once. Without a reference
    the whole sequence is one run. Returns [{"figures": {...}, "phases": {...}}].
    """
    marks = [i for i, entry in enumerate(sequence) if entry[0] == reference]
    if not marks:
        return [{"figures": {lab: f for lab, f, _ in sequence}, "phases": {lab: p for lab, _, p in sequence}}]
    peers = sequence[:marks[0]]
    runs = []
    for first, last in zip(marks, marks[1:] + [len(sequence)]):
        faces = sequence[first + 1:last]
        if not faces:
            continue
        readings = [sequence[first][1]] + ([sequence[last][1]] if last < len(sequence) else [])
        figures = {lab: f for lab, f, _ in peers + faces}
        figures[reference] = mean_figures(readings)
        phases = {lab: p for lab, _, p in (peers if not runs else []) + faces}
        phases[reference] = sequence[first][2]
        runs.append({"figures": figures, "phases": phases})
    return runs


# Goals ----------------------------------------------------------------------------

# The toolkit's floor: the reference of the CPU and start-up goals, and the
# client measured again round each batch of faces run alone.
FLOOR = "Minimal Qt clock 1 Hz"

# The face with the 100 ms timer, which has a goal of its own: it takes only
# the first tick of each second, but its timer is not a 1 Hz one.
PARAMETER = "Parameter (100 ms timer)"

# Each goal compares a metric of our faces (one face, or every face of a rate)
# with a limit: a multiple of a reference's same-run figure, or a number.
# Ratios are taken within each repeat, then summarised; the verdict reads the
# median over the repeats.
RATIO_GOALS = [
    # (goal, subjects, metric, reference, limit)
    ("wake-ups <= 1.25x xclock -update 1", "1 Hz", "wakeups", "xclock -update 1", 1.25),
    ("CPU <= 1.2x minimal Qt clock (1 Hz)", "1 Hz", "cpu", FLOOR, 1.2),
    ("CPU <= 3x minimal Qt clock (1 Hz)", PARAMETER, "cpu", FLOOR, 3.0),
    ("CPU <= 1.5x Large clock", "Color clock", "cpu", "Large clock", 1.5),
    ("wake-ups <= 1.5x Large clock", "Color clock", "wakeups", "Large clock", 1.5),
]

STARTUP_GOAL = ("start-up <= 1.25x minimal Qt clock (1 Hz)", FLOOR, 1.25)

# (goal, run, statistic, limit). The lag goals read the runs with each client
# alone on the idle machine (measure.each_alone tells why).
PHASE_GOALS = [
    ("phase median <= 5 ms, idle", "alone", "median", 5),
    ("phase p95 <= 10 ms, idle", "alone", "p95", 10),
    ("0 skipped or repeated seconds, idle", "idle", "gaps", 0),
    ("0 skipped or repeated seconds, loaded", "loaded", "gaps", 0),
]


def goal_subjects(selector, subjects):
    """The labels a goal's subject selector names: one label, or every face of ours at that rate."""
    if selector == "1 Hz":
        return [s["label"] for s in subjects if s["ours"] and s["rate_hz"] == 1]
    return [selector] if any(s["label"] == selector for s in subjects) else []


def verdict(value, limit):
    if value is None:
        return "n/a"
    return "pass" if value <= limit else "FAIL"


def ratio_goals(subjects, runs):
    """Per goal and subject: the per-run ratios' spread and the verdict on their median.

    `runs` is a list of {label: {"cpu": ..., "wakeups": ...}}, one per repeat.
    """
    rows = []
    for goal, selector, metric, reference, limit in RATIO_GOALS:
        for label in goal_subjects(selector, subjects):
            ratios = [ratio((run.get(label) or {}).get(metric), (run.get(reference) or {}).get(metric))
                      for run in runs]
            s = spread(ratios)
            rows.append({"goal": goal, "subject": label, "ratio": s,
                         "verdict": verdict(s and s["median"], limit)})
    return rows


def startup_goal(startups):
    """Our program's median start-up over the reference's median, both over the same interleaved launches."""
    goal, reference, limit = STARTUP_GOAL
    ours = spread(startups.get("Marlix Clock") or [])
    theirs = spread(startups.get(reference) or [])
    value = ratio(ours and ours["median"], theirs and theirs["median"])
    return {"goal": goal, "subject": "Marlix Clock", "ratio": value, "verdict": verdict(value, limit)}


def phase_goals(subjects, phases, source):
    """Phase goals for every face of ours, on the figures of one source ("tick" or "pixels").

    `phases` maps run ("alone", "idle" or "loaded") to a list of repeats, each
    {label: {source: figures}}. The lag statistics take every change of all
    repeats together; skipped and repeated seconds are added up.
    """
    rows = []
    for goal, run, statistic, limit in PHASE_GOALS:
        for s in (s for s in subjects if s["ours"] and (source != "pixels" or s["pixels"])):
            figures = [((rep.get(s["label"]) or {}).get(source)) for rep in phases.get(run, [])]
            figures = [f for f in figures if f]
            if not figures:
                rows.append({"goal": goal, "subject": s["label"], "value": None, "verdict": "n/a"})
                continue
            if statistic == "gaps":
                value = sum(f["skipped"] + f["repeated"] for f in figures)
            else:
                lags = [lag for f in figures for lag in f["lags"]]
                value = (statistics.median(lags) if lags else None) if statistic == "median" else percentile(lags, 95)
            rows.append({"goal": goal, "subject": s["label"], "value": value, "verdict": verdict(value, limit)})
    return rows
