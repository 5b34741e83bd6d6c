#!/usr/bin/env python3
"""Times Marlix Clock's faces against peer clocks.

Each client runs on an X server of its own (Xvfb, display chosen by the
server itself through -displayfd), so the server's CPU is that client's, and
a watcher on that server records each change of the pixels. Figures:
start-up to a mapped window, memory, CPU time per minute of the client's
threads and of its server, wake-ups per second, and the phase of each
displayed second, from the program's tick log and from the pixels. The goals
read each client measured alone on the idle machine, between two readings of
the floor; the clients also run side by side in batches, idle and with every
core loaded, for the seconds they skip or repeat when they share the machine.
Writes results.json and results.md into the output directory.
"""

import argparse
import datetime
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import threading
import time
from dataclasses import asdict, dataclass, field
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import analysis  # noqa: E402
import report  # noqa: E402

SCREEN = "1280x1024x24"
SAMPLE_PERIOD_S = 0.5  # how often thread counters are read; off the clocks' tick times


@dataclass
class Subject:
    label: str
    argv: list
    env: dict = field(default_factory=dict)
    ours: bool = False
    window: str = ""  # the face's window, as the tick log names it
    rate_hz: int = 1
    pixels: bool = True  # whether each new second shows as the only change of the pixels


# Our faces: label, window, timer rate, whether the pixels time each second.
# The Medium and Small clocks show no seconds; the Simple clock's and the
# Number systems' blinking text cursors repaint twice a second besides. Their
# phase comes from the tick log alone. The first four are the quick mode's.
FACES = [
    ("Large clock", "frmClockLrg", 1, True),
    ("Medium clock", "frmClockMed", 1, False),
    (analysis.PARAMETER, "frmParameter", 10, True),
    ("Color clock", "frmColor", 1, True),
    ("Small clock", "frmClockSml", 1, False),
    ("Simple clock", "frmSimpleClock", 1, False),
    ("Big numbers", "frmBigNumbers", 1, True),
    ("Small color clock", "frmSmallColor", 1, True),
    ("Keyboard clock", "frmKBClock", 1, True),
    ("Number systems", "frmNumSysTime", 1, False),
    ("Grid clock", "frmGridClock", 1, True),
    ("Binary clock", "frmBinary", 1, True),
]


def faces(bin_dir: Path):
    clock = str(bin_dir / "marlix-clock")
    return [Subject(label, [clock], {} if window == "frmClockLrg" else {"MARLIX_START_FACE": window}, True, window,
                    rate, pixels) for label, window, rate, pixels in FACES]


# The minimal Qt clock sends its pictures to the X server as the program does
# (over the connection, not through shared memory), so the floor has every
# advantage the program takes from the toolkit's settings.
FLOOR_ENV = {"QT_XCB_NO_MITSHM": "1"}


def peers(bin_dir: Path, with_xdaliclock):
    minimal = str(bin_dir / "minimal-qt-clock")
    rows = [
        Subject(analysis.FLOOR, [minimal], FLOOR_ENV),
        Subject("Minimal Qt clock 10 Hz timer", [minimal, "--poll-ms", "100"], FLOOR_ENV, rate_hz=10),
        Subject("xclock -update 1", ["xclock", "-update", "1"]),
    ]
    if with_xdaliclock:
        rows.append(Subject("xdaliclock", ["xdaliclock"], rate_hz=0, pixels=False))
    return rows


def startup_subjects(bin_dir: Path):
    minimal = str(bin_dir / "minimal-qt-clock")
    return [Subject("Marlix Clock", [str(bin_dir / "marlix-clock")], ours=True),
            Subject(analysis.FLOOR, [minimal], FLOOR_ENV),
            Subject("Minimal Qt clock with a menu bar", [minimal, "--menu"], FLOOR_ENV),
            Subject("xclock -update 1", ["xclock", "-update", "1"])]


def log(message):
    print(f"[{datetime.datetime.now():%H:%M:%S}] {message}", file=sys.stderr, flush=True)


# Processes --------------------------------------------------------------------------

def stop(popen):
    if popen.poll() is not None:
        return
    popen.send_signal(signal.SIGTERM)
    try:
        popen.wait(timeout=3)
    except subprocess.TimeoutExpired:
        popen.kill()
        popen.wait()


def running(pid):
    """Whether the process is there and not a zombie awaiting its reaper."""
    try:
        return Path(f"/proc/{pid}/stat").read_text().rsplit(") ", 1)[1][0] != "Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return False


