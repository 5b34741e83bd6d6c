#!/usr/bin/env python3
"""Times Marlix Clock against peer clocks on one bare X server.

Every program runs side by side on the same display, so they share the
machine's noise. Figures: start-up to a mapped window, resident and
proportional memory, CPU time per minute, wake-ups per second, and, from the
program's tick log, how far each displayed second lags the true second
boundary, idle and with both cores loaded. Writes a Markdown report.
"""

import argparse
import datetime
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

CLK_TCK = os.sysconf("SC_CLK_TCK")
# Start-up is over by then: memory is read and the measured window begins.
SETTLE_S = 10


@dataclass
class Subject:
    label: str
    argv: list
    env: dict = field(default_factory=dict)
    ours: bool = False
    face: str = ""


def subjects(bin_dir: Path):
    clock = str(bin_dir / "marlix-clock")
    ours = [
        ("Marlix Large clock", "frmClockLrg"),
        ("Marlix Medium clock", "frmClockMed"),
        ("Marlix Parameter (10 Hz)", "frmParameter"),
        ("Marlix Color clock", "frmColor"),
    ]
    rows = [Subject(label, [clock], {"MARLIX_START_FACE": face} if face != "frmClockLrg" else {}, True, face)
            for label, face in ours]
    rows += [
        Subject("Minimal Qt 6 clock", [str(bin_dir / "minimal-qt-clock")]),
        Subject("xclock -update 1", ["xclock", "-update", "1"]),
        Subject("xdaliclock", ["xdaliclock"]),
    ]
    return rows


# Processes ------------------------------------------------------------------

def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(") ")[1][0] != "Z"
    except (FileNotFoundError, IndexError, ProcessLookupError):
        return False


def stop(pid, popen=None):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline:
        if popen is not None and popen.poll() is not None:
            return
        if popen is None and not alive(pid):
            return
        time.sleep(0.02)
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    if popen is not None:
        popen.wait()


def cpu_seconds(pid):
    """utime + stime of the whole process (all its threads)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(") ", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLK_TCK


def context_switches(pid):
    """Voluntary and involuntary switches summed over the live threads."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            for line in (task / "status").read_text().splitlines():
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def memory_kib(pid):
    values = {}
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        parts = line.split()
        if parts and parts[0] in ("Rss:", "Pss:"):
            values[parts[0][:-1]] = int(parts[1])
    return values["Rss"], values["Pss"]


def perf_usable():
    if not shutil.which("perf"):
        return False
    probe = subprocess.run(["perf", "stat", "-x,", "-e", "context-switches", "--", "true"],
                           capture_output=True, text=True)
    return probe.returncode == 0 and "not supported" not in probe.stderr


def start_perf(pid, seconds, out: Path):
    return subprocess.Popen(["perf", "stat", "-x,", "-e", "context-switches", "-p", str(pid), "-o", str(out),
                             "--", "sleep", str(seconds)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def perf_count(out: Path):
    for line in out.read_text().splitlines():
        parts = line.split(",")
        if len(parts) > 2 and parts[2] == "context-switches" and parts[0].strip().isdigit():
            return int(parts[0])
    return None


# The X server -------------------------------------------------------------------

class Xvfb:
    def __init__(self):
        self.display = None
        self.proc = None

    def __enter__(self):
        for n in range(90, 140):
            if not Path(f"/tmp/.X11-unix/X{n}").exists() and not Path(f"/tmp/.X{n}-lock").exists():
                self.display = f":{n}"
                break
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = Path(f"/tmp/.X11-unix/X{self.display[1:]}")
        deadline = time.monotonic() + 10
        while not socket.exists():
            if time.monotonic() > deadline:
                raise RuntimeError("Xvfb did not start")
            time.sleep(0.05)
        time.sleep(0.3)
        return self

    def __exit__(self, *exc):
        stop(self.proc.pid, self.proc)


def environment(display, extra):
    env = dict(os.environ)
    env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "NO_AT_BRIDGE": "1"})
    env.pop("WAYLAND_DISPLAY", None)
    env.update(extra)
    return env


# Measurements ----------------------------------------------------------------------

