"""The benchmark's Markdown: its results file, and the table in docs/benchmark.md
between the markers below."""

import re
import statistics
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import analysis  # noqa: E402

BEGIN = "<!-- benchmark table: bench/run.sh --readme rewrites from here -->"
END = "<!-- benchmark table: to here -->"


def num(value, digits):
    return "n/a" if value is None else f"{value:.{digits}f}"


def span(s, digits):
    """median (min-max) of a spread, or the one value when there was one."""
    if not s:
        return "n/a"
    if s["n"] == 1:
        return num(s["median"], digits)
    return f"{num(s['median'], digits)} ({num(s['min'], digits)}–{num(s['max'], digits)})"


def figure_spread(runs, label, key, scale=1.0):
    """A figure's spread over the repeats. A peer measured once in a repeat stands in every batch of it,
    and counts once."""
    seen = set()
    for run in runs:
        value = (run["figures"].get(label) or {}).get(key)
        if value is not None:
            seen.add((run["repeat"], value * scale))
    return analysis.spread([v for _, v in seen])


def pooled_phase(runs, label):
    figures = [run["phases"].get(label) for run in runs]
    figures = [f for f in figures if f]
    if not figures:
        return None
    lags = [lag for f in figures for lag in f["lags"]]
    return {"changes": len(lags), "median": statistics.median(lags) if lags else None,
            "p95": analysis.percentile(lags, 95), "max": max(lags) if lags else None,
            "skipped": sum(f["skipped"] for f in figures), "repeated": sum(f["repeated"] for f in figures)}


# The cost table's columns: (heading, run, figure, scale, digits).
COST_COLUMNS = [
    ("CPU alone (s per minute)", "alone", "cpu", 1, 3),
    ("its X server's CPU, no watcher (s per minute)", "alone", "server_cpu", 1, 3),
    ("its bus's CPU (s per minute)", "alone", "bus_cpu", 1, 3),
    ("wake-ups per s", "alone", "wakeups", 1, 2),
    ("CPU side by side (s per minute)", "idle", "cpu", 1, 3),
    ("USS side by side (MiB)", "idle", "uss_kib", 1 / 1024, 1),
    ("RSS (MiB)", "idle", "rss_kib", 1 / 1024, 1),
    ("PSS side by side (MiB)", "idle", "pss_kib", 1 / 1024, 1),
]


def cost_table(results):
    out = ["| program | " + " | ".join(c[0] for c in COST_COLUMNS) + " |", "|---|" + "---:|" * len(COST_COLUMNS)]
    for s in results["subjects"]:
        cells = [span(figure_spread(results["runs"][run], s["label"], key, scale), digits)
                 for _, run, key, scale, digits in COST_COLUMNS]
        out.append(f"| {s['label']} | " + " | ".join(cells) + " |")
    return out


def startup_table(results):
    conditions = list(results["startups"])
    out = ["| program | " + " | ".join(f"first frame, {c} (ms)" for c in conditions) + " |",
           "|---|" + "---:|" * len(conditions)]
    for label in results["startups"][conditions[0]]:
        cells = [span(analysis.spread(analysis.startup_frames(results["startups"][c][label])[0]), 0)
                 for c in conditions]
        out.append(f"| {label} | " + " | ".join(cells) + " |")
    return out


def phase_cell(p):
    if not p:
        return "n/a | n/a | n/a"
    return f"{num(p['median'], 1)} / {num(p['p95'], 1)} / {num(p['max'], 1)} | {p['skipped']} | {p['repeated']}"


# The phase table's runs, left to right: (key in results, heading).
PHASE_RUNS = [("alone", "alone"), ("idle", "side by side"), ("loaded", "loaded")]


def phase_table(results):
    out = ["| program | " + " | ".join(f"{heading}: median / p95 / max lag (ms) | skipped | repeated"
                                       for _, heading in PHASE_RUNS) + " |",
           "|---|" + "---:|---:|---:|" * len(PHASE_RUNS)]
    for s in results["subjects"]:
        if s["rate_hz"] == 0 or not s["pixels"]:
            continue
        cells = [phase_cell(pooled_phase(results["runs"][key], s["label"])) for key, _ in PHASE_RUNS]
        out.append(f"| {s['label']} | " + " | ".join(cells) + " |")
    return out