def stop_pid(pid):
    """Stops a process that is not our child (map-wait leaves its command running)."""
    try:
        os.kill(pid, signal.SIGTERM)
        for _ in range(150):
            if not running(pid):
                return
            time.sleep(0.02)
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def thread_counters(pid):
    """Per thread: CPU time in ns (schedstat) and voluntary context switches (its wake-ups)."""
    counters = {}
    try:
        tasks = list(Path(f"/proc/{pid}/task").iterdir())
    except FileNotFoundError:
        return counters
    for task in tasks:
        try:
            ns = int((task / "schedstat").read_text().split()[0])
            voluntary = 0
            for line in (task / "status").read_text().splitlines():
                if line.startswith("voluntary_ctxt_switches"):
                    voluntary = int(line.split()[1])
            counters[task.name] = (ns, voluntary)
        except (FileNotFoundError, ProcessLookupError, IndexError, ValueError):
            pass
    return counters


class Sampler:
    """Reads every thread's counters of the given processes twice a second.

    A thread seen first after the window opened counts from zero; a thread
    that ends loses at most one sample period. Reported beside the figures:
    how many threads came, and how many went after running in the window
    (idle pool threads that expire lose nothing).
    """

    def __init__(self, pids):
        self.pids = pids
        self.first = {p: thread_counters(p) for p in pids}
        self.last = {p: dict(self.first[p]) for p in pids}
        self.gone = {p: set() for p in pids}
        self.started = time.monotonic()
        self._halt = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _sample(self):
        for p in self.pids:
            now = thread_counters(p)
            self.gone[p] |= set(self.last[p]) - set(now)
            self.last[p].update(now)

    def _run(self):
        # Read between the clocks' ticks, which fall just after each whole second.
        while not self._halt.wait(SAMPLE_PERIOD_S - (time.time() - 0.25) % SAMPLE_PERIOD_S):
            self._sample()

    def finish(self):
        self._halt.set()
        self._thread.join()
        self._sample()
        elapsed = time.monotonic() - self.started
        out = {}
        for p in self.pids:
            ns = sum(v[0] - self.first[p].get(t, (0, 0))[0] for t, v in self.last[p].items())
            wakes = sum(v[1] - self.first[p].get(t, (0, 0))[1] for t, v in self.last[p].items())
            out[p] = {"cpu": ns / 1e9 / elapsed * 60, "wakeups": wakes / elapsed,
                      "threads_came": len(set(self.last[p]) - set(self.first[p])),
                      "threads_went": sum(1 for t in self.gone[p] if self.last[p][t] != self.first[p].get(t))}
        return out, elapsed


def memory_kib(pid):
    values = {}
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        parts = line.split()
        if parts and parts[0] in ("Rss:", "Pss:"):
            values[parts[0][:-1]] = int(parts[1])
    return values["Rss"], values["Pss"]


# X servers --------------------------------------------------------------------------

class XServer:
    """An Xvfb that picks its own free display number and tells it through -displayfd."""

    def __init__(self, log_path: Path):
        self.log_path = log_path
        self.proc = None
        self.display = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        with open(self.log_path, "w") as err:
            self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                                          "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                         stdout=subprocess.DEVNULL, stderr=err)
        os.close(write_end)
        answer = b""
        deadline = time.monotonic() + 15
        while not answer.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                os.close(read_end)
                stop(self.proc)
                raise RuntimeError(f"Xvfb did not start; see {self.log_path}")
            answer += chunk
        os.close(read_end)
        self.display = ":" + answer.decode().strip()
        return self

    def __exit__(self, *exc):
        stop(self.proc)


def environment(display, extra):
    env = dict(os.environ)
    for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR"):
        env.pop(name, None)
    env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "NO_AT_BRIDGE": "1"})
    env.update(extra)
    return env


# Start-up ---------------------------------------------------------------------------

class SessionBus:
    """A D-Bus session bus of its own, as every desktop session has one."""

    def __init__(self, log_path: Path):
        self.log_path = log_path
        self.proc = None
        self.address = None

    def __enter__(self):
        with open(self.log_path, "w") as err:
            self.proc = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                         stdout=subprocess.PIPE, stderr=err, text=True)
        self.address = self.proc.stdout.readline().strip()
        if not self.address:
            stop(self.proc)
            raise RuntimeError(f"dbus-daemon did not start; see {self.log_path}")
        return self

    def __exit__(self, *exc):
        stop(self.proc)


