"""The benchmark's Markdown: its results file, and the table in the README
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
    values = [(run["figures"].get(label) or {}).get(key) for run in runs]
    return analysis.spread([v * scale for v in values if v is not None])


def pooled_phase(runs, label, source):
    figures = [(run["phases"].get(label) or {}).get(source) for run in runs]
    figures = [f for f in figures if f]
    if not figures:
        return None
    lags = [lag for f in figures for lag in f["lags"]]
    return {"changes": len(lags), "median": statistics.median(lags) if lags else None,
            "p95": analysis.percentile(lags, 95), "max": max(lags) if lags else None,
            "skipped": sum(f["skipped"] for f in figures), "repeated": sum(f["repeated"] for f in figures)}


def cost_table(results):
    alone, idle = results["runs"]["alone"], results["runs"]["idle"]
    # Memory is read side by side, where the toolkit's pages are shared as
    # they are among the programs of a desktop; alone, PSS would charge the
    # client for all of them.
    out = ["| program | CPU alone (s per minute) | its X server's CPU (s per minute) | wake-ups per s "
           "| CPU side by side (s per minute) | RSS (MiB) | PSS side by side (MiB) |",
           "|---|---:|---:|---:|---:|---:|---:|"]
    for s in results["subjects"]:
        label = s["label"]
        out.append(f"| {label} | {span(figure_spread(alone, label, 'cpu'), 3)} "
                   f"| {span(figure_spread(alone, label, 'server_cpu'), 3)} "
                   f"| {span(figure_spread(alone, label, 'wakeups'), 2)} "
                   f"| {span(figure_spread(idle, label, 'cpu'), 3)} "
                   f"| {span(figure_spread(idle, label, 'rss_kib', 1 / 1024), 1)} "
                   f"| {span(figure_spread(idle, label, 'pss_kib', 1 / 1024), 1)} |")
    return out


def startup_table(results):
    columns = [(moment, condition) for moment, by_condition in results["startups"].items() for condition in by_condition]
    out = ["| program | " + " | ".join(f"{moment}, {condition} (ms)" for moment, condition in columns) + " |",
           "|---|" + "---:|" * len(columns)]
    first_moment, first_condition = columns[0]
    for label in results["startups"][first_moment][first_condition]:
        cells = [span(analysis.spread(results["startups"][m][c][label]), 0) for m, c in columns]
        out.append(f"| {label} | " + " | ".join(cells) + " |")
    return out


def phase_cell(p):
    if not p:
        return "n/a | n/a | n/a"
    return f"{num(p['median'], 1)} / {num(p['p95'], 1)} / {num(p['max'], 1)} | {p['skipped']} | {p['repeated']}"


# The phase table's runs, left to right: (key in results, heading).
PHASE_RUNS = [("alone", "alone"), ("idle", "side by side"), ("loaded", "loaded")]


def phase_table(results):
    runs = [(key, heading) for key, heading in PHASE_RUNS if key in results["runs"]]
    out = ["| program | from | " + " | ".join(f"{heading}: median / p95 / max lag (ms) | skipped | repeated"
                                              for _, heading in runs) + " |",
           "|---|---|" + "---:|---:|---:|" * len(runs)]
    for s in results["subjects"]:
        if s["rate_hz"] == 0:
            continue
        for source in [name for name, used in (("pixels", s["pixels"]), ("tick", s["ours"])) if used]:
            cells = [phase_cell(pooled_phase(results["runs"][key], s["label"], source)) for key, _ in runs]
            out.append(f"| {s['label']} | {source} | " + " | ".join(cells) + " |")
    return out


def ratio_cell(s):
    return "n/a" if not s else span(s, 2)


def goal_rows(results):
    """Every goal for every subject it names: (goal, subject, median value, shown value, verdict)."""
    subjects = results["subjects"]
    rows = []
    alone = [run["figures"] for run in results["runs"]["alone"]]
    for row in analysis.ratio_goals(subjects, alone):
        median = row["ratio"] and row["ratio"]["median"]
        rows.append((row["goal"], row["subject"], median, f"{ratio_cell(row['ratio'])} x", row["verdict"]))
    for moment, by_condition in results["startups"].items():
        for condition, startups in by_condition.items():
            row = analysis.startup_goal(startups)
            rows.append((f"{row['goal']}: {moment}, {condition}", row["subject"], row["ratio"],
                         f"{num(row['ratio'], 2)} x", row["verdict"]))
    phases = {kind: [run["phases"] for run in runs] for kind, runs in results["runs"].items()}
    for source in ("pixels", "tick"):
        for row in analysis.phase_goals(subjects, phases, source):
            digits = 0 if row["goal"].startswith("0 ") else 1
            rows.append((f"{row['goal']} ({source})", row["subject"], row["value"],
                         num(row["value"], digits) + ("" if digits == 0 else " ms"), row["verdict"]))
    return rows


def goals_table(results):
    out = ["| goal | subject | measured | verdict |", "|---|---|---:|---|"]
    for goal, subject, _, shown, verdict in goal_rows(results):
        out.append(f"| {goal} | {subject} | {shown} | {verdict} |")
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
        failing = ", ".join(r[1] for r in rows if r[4] == "FAIL") or "none"
        out.append(f"| {goal} | {worst[1]} | {worst[3]} | {failing} |")
    return out


def method(results):
    m = results["meta"]
    batches = max((run["batch"] for run in results["runs"]["idle"]), default=1)
    machine = m.get("machine_cpus", m["cpus"])
    where = (f"{m['cpus']} CPUs" if machine == m["cpus"]
             else f"{m['cpus']} of the machine's {machine} CPUs (`--cpus`)")
    return (f"Measured {m['when']} (`--mode {m['mode']}`) on {where}; load average {m['load_before']} "
            f"before, {m['load_after']} after. Alone: each client by itself on the idle machine for "
            f"{m['alone_duration']} s, {m['alone_repeats']} time(s), our faces in batches of {m['batch']} with "
            f"the minimal Qt clock measured before and after each batch; CPU, wake-ups, the ratios and "
            f"the phase goals read these runs. Side by side: idle {m['repeats']} x {m['duration']} s, loaded "
            f"(`stress-ng --cpu {m['cpus']}`) {m['loaded_repeats']} x {m['duration']} s, our faces in "
            f"{batches} batch(es), every peer in each batch; memory and the skipped and repeated seconds read these. "
            f"Every run starts measuring {m['settle']} s after launch. "
            f"Each client has its own Xvfb. A figure is the median over the runs, with the "
            f"least and the most in brackets. CPU: schedstat run time of every thread; wake-ups: "
            f"voluntary context switches of every thread; phase: lag of each second's first repaint "
            f"(pixels: the X server's time on its damage reports; tick: the program's tick log) behind the "
            f"second's start. Start-up: from launch to the first window mapped and to its first pixels "
            f"drawn, launches interleaved on one Xvfb, each with a session bus running, as on a desktop, "
            f"and again without one. Ratios are taken within each batch; verdicts read their median.")


def thread_note(results):
    """Which clients had threads end after running while measured: such a thread may have run up to
    half a second unseen."""
    moved = sorted({label for kind in ("alone", "idle") for run in results["runs"][kind]
                    for label, f in run["figures"].items() if f and f.get("threads_went")})
    return "Threads that ended after running while measured: " + (", ".join(moved) if moved else "none") + "."


def tables(results, goals):
    parts = [method(results), "", *cost_table(results), "", thread_note(results), "", *startup_table(results), "",
             *phase_table(results), "", *goals(results)]
    return "\n".join(parts) + "\n"


def markdown(results):
    return "# Benchmark results\n\n" + tables(results, goals_table)


def readme_block(results):
    """The README's share: the goals one row each; results.md has every subject's."""
    return tables(results, goals_summary)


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
    parser.add_argument("--readme", type=Path, help="also rewrite this README's benchmark table")
    args = parser.parse_args()
    results = json.loads(args.results.read_text())
    (args.results.parent / "results.md").write_text(markdown(results))
    if args.readme:
        update_readme(args.readme, results)
    print(markdown(results))