def cores(value):
    return num(value, 2)


def runs_table(results):
    """Every slot: when, what its windows held, and how busy the rest of the machine was."""
    out = ["| run | repeat | subjects | launched | minute turns per window | load before / during / after (cores) "
           "| busy |", "|---|---:|---|---|---|---|---|"]
    for r in results["records"]:
        turns = ", ".join(str(analysis.minute_turns(a, b)) for a, b in r["windows"])
        load = r["load"]
        subjects = ", ".join(r["labels"]) if len(r["labels"]) < 4 else f"{len(r['labels'])} clients"
        out.append(f"| {r['kind']} | {r['repeat']} | {subjects} | {r['launch']} | {turns} "
                   f"| {cores(load.get('before'))} / {cores(load.get('during'))} / {cores(load.get('after'))} "
                   f"| {'yes' if r['busy'] else 'no'} |")
    return out


def placement_note(results):
    """What the measured windows held, and which runs the machine's load made indicative."""
    records = results["records"]
    cpu = analysis.placement([r["windows"][0] for r in records])
    hour = analysis.placement([w for r in records for w in r["windows"]])["hour_start"]
    turns = " or ".join(str(t) for t in cpu["turns"]) or "n/a"
    busy = [f"{r['kind']} {r['repeat']} ({', '.join(r['labels'][:3])})" for r in records if r["busy"]]
    loads = [v for r in records if r["kind"] != "loaded" for v in r["load"].values() if v is not None]
    startup = results["meta"].get("startup_load", {})
    return (f"Every CPU window held {turns} turn(s) of the minute; {hour} window(s) overlapped an hour's first "
            f"minute. The rest of the machine kept at most {cores(max(loads, default=None))} cores busy before, "
            f"while or after a run not loaded by design (limit {results['meta']['busy_limit']}; start-up: "
            f"{cores(startup.get('before'))} before, {cores(startup.get('after'))} after). Runs on a busy "
            f"machine, left out of the verdicts: " + (", ".join(busy) if busy else "none") + ".")


def goal_rows(results):
    """Every goal for every subject it names: (goal, subject, median value, shown value, verdict)."""
    subjects = results["subjects"]
    rows = []

    def shown(verdict, indicative):
        return verdict + (f" (indicative: {indicative})" if indicative else "")

    for row in analysis.ratio_goals(subjects, results["runs"]["alone"]):
        median = row["ratio"] and row["ratio"]["median"]
        rows.append((row["goal"], row["subject"], median, "n/a" if not row["ratio"] else f"{span(row['ratio'], 2)} x",
                     shown(row["verdict"], row["indicative"])))
    for row in analysis.startup_goals(results["startups"]):
        rows.append((row["goal"], row["subject"], row["ratio"], "n/a" if row["ratio"] is None else f"{num(row['ratio'], 2)} x",
                     shown(row["verdict"], row["indicative"])))
    for row in analysis.phase_goals(subjects, results["runs"]):
        digits = 0 if row["goal"].startswith("0 ") else 1
        rows.append((row["goal"], row["subject"], row["value"],
                     num(row["value"], digits) + ("" if digits == 0 else " ms"),
                     shown(row["verdict"], row["indicative"])))
    return rows


def goals_table(results):
    out = ["| goal | subject | measured | verdict |", "|---|---|---:|---|"]
    for goal, subject, _, value, verdict in goal_rows(results):
        out.append(f"| {goal} | {subject} | {value} | {verdict} |")
    return out


def goals_summary(results):
    """One row per goal: its worst subject, and which subjects fail it."""
    out = ["| goal | worst | measured | failing |", "|---|---|---:|---|"]
    grouped = {}
    for row in goal_rows(results):
        grouped.setdefault(row[0], []).append(row)
    for goal, rows in grouped.items():
        known = [r for r in rows if r[2] is not None]
        if not known:
            out.append(f"| {goal} | n/a | n/a | n/a |")
            continue
        worst = max(known, key=lambda r: r[2])
        failing = ", ".join(r[1] for r in rows if r[4].startswith("FAIL")) or "none"
        note = worst[4][worst[4].index("("):] if "(" in worst[4] else ""
        out.append(f"| {goal} | {worst[1]} | {worst[3]} {note} | {failing} |".replace("  |", " |"))
    return out