# Start-up is measured with a session bus running, as on a desktop, and again
# without one. Without a bus, the toolkit's accessibility bridge starts one
# (dbus-launch) when it is first asked, and a window with child widgets asks
# before the window is mapped, a window without them only after.
STARTUP_CONDITIONS = ("session bus", "no session bus")
# The window is mapped, then its first pixels are drawn; the toolkit may do
# part of its start (the accessibility bridge, the fonts) on either side.
STARTUP_MOMENTS = ("mapped", "first frame")


def startup_times(rows, map_wait: Path, runs, work: Path):
    """Milliseconds from launch to the first mapped window and to its first drawn pixels.

    Launches are interleaved over subjects and conditions, on one X server.
    Returns {"mapped" or "first frame": {condition: {label: [ms, ...]}}}.
    """
    times = {moment: {condition: {s.label: [] for s in rows} for condition in STARTUP_CONDITIONS}
             for moment in STARTUP_MOMENTS}
    with XServer(work / "xvfb-startup.log") as x, SessionBus(work / "dbus-startup.log") as bus:
        for _ in range(runs):
            for s in rows:
                for condition in STARTUP_CONDITIONS:
                    env = environment(x.display, s.env)
                    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
                    if condition == "session bus":
                        env["DBUS_SESSION_BUS_ADDRESS"] = bus.address
                    result = subprocess.run([str(map_wait)] + s.argv, env=env, stdout=subprocess.PIPE,
                                            stderr=subprocess.DEVNULL, text=True)
                    words = result.stdout.split()
                    if len(words) == 3:
                        for moment, ms in zip(STARTUP_MOMENTS, words):
                            times[moment][condition][s.label].append(float(ms))
                    if words:
                        stop_pid(int(words[-1]))
                    time.sleep(0.2)
    return times


# Side-by-side runs ----------------------------------------------------------------------