def startup_times(rows, display, map_wait, runs):
    """Milliseconds from launch to the first mapped window, runs interleaved."""
    times = {s.label: [] for s in rows}
    for _ in range(runs):
        for s in rows:
            # The program inherits map-wait's standard error: not a pipe we would wait on.
            result = subprocess.run([str(map_wait)] + s.argv, env=environment(display, s.env),
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            words = result.stdout.split()
            if len(words) == 2:
                if words[0] != "timeout":
                    times[s.label].append(float(words[0]))
                stop(int(words[1]))
            time.sleep(0.1)
    return {label: statistics.median(v) if v else None for label, v in times.items()}


def launch(rows, display, log_dir: Path):
    procs = {}
    for s in rows:
        extra = dict(s.env)
        if s.ours:
            extra["MARLIX_TICK_LOG"] = str(log_dir / f"{s.face}.log")
        procs[s.label] = subprocess.Popen(s.argv, env=environment(display, extra),
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return procs


def side_by_side(rows, display, seconds, settle, log_dir: Path, use_perf):
    """All subjects at once: memory after `settle` s, then CPU and wake-ups over `seconds` s."""
    procs = launch(rows, display, log_dir)
    try:
        time.sleep(settle)
        figures = {}
        for s in rows:
            pid = procs[s.label].pid
            if procs[s.label].poll() is not None:
                figures[s.label] = None
                continue
            rss, pss = memory_kib(pid)
            figures[s.label] = {"rss": rss, "pss": pss, "cpu0": cpu_seconds(pid), "cs0": context_switches(pid)}
        perfs = {}
        if use_perf:
            for s in rows:
                if figures[s.label]:
                    perfs[s.label] = start_perf(procs[s.label].pid, seconds, log_dir / f"perf-{len(perfs)}.txt")
        t0 = time.monotonic()
        time.sleep(seconds)
        elapsed = time.monotonic() - t0
        for p in perfs.values():
            p.wait()
        for s in rows:
            f = figures[s.label]
            if not f or procs[s.label].poll() is not None:
                figures[s.label] = None
                continue
            pid = procs[s.label].pid
            f["cpu_per_min"] = (cpu_seconds(pid) - f["cpu0"]) / elapsed * 60
            f["cs_per_s"] = (context_switches(pid) - f["cs0"]) / elapsed
            if s.label in perfs:
                count = perf_count(Path(perfs[s.label].args[perfs[s.label].args.index("-o") + 1]))
                f["perf_per_s"] = count / elapsed if count is not None else None
        return figures, elapsed
    finally:
        for s in rows:
            stop(procs[s.label].pid, procs[s.label])


def loaded_run(rows, display, seconds, log_dir: Path):
    """Our faces alone with both cores kept busy."""
    stress = subprocess.Popen(["stress-ng", "--cpu", "2", "--timeout", f"{SETTLE_S + seconds + 30}s", "--quiet"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        procs = launch([s for s in rows if s.ours], display, log_dir)
        time.sleep(SETTLE_S + seconds)
        for p in procs.values():
            stop(p.pid, p)
    finally:
        stop(stress.pid, stress)


def percentile(values, q):
    ordered = sorted(values)
    k = max(0, min(len(ordered) - 1, int(round(q / 100 * (len(ordered) - 1)))))
    return ordered[k]


def phase(log: Path):
    """Lag of each displayed second change behind the true boundary, and gaps.

    A tick shows the second it reads; its log line gives the wall-clock
    millisecond at which it fired. A second that no tick read is skipped; a
    once-a-second timer that reads the same second twice repeats it.
    """
    if not log.exists():
        return None
    stamps = [int(line.split()[0]) for line in log.read_text().splitlines() if line.strip()]
    if len(stamps) < 3:
        return None
    # Ticks while every program is still starting measure the start-up, not the timer.
    stamps = [ms for ms in stamps if ms >= stamps[0] + SETTLE_S * 1000]
    if len(stamps) < 3:
        return None
    per_second = len(stamps) / max(1, (stamps[-1] - stamps[0]) / 1000)
    lags, skipped, repeated = [], 0, 0
    previous = None
    for ms in stamps:
        second = ms // 1000
        if previous is None or second != previous:
            lags.append(ms - second * 1000)
            if previous is not None and second > previous + 1:
                skipped += second - previous - 1
        elif per_second < 1.5:
            repeated += 1
        previous = second
    return {"changes": len(lags), "median": statistics.median(lags), "p99": percentile(lags, 99),
            "max": max(lags), "skipped": skipped, "repeated": repeated}


# The report -------------------------------------------------------------------------

def fmt(value, digits=1):
    return "n/a" if value is None else f"{value:.{digits}f}"


def ratio(a, b):
    return "n/a" if a is None or b in (None, 0) else f"{a / b:.2f}"


def write_report(path: Path, meta, rows, starts, figures, idle_phase, loaded_phase, wake_source):
    out = []
    out.append("# Benchmark results\n")
    out.append(f"Measured {meta['when']} with `bench/run.sh` on {meta['cpus']} CPUs shared with other work: "
               f"load average {meta['load_before']} before, {meta['load_after']} after. "
               f"Side-by-side run {meta['duration']:.0f} s (also the idle phase run), loaded "
               f"phase run {meta['phase']} s under `stress-ng --cpu 2` (each after {SETTLE_S} s to settle), "
               f"start-up median of {meta['runs']} "
               f"launches.\n")
    out.append("| program | start-up to mapped window (ms, median) | RSS after 10 s (MiB) | PSS after 10 s (MiB) "
               "| CPU (s per minute) | wake-ups per s |")
    out.append("|---|---:|---:|---:|---:|---:|")
    for s in rows:
        f = figures.get(s.label) or {}
        wake = f.get("perf_per_s", f.get("cs_per_s"))
        out.append(f"| {s.label} | {fmt(starts.get(s.label), 0)} | {fmt(f.get('rss', 0) / 1024 if f else None)} "
                   f"| {fmt(f.get('pss', 0) / 1024 if f else None)} | {fmt(f.get('cpu_per_min'), 3)} "
                   f"| {fmt(wake)} |")
    out.append(f"\nCPU: utime + stime from /proc/PID/stat between 10 s after start and the end of the run. "
               f"Wake-ups: {wake_source}.\n")

    out.append("## Ratios, ours to each peer\n")
    out.append("| ours | peer | start-up | RSS | PSS | CPU |")
    out.append("|---|---|---:|---:|---:|---:|")
    for s in (r for r in rows if r.ours):
        mine = figures.get(s.label) or {}
        for peer in (r for r in rows if not r.ours):
            theirs = figures.get(peer.label) or {}
            out.append(f"| {s.label} | {peer.label} | {ratio(starts.get(s.label), starts.get(peer.label))} "
                       f"| {ratio(mine.get('rss'), theirs.get('rss'))} | {ratio(mine.get('pss'), theirs.get('pss'))} "
                       f"| {ratio(mine.get('cpu_per_min'), theirs.get('cpu_per_min'))} |")

    out.append("\n## Phase: lag of each displayed second behind the true second\n")
    out.append("From the tick log (`MARLIX_TICK_LOG`): the wall-clock time at which the tick that first shows a "
               "second fired, less that second's start. The repaint follows within the same event.\n")
    out.append("| face | run | second changes | lag median (ms) | lag p99 (ms) | lag max (ms) | skipped | repeated |")
    out.append("|---|---|---:|---:|---:|---:|---:|---:|")
    for name, table in (("idle", idle_phase), ("both cores loaded", loaded_phase)):
        for s in (r for r in rows if r.ours):
            p = table.get(s.label)
            if not p:
                out.append(f"| {s.label} | {name} | no log | | | | | |")
                continue
            out.append(f"| {s.label} | {name} | {p['changes']} | {p['median']:.0f} | {p['p99']:.0f} | {p['max']:.0f} "
                       f"| {p['skipped']} | {p['repeated']} |")
    path.write_text("\n".join(out) + "\n")


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin-dir", type=Path, required=True)
    parser.add_argument("--duration", type=int, default=120, help="side-by-side run, seconds")
    parser.add_argument("--phase-duration", type=int, default=120, help="loaded phase run, seconds")
    parser.add_argument("--startup-runs", type=int, default=10)
    parser.add_argument("--out", type=Path, default=here / "results.md")
    parser.add_argument("--keep-logs", type=Path, help="copy the tick logs and perf output here")
    args = parser.parse_args()

    rows = subjects(args.bin_dir)
    use_perf = perf_usable()
    wake_source = ("context switches of all threads counted by `perf stat -e context-switches -p PID`"
                   if use_perf else "voluntary + involuntary context switches of all threads from /proc/PID/task/*/status")
    meta = {"when": datetime.datetime.now().strftime("%Y-%m-%d %H:%M"), "cpus": os.cpu_count(),
            "load_before": " ".join(Path("/proc/loadavg").read_text().split()[:3]),
            "duration": args.duration, "phase": args.phase_duration, "runs": args.startup_runs}

    with tempfile.TemporaryDirectory(prefix="marlix-bench-") as tmp, Xvfb() as x:
        tmp = Path(tmp)
        print(f"Xvfb on {x.display}; start-up, {args.startup_runs} launches each", file=sys.stderr)
        starts = startup_times(rows, x.display, args.bin_dir / "map-wait", args.startup_runs)
        print(f"side by side for {args.duration} s", file=sys.stderr)
        (tmp / "idle").mkdir()
        figures, elapsed = side_by_side(rows, x.display, args.duration, SETTLE_S, tmp / "idle", use_perf)
        meta["duration"] = elapsed
        idle_phase = {s.label: phase(tmp / "idle" / f"{s.face}.log") for s in rows if s.ours}
        print(f"our faces with both cores loaded for {args.phase_duration} s", file=sys.stderr)
        (tmp / "loaded").mkdir()
        loaded_run(rows, x.display, args.phase_duration, tmp / "loaded")
        loaded_phase = {s.label: phase(tmp / "loaded" / f"{s.face}.log") for s in rows if s.ours}
        if args.keep_logs:
            shutil.copytree(tmp, args.keep_logs, dirs_exist_ok=True)

    meta["load_after"] = " ".join(Path("/proc/loadavg").read_text().split()[:3])
    write_report(args.out, meta, rows, starts, figures, idle_phase, loaded_phase, wake_source)
    print(args.out.read_text())


if __name__ == "__main__":
    main()