def method(results):
    m = results["meta"]
    machine = m.get("machine_cpus", m["cpus"])
    where = (f"{m['cpus']} CPUs" if machine == m["cpus"]
             else f"{m['cpus']} of the machine's {machine} CPUs (`--cpus`)")
    slot = m["slot_times"]
    cpu = round(slot["cpu"][1] - slot["cpu"][0])
    phase = round(slot["phase"][1] - slot["phase"][0])
    return (f"Measured {m['when']} (`--mode {m['mode']}`) on {where}, {m['repeats']} repeat(s) of every run. "
            f"Each measurement takes a slot of the minute ({m['slot']}): the clients are launched, measured "
            f"{slot['cpu'][0] - slot['launch']:g} s later for {cpu} s of CPU with nothing else attached to their X "
            f"server, then for {phase} s of pixel phase with a watcher of the server's damage attached. Alone: "
            f"each client by itself on the idle machine, each batch of at most {m['batch']} faces between two "
            f"readings of the floor it is judged against (small text: the minimal Qt clock's 63-px text, whose "
            f"glyphs the toolkit keeps rendered; large numerals: 84-px bold numerals, as the Big Numbers and "
            f"Parameter faces draw); CPU, wake-ups, the ratios and the phase goals read these runs. Side by "
            f"side: every client at once, watchers attached, idle and loaded (`stress-ng --cpu {m['cpus']}`); "
            f"memory (USS: the pages no other process maps) and the skipped and repeated seconds read these. "
            f"Each client has its own Xvfb and its own session bus, whose daemon's CPU (with what it started) is "
            f"its bus's. A figure is the median over the repeats, with the least and the most in brackets. CPU: "
            f"schedstat run time of every thread; wake-ups: voluntary context switches of every thread; phase: "
            f"lag of each second's first repaint behind the second's start, by the X server's time on its "
            f"damage reports. Start-up: from launch to the first pixels drawn, {m['startup_runs']} launches of "
            f"each subject in each of four bus conditions, interleaved, each condition on an Xvfb of its own: a "
            f"bus running; no address, so that the session-bus library starts a bus, ended after each launch; "
            f"an address where nothing is; a socket whose bus is gone. Ratios are taken within each batch and "
            f"repeat; verdicts read their median, and are indicative below {analysis.MIN_REPEATS} repeats.")


def thread_note(results):
    """Which clients had threads end after running while measured: such a thread may have run up to
    half a second unseen."""
    moved = sorted({label for kind in ("alone", "idle") for run in results["runs"][kind]
                    for label, f in run["figures"].items() if f and f.get("threads_went")})
    return "Threads that ended after running while measured: " + (", ".join(moved) if moved else "none") + "."


def tables(results, goals, runs):
    parts = [method(results), "", placement_note(results), "", *cost_table(results), "", thread_note(results), "",
             *startup_table(results), "", *phase_table(results), "", *goals(results), "", *runs(results)]
    return "\n".join(parts) + "\n"


def markdown(results):
    return "# Benchmark results\n\n" + tables(results, goals_table, runs_table)


def folded_runs(results):
    return ["<details><summary>Every run: when, what its windows held, the machine's load</summary>", "",
            *runs_table(results), "", "</details>"]


def readme_block(results):
    """The README's share: the goals one row each, the runs folded; results.md has every subject's."""
    return tables(results, goals_summary, folded_runs)


def update_readme(path: Path, results):
    text = path.read_text()
    pattern = re.compile(re.escape(BEGIN) + ".*?" + re.escape(END), re.S)
    if not pattern.search(text):
        raise SystemExit(f"{path} has no benchmark table markers")
    path.write_text(pattern.sub(lambda _: f"{BEGIN}\n{readme_block(results)}{END}", text))


if __name__ == "__main__":
    import argparse
    import json

    parser = argparse.ArgumentParser(description="Writes the Markdown of a benchmark's results.json again.")
    parser.add_argument("results", type=Path)
    parser.add_argument("--readme", type=Path, help="also rewrite the benchmark table in this file (docs/benchmark.md)")
    args = parser.parse_args()
    results = json.loads(args.results.read_text())
    (args.results.parent / "results.md").write_text(markdown(results))
    if args.readme:
        update_readme(args.readme, results)
    print(markdown(results))