class Client:
    """One subject on its own X server, with the watcher of that server's pixels."""

    def __init__(self, subject: Subject, damage_watch: Path, work: Path):
        self.subject = subject
        slug = "-".join("".join(c if c.isalnum() else " " for c in subject.label.lower()).split())
        self.tick_log = work / f"{slug}.ticks"
        self.damage_log = work / f"{slug}.damage"
        self.server = XServer(work / f"{slug}.xvfb.log").__enter__()
        env = environment(self.server.display, {})
        with open(self.damage_log, "w") as out:
            self.watcher = subprocess.Popen([str(damage_watch)], env=env, stdout=out, stderr=subprocess.DEVNULL)
        extra = dict(subject.env)
        if subject.ours:
            extra["MARLIX_TICK_LOG"] = str(self.tick_log)
        self.proc = subprocess.Popen(subject.argv, env=environment(self.server.display, extra),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        stop(self.proc)
        stop(self.watcher)
        self.server.__exit__()


def read_ticks(path: Path, window):
    if not path.exists():
        return []
    stamps = []
    # A client stopped by a signal leaves its log's unused room as zero bytes.
    for line in path.read_text().rstrip("\0").splitlines():
        parts = line.split()
        if len(parts) >= 2 and parts[1] == window:
            stamps.append(int(parts[0]))
    return stamps


def read_damage(path: Path):
    if not path.exists():
        return []
    return [float(line.split()[0]) for line in path.read_text().splitlines() if line.strip()]


def side_by_side(rows, tools, seconds, settle, work: Path):
    """Every subject at once: memory after `settle` s, then CPU, wake-ups and phase over `seconds` s."""
    work.mkdir(parents=True)
    clients = []
    try:
        for s in rows:
            clients.append(Client(s, tools["damage-watch"], work))
        time.sleep(settle)
        figures = {}
        pids = []
        for c in clients:
            if c.proc.poll() is not None:
                log(f"  {c.subject.label} ended early (status {c.proc.returncode})")
                continue
            rss, pss = memory_kib(c.proc.pid)
            figures[c.subject.label] = {"rss_kib": rss, "pss_kib": pss}
            pids += [c.proc.pid, c.server.proc.pid]
        start_ms = time.time() * 1000
        sampler = Sampler(pids)
        time.sleep(seconds)
        counters, elapsed = sampler.finish()
        end_ms = time.time() * 1000
        for c in clients:
            f = figures.get(c.subject.label)
            if f is None:
                continue
            if c.proc.poll() is not None:
                log(f"  {c.subject.label} ended during the run (status {c.proc.returncode})")
                figures[c.subject.label] = None
                continue
            mine, server = counters[c.proc.pid], counters[c.server.proc.pid]
            f.update(mine)
            f["server_cpu"] = server["cpu"]
            f["server_wakeups"] = server["wakeups"]
    finally:
        for c in clients:
            c.close()
    phases = {c.subject.label: client_phase(c, start_ms, end_ms) for c in clients}
    return figures, phases, elapsed


def client_phase(c, start_ms, end_ms):
    """The phase of the seconds a client showed between the two wall-clock times, from each source it has."""
    s = c.subject
    entry = {}
    if s.pixels:
        entry["pixels"] = analysis.pixel_phase(read_damage(c.damage_log), start_ms, end_ms, s.rate_hz)
    if s.ours:
        entry["tick"] = analysis.tick_phase(read_ticks(c.tick_log, s.window), start_ms, end_ms, s.rate_hz)
    return entry


def each_alone(ours, peer_rows, size, tools, seconds, settle, work: Path):
    """Every subject by itself on the idle machine, one after another: the figures the goals read.

    Side by side, every client wakes at the turn of the second, and whichever
    runs first after the cores idled pays for bringing the toolkit's code and
    the X server's back into the caches the cores share; those after it find
    them warm. A face whose timer fired 2 ms later than the others, and
    nothing else changed, measured a third less CPU beside them. Alone, each
    client pays its own way, as a clock on a desktop does. The peers are
    measured first, then the floor, then each batch of our faces followed by
    the floor again, and each batch is compared with the mean of the floor's
    readings on either side of it. Alone, too, a client's phase is its own:
    on two cores, each second's repaint side by side waits for the others'.
    """
    work.mkdir(parents=True)
    floor = [s for s in peer_rows if s.label == analysis.FLOOR]
    order = [s for s in peer_rows if s.label != analysis.FLOOR] + floor
    for batch in batches(ours, floor, size):
        order += batch
    sequence = []
    for n, s in enumerate(order, 1):
        log(f"  alone {n}/{len(order)}: {s.label}")
        figures, phases, _ = side_by_side([s], tools, seconds, settle, work / f"{n:02d}")
        sequence.append((s.label, figures.get(s.label), phases.get(s.label)))
    return analysis.alone_batches(sequence, analysis.FLOOR)


def cpus():
    """The CPUs this run may use (all of the machine's unless --cpus narrowed them)."""
    return len(os.sched_getaffinity(0))


def loaded(rows, tools, seconds, settle, work: Path):
    """The same with every CPU of the run kept busy by stress-ng for the whole run."""
    stress = subprocess.Popen(["stress-ng", "--cpu", str(cpus()), "--quiet"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(2)
        return side_by_side(rows, tools, seconds, settle, work)
    finally:
        stop(stress)


def load_average():
    return " ".join(Path("/proc/loadavg").read_text().split()[:3])


def batches(ours, peer_rows, size):
    """Our faces in batches of `size` (the first four together), each batch with every peer."""
    return [ours[i:i + size] + peer_rows for i in range(0, len(ours), size)]


MODES = {
    # Repeats of the runs alone and of the loaded and idle runs side by side,
    # the seconds measured in each, start-up launches, our faces measured and
    # how many of them run between two readings of the floor, or at once side
    # by side. Every client of a side-by-side batch ticks on the same
    # millisecond: the fewer, the less each second's repaint waits for the
    # others' on two cores.
    "quick": {"alone_repeats": 1, "alone_duration": 20, "repeats": 1, "loaded_repeats": 1, "duration": 40,
              "startup_runs": 8, "faces": 4, "batch": 4},
    "full": {"alone_repeats": 2, "alone_duration": 45, "repeats": 1, "loaded_repeats": 1, "duration": 120,
             "startup_runs": 20, "faces": len(FACES), "batch": 4},
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin-dir", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True, help="directory for results and logs")
    parser.add_argument("--mode", choices=MODES, default="quick")
    parser.add_argument("--alone-repeats", type=int, help="repeats of the runs with each client alone")
    parser.add_argument("--alone-duration", type=int, help="seconds each client is measured alone")
    parser.add_argument("--repeats", type=int, help="repeats of the idle run side by side")
    parser.add_argument("--loaded-repeats", type=int)
    parser.add_argument("--duration", type=int, help="seconds measured in each run side by side")
    # A text box's caret blinks for 10 s after its window opens (and after each
    # key), twice a second: a start-up cost, not a running clock's.
    parser.add_argument("--settle", type=int, default=12, help="seconds after launch before measuring")
    parser.add_argument("--startup-runs", type=int)
    parser.add_argument("--batch", type=int, help="our faces per batch, alone and side by side")
    parser.add_argument("--faces", type=int, help="measure the first N faces")
    parser.add_argument("--xdaliclock", action="store_true", help="add xdaliclock to the peers (it animates)")
    parser.add_argument("--no-peers", action="store_true",
                        help="our faces only (phase without the peers' repaints beside; no ratios)")
    parser.add_argument("--cpus", type=int,
                        help="run every client, server and load on the first N CPUs, as on a machine of N cores")
    parser.add_argument("--readme", type=Path, help="also rewrite this README's benchmark table")
    args = parser.parse_args()
    if args.cpus:
        # Every process the run starts inherits the narrowed set.
        os.sched_setaffinity(0, sorted(os.sched_getaffinity(0))[:args.cpus])
    mode = dict(MODES[args.mode])
    for key in mode:
        if getattr(args, key, None) is not None:
            mode[key] = getattr(args, key)

    tools = {name: args.bin_dir / name for name in ("marlix-clock", "minimal-qt-clock", "map-wait", "damage-watch")}
    for needed in ("Xvfb", "xclock", "stress-ng", "dbus-daemon"):
        if not shutil.which(needed):
            sys.exit(f"{needed} is missing: run bench/setup.sh")
    ours = faces(args.bin_dir)[:mode["faces"]]
    peer_rows = [] if args.no_peers else peers(args.bin_dir, args.xdaliclock)
    subjects = ours + peer_rows
    args.out.mkdir(parents=True, exist_ok=True)
    work = args.out / "logs"
    meta = {"when": datetime.datetime.now().strftime("%Y-%m-%d %H:%M"), "cpus": cpus(),
            "machine_cpus": os.cpu_count(), "load_before": load_average(), "mode": args.mode, **mode,
            "settle": args.settle}

    log(f"start-up: {mode['startup_runs']} launches of each, interleaved")
    (work / "startup").mkdir(parents=True)
    startups = startup_times(startup_subjects(args.bin_dir), tools["map-wait"], mode["startup_runs"],
                             work / "startup")
    # One entry per batch and repeat: ratios are taken within an entry, where
    # the faces and their references were measured minutes apart (alone) or
    # at once (side by side).
    runs = {"alone": [], "idle": [], "loaded": []}
    for r in range(1, mode["alone_repeats"] + 1):
        log(f"alone, repeat {r}/{mode['alone_repeats']}: each client by itself for {mode['alone_duration']} s")
        for b, entry in enumerate(each_alone(ours, peer_rows, mode["batch"], tools, mode["alone_duration"],
                                             args.settle, work / f"alone-{r}"), 1):
            runs["alone"].append({"repeat": r, "batch": b, "seconds": mode["alone_duration"], **entry})
    for kind, repeats in (("idle", mode["repeats"]), ("loaded", mode["loaded_repeats"])):
        measure = side_by_side if kind == "idle" else loaded
        for r in range(1, repeats + 1):
            for b, rows in enumerate(batches(ours, peer_rows, mode["batch"]), 1):
                log(f"{kind} run {r}/{repeats}, batch {b}: {len(rows)} clients for {mode['duration']} s")
                figures, phases, elapsed = measure(rows, tools, mode["duration"], args.settle,
                                                   work / f"{kind}-{r}-{b}")
                runs[kind].append({"repeat": r, "batch": b, "seconds": elapsed, "figures": figures,
                                   "phases": phases})
    meta["load_after"] = load_average()

    results = {"meta": meta, "subjects": [asdict(s) for s in subjects], "startups": startups, "runs": runs}
    (args.out / "results.json").write_text(json.dumps(results, indent=1))
    text = report.markdown(results)
    (args.out / "results.md").write_text(text)
    if args.readme:
        report.update_readme(args.readme, results)
        log(f"rewrote the table in {args.readme}")
    print(text)
    log(f"results in {args.out}")


if __name__ == "__main__":
    main()
