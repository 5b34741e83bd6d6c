#!/usr/bin/env python3
"""Times Marlix Clock's faces against peer clocks.

Each client runs on an X server of its own (Xvfb, display chosen by the
server itself through -displayfd) with a session bus of its own, so the
server's and the bus's CPU are that client's. Figures: start-up to the first
drawn pixels in four bus conditions, memory, CPU time per minute of the
client's threads, of its server and of its bus, wake-ups per second, and the
phase of each displayed second from the pixels.

Every measurement takes a slot of the minute (analysis.SLOTS): the client is
launched, left to settle, measured for CPU with nothing else attached to its
server, then a watcher of the server's pixels is attached and the phase of
its seconds measured. The goals read each client measured alone on the idle
machine, with each batch of faces between two readings of its floor; the
clients also run all at once side by side, idle and with every core loaded,
for the seconds they skip or repeat when they share the machine, and for
their memory. The machine's own load is read before, during and after each
slot; a slot during which something else kept it busy is marked and left out
of the verdicts while repeats that were not remain.
Writes results.json and results.md into the output directory.
"""

import argparse
import datetime
import json
import os
import select
import shutil
import signal
import socket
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
    rate_hz: int = 1
    pixels: bool = True  # whether each new second shows as the only change of the pixels
    floor: str = ""  # the floor a face of ours is judged against
    alone: bool = True  # whether it is measured alone too, or only side by side


# Our faces: label, window, timer rate, whether the pixels time each second,
# and the floor of their kind of drawing. The Medium and Small clocks and the
# Number systems show no seconds, so their phase cannot be read off the
# pixels. The first four are the quick mode's.
FACES = [
    ("Large clock", "frmClockLrg", 1, True, analysis.FLOOR),
    ("Medium clock", "frmClockMed", 1, False, analysis.FLOOR),
    (analysis.PARAMETER, "frmParameter", 10, True, analysis.NUMERALS_FLOOR),
    ("Color clock", "frmColor", 1, True, analysis.FLOOR),
    ("Small clock", "frmClockSml", 1, False, analysis.FLOOR),
    ("Simple clock", "frmSimpleClock", 1, True, analysis.FLOOR),
    ("Big numbers", "frmBigNumbers", 1, True, analysis.NUMERALS_FLOOR),
    ("Small color clock", "frmSmallColor", 1, True, analysis.FLOOR),
    ("Keyboard clock", "frmKBClock", 1, True, analysis.FLOOR),
    ("Number systems", "frmNumSysTime", 1, False, analysis.FLOOR),
    ("Grid clock", "frmGridClock", 1, True, analysis.FLOOR),
    ("Binary clock", "frmBinary", 1, True, analysis.FLOOR),
]


def faces(bin_dir: Path):
    # The Large clock is the program as installed; the other faces are opened
    # at start by the benchmark's build of it.
    def program(window):
        if window == "frmClockLrg":
            return [str(bin_dir / "marlix-clock")], {}
        return [str(bin_dir / "marlix-clock-start-face")], {"MARLIX_START_FACE": window}

    return [Subject(label, *program(window), True, rate, pixels, floor) for label, window, rate, pixels, floor in FACES]


# The minimal Qt clock sends its pictures to the X server as the program does
# (over the connection, not through shared memory), so the floor has every
# advantage the program takes from the toolkit's settings.
FLOOR_ENV = {"QT_XCB_NO_MITSHM": "1"}


def peers(bin_dir: Path, with_xdaliclock):
    minimal = str(bin_dir / "minimal-qt-clock")
    rows = [
        Subject(analysis.FLOOR, [minimal], FLOOR_ENV),
        Subject(analysis.NUMERALS_FLOOR, [minimal, "--numerals"], FLOOR_ENV),
        Subject("Minimal Qt clock 10 Hz timer", [minimal, "--poll-ms", "100"], FLOOR_ENV, rate_hz=10, alone=False),
        Subject("xclock -update 1", ["xclock", "-update", "1"]),
    ]
    if with_xdaliclock:
        rows.append(Subject("xdaliclock", ["xdaliclock"], rate_hz=0, pixels=False, alone=False))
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
    if popen is None or popen.poll() is not None:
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


def processes():
    """{pid: (parent pid, command name)} of every process."""
    table = {}
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            text = (entry / "stat").read_text()
            name = text[text.index("(") + 1:text.rindex(")")]
            table[int(entry.name)] = (int(text.rsplit(") ", 1)[1].split()[1]), name)
        except (FileNotFoundError, ProcessLookupError, ValueError, IndexError):
            pass
    return table


def descendants(pid):
    """The process and every process started under it (a bus's activated services)."""
    table = processes()
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        todo += [child for child, (parent, _) in table.items() if parent == p]
    return found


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
            out[p] = {"cpu": ns / 1e9 / elapsed * 60, "seconds": ns / 1e9, "wakeups": wakes / elapsed,
                      "threads_came": len(set(self.last[p]) - set(self.first[p])),
                      "threads_went": sum(1 for t in self.gone[p] if self.last[p][t] != self.first[p].get(t))}
        return out, elapsed


def memory_kib(pid):
    """RSS, PSS and USS (the pages no other process maps) in KiB."""
    values = {}
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        parts = line.split()
        if parts and parts[0] in ("Rss:", "Pss:", "Private_Clean:", "Private_Dirty:"):
            values[parts[0][:-1]] = int(parts[1])
    return {"rss_kib": values["Rss"], "pss_kib": values["Pss"],
            "uss_kib": values["Private_Clean"] + values["Private_Dirty"]}


def machine_reading():
    """(CPU seconds the whole machine has spent busy, monotonic seconds)."""
    fields = [int(v) for v in Path("/proc/stat").read_text().split("\n", 1)[0].split()[1:9]]
    user, nice, system, _idle, _iowait, irq, softirq, steal = fields
    return (user + nice + system + irq + softirq + steal) / os.sysconf("SC_CLK_TCK"), time.monotonic()


def load_over(seconds):
    """Cores the machine keeps busy over the next `seconds`."""
    before = machine_reading()
    time.sleep(seconds)
    return analysis.busy_cores(before, machine_reading())


def own_cpu_seconds():
    """This benchmark's own CPU time, which is not the rest of the machine's."""
    t = os.times()
    return t.user + t.system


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


def environment(display, bus_address, extra):
    """The caller's environment on another display and bus: nothing of the caller's session leaks in.
    `bus_address` None leaves no bus address at all."""
    env = dict(os.environ)
    for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR", "DBUS_SESSION_BUS_ADDRESS"):
        env.pop(name, None)
    env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb"})
    if bus_address is not None:
        env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
    env.update(extra)
    return env


# Session buses ----------------------------------------------------------------------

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
        # What the bus started for its clients (the accessibility bus) goes with it.
        for pid in descendants(self.proc.pid)[1:]:
            stop_pid(pid)
        stop(self.proc)


AUTOLAUNCHED = ("dbus-launch", "dbus-daemon")


def autolaunched_buses(known):
    """Bus processes that are not in `known`: those the session-bus library started for a client."""
    return [pid for pid, (_, name) in processes().items()
            if name in AUTOLAUNCHED and pid not in known and running(pid)]


def dead_bus_address(work: Path):
    """The address of a socket that nothing listens on: a bus whose daemon died."""
    path = work / "dead-bus"
    with socket.socket(socket.AF_UNIX) as s:
        s.bind(str(path))
    return f"unix:path={path}"


# Start-up ---------------------------------------------------------------------------

# Each condition has an X server of its own, so that a bus one condition's
# launches start is never found by another's. With no address at all, the
# session-bus library starts a bus (dbus-launch) and leaves its address on
# the display for later clients: every bus so started is ended after its
# launch, so that each launch starts one afresh.
STARTUP_CONDITIONS = ("bus running", "no bus, autolaunched", "unreachable address", "dead bus")


def startup_times(rows, map_wait: Path, runs, work: Path):
    """Milliseconds from launch to the first drawn pixels of the first window, in every bus condition.

    Launches are interleaved over subjects and conditions. Returns
    {condition: {label: [{"frame": ms, "stale_bus": whether a bus was left from an earlier launch}]}}.
    """
    times = {condition: {s.label: [] for s in rows} for condition in STARTUP_CONDITIONS}
    servers = {c: XServer(work / f"xvfb-{n}.log").__enter__() for n, c in enumerate(STARTUP_CONDITIONS)}
    bus = SessionBus(work / "dbus-startup.log").__enter__()
    known = {pid for pid, (_, name) in processes().items() if name in AUTOLAUNCHED}
    addresses = {"bus running": bus.address, "no bus, autolaunched": None,
                 "unreachable address": f"unix:path={work / 'no-such-bus'}", "dead bus": dead_bus_address(work)}
    try:
        for _ in range(runs):
            for s in rows:
                for condition in STARTUP_CONDITIONS:
                    # Only the display of the condition without an address
                    # can hold a bus's address for a later launch.
                    stale = autolaunched_buses(known)
                    for pid in stale:
                        stop_pid(pid)
                    stale = stale and addresses[condition] is None
                    env = environment(servers[condition].display, addresses[condition], s.env)
                    result = subprocess.run([str(map_wait)] + s.argv, env=env, stdout=subprocess.PIPE,
                                            stderr=subprocess.DEVNULL, text=True)
                    words = result.stdout.split()
                    if len(words) == 3:
                        times[condition][s.label].append({"frame": float(words[1]), "stale_bus": bool(stale)})
                    if words:
                        stop_pid(int(words[-1]))
                    for pid in autolaunched_buses(known):
                        stop_pid(pid)
                    time.sleep(0.2)
    finally:
        bus.__exit__()
        for server in servers.values():
            server.__exit__()
    return times


# Slots ------------------------------------------------------------------------------

def local_now():
    """Now in local seconds: the epoch's seconds as the clocks show them."""
    now = time.time()
    return now + time.localtime(now).tm_gmtoff


def sleep_until(local):
    delay = local - local_now()
    if delay > 0:
        time.sleep(delay)


def wall_ms(local):
    """A local time in wall-clock milliseconds, as the pixel watcher stamps its lines."""
    return (local - time.localtime(local).tm_gmtoff) * 1000


class Client:
    """One subject on its own X server and bus; the pixel watcher attached on demand."""

    def __init__(self, subject: Subject, work: Path):
        self.subject = subject
        slug = "-".join("".join(c if c.isalnum() else " " for c in subject.label.lower()).split())
        self.damage_log = work / f"{slug}.damage"
        self.server = XServer(work / f"{slug}.xvfb.log").__enter__()
        self.bus = SessionBus(work / f"{slug}.dbus.log").__enter__()
        self.watcher = None
        self.proc = subprocess.Popen(subject.argv,
                                     env=environment(self.server.display, self.bus.address, subject.env),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def watch(self, damage_watch: Path):
        with open(self.damage_log, "w") as out:
            self.watcher = subprocess.Popen([str(damage_watch)],
                                            env=environment(self.server.display, None, {}),
                                            stdout=out, stderr=subprocess.DEVNULL)

    def phase(self, start_ms, end_ms):
        if not self.subject.pixels:
            return None
        times = [float(line.split()[0]) for line in self.damage_log.read_text().splitlines() if line.strip()]
        return analysis.pixel_phase(times, start_ms, end_ms, self.subject.rate_hz)

    def close(self):
        stop(self.proc)
        stop(self.watcher)
        self.bus.__exit__()
        self.server.__exit__()


def cpus():
    """The CPUs this run may use (all of the machine's unless --cpus narrowed them)."""
    return len(os.sched_getaffinity(0))


def run_slot(rows, slot, tools, work: Path, side_by_side=False, load=None):
    """The given subjects at once in the next slot of the minute.

    Alone, the CPU window has nothing attached to the client's server, and
    the phase window follows with the pixel watcher attached. Side by side,
    the watchers are attached from the start, and the CPU window gives the
    seconds skipped or repeated when every client ticks at once; its server
    CPU, the watcher's work included, is not reported. `load`, a command,
    keeps the machine busy from before the launch to the end.
    Returns (figures by label, phases by label, the slot's record).
    """
    work.mkdir(parents=True)
    launch = analysis.next_slot(local_now() + analysis.LOAD_BEFORE_S, slot)
    (cpu_start, cpu_end), (phase_start, phase_end) = analysis.slot_windows(launch, slot)
    sleep_until(launch - analysis.LOAD_BEFORE_S)
    before = machine_reading()
    stress = None
    if load:
        stress = subprocess.Popen(load, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sleep_until(launch)
    reading = {"before": analysis.busy_cores(before, machine_reading())}
    clients, figures, phases = [], {}, {}
    try:
        for s in rows:
            clients.append(Client(s, work))
            if side_by_side:
                clients[-1].watch(tools["damage-watch"])
        sleep_until(cpu_start)
        pids = {}
        for c in clients:
            if c.proc.poll() is not None:
                log(f"  {c.subject.label} ended early (status {c.proc.returncode})")
                continue
            figures[c.subject.label] = memory_kib(c.proc.pid)
            pids[c.subject.label] = (c.proc.pid, c.server.proc.pid, descendants(c.bus.proc.pid))
        all_pids = [p for client, server, bus in pids.values() for p in (client, server, *bus)]
        start, own = machine_reading(), own_cpu_seconds()
        sampler = Sampler(all_pids)
        sleep_until(cpu_end)
        counters, _ = sampler.finish()
        measured = sum(c["seconds"] for c in counters.values()) + own_cpu_seconds() - own
        reading["during"] = analysis.busy_cores(start, machine_reading(), measured)
        for c in clients:
            label = c.subject.label
            if label not in pids:
                continue
            if c.proc.poll() is not None:
                log(f"  {label} ended during the run (status {c.proc.returncode})")
                figures[label] = None
                continue
            client, server, bus = pids[label]
            figures[label].update(counters[client])
            if not side_by_side:
                figures[label]["server_cpu"] = counters[server]["cpu"]
                figures[label]["server_wakeups"] = counters[server]["wakeups"]
                figures[label]["bus_cpu"] = sum(counters[p]["cpu"] for p in bus)
        if side_by_side:
            windows = [(cpu_start, cpu_end)]
            for c in clients:
                phases[c.subject.label] = c.phase(wall_ms(cpu_start), wall_ms(cpu_end))
        else:
            windows = [(cpu_start, cpu_end), (phase_start, phase_end)]
            for c in clients:
                c.watch(tools["damage-watch"])
            sleep_until(phase_end)
            for c in clients:
                phases[c.subject.label] = c.phase(wall_ms(phase_start), wall_ms(phase_end))
    finally:
        for c in clients:
            c.close()
        stop(stress)
    reading["after"] = load_over(analysis.LOAD_AFTER_S)
    record = {"labels": [s.label for s in rows], "launch": time.strftime("%H:%M:%S", time.gmtime(launch)),
              "windows": windows, "load": reading, "busy": not load and analysis.busy(reading)}
    if record["busy"]:
        log(f"  the machine was busy: {reading}")
    return figures, phases, record


def each_alone(ours, peer_rows, size, slot, tools, work: Path):
    """Every subject by itself on the idle machine, one slot after another: the figures the goals read.

    Side by side, every client wakes at the turn of the second, and whichever
    runs first after the cores idled pays for bringing the toolkit's code and
    the X server's back into the caches the cores share; those after it find
    them warm. Alone, each client pays its own way, as a clock on a desktop
    does. The peers are measured first, then for each floor its faces in
    batches of `size`, each batch between two readings of the floor, and each
    batch is compared with the mean of those readings. Alone, too, a client's
    phase is its own: on two cores, each second's repaint side by side waits
    for the others'. Returns (runs, records).
    """
    work.mkdir(parents=True)
    floors = {s.label: s for s in peer_rows if s.label in analysis.FLOORS}
    order = [s for s in peer_rows if s.alone and s.label not in floors]
    for label, floor in floors.items():
        mine = [s for s in ours if s.floor == label]
        for i in range(0, len(mine), size):
            order += [floor] + mine[i:i + size]
        if mine:
            order.append(floor)
    sequence, records = [], []
    for n, s in enumerate(order, 1):
        log(f"  alone {n}/{len(order)}: {s.label}")
        figures, phases, record = run_slot([s], slot, tools, work / f"{n:02d}")
        sequence.append((s.label, figures.get(s.label), phases.get(s.label), record["busy"]))
        records.append(record)
    return analysis.alone_batches(sequence, analysis.FLOORS), records


MODES = {
    # Repeats of the runs alone and of the idle and loaded runs side by side,
    # the slot each measurement takes, start-up launches in each condition,
    # our faces measured and how many run between two readings of a floor.
    "quick": {"repeats": 3, "slot": "half-minute", "startup_runs": 8, "faces": 4, "batch": 5},
    "full": {"repeats": 3, "slot": "minute", "startup_runs": 20, "faces": len(FACES), "batch": 5},
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin-dir", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True, help="directory for results and logs")
    parser.add_argument("--mode", choices=MODES, default="quick")
    parser.add_argument("--repeats", type=int, help="repeats of every run (fewer than 3 are indicative)")
    parser.add_argument("--slot", choices=analysis.SLOTS, help="the slot of the minute each measurement takes")
    parser.add_argument("--startup-runs", type=int, help="start-up launches of each subject in each condition")
    parser.add_argument("--batch", type=int, help="our faces between two readings of their floor")
    parser.add_argument("--faces", type=int, help="measure the first N faces")
    parser.add_argument("--xdaliclock", action="store_true", help="add xdaliclock side by side (it animates)")
    parser.add_argument("--no-peers", action="store_true",
                        help="our faces only (phase without the peers' repaints beside; no ratios)")
    parser.add_argument("--cpus", type=int,
                        help="run every client, server and load on the first N CPUs, as on a machine of N cores")
    parser.add_argument("--readme", type=Path, help="also rewrite the benchmark table in this file (docs/benchmark.md)")
    args = parser.parse_args()
    if args.cpus:
        # Every process the run starts inherits the narrowed set.
        os.sched_setaffinity(0, sorted(os.sched_getaffinity(0))[:args.cpus])
    mode = dict(MODES[args.mode])
    for key in mode:
        if getattr(args, key, None) is not None:
            mode[key] = getattr(args, key)
    slot = analysis.SLOTS[mode["slot"]]

    tools = {name: args.bin_dir / name for name in (
        "marlix-clock", "marlix-clock-start-face", "minimal-qt-clock", "map-wait", "damage-watch")}
    for needed in ("Xvfb", "xclock", "stress-ng", "dbus-daemon", "dbus-launch"):
        if not shutil.which(needed):
            sys.exit(f"{needed} is missing: run bench/setup.sh")
    ours = faces(args.bin_dir)[:mode["faces"]]
    peer_rows = [] if args.no_peers else peers(args.bin_dir, args.xdaliclock)
    subjects = ours + peer_rows
    args.out.mkdir(parents=True, exist_ok=True)
    work = args.out / "logs"
    meta = {"when": datetime.datetime.now().strftime("%Y-%m-%d %H:%M"), "cpus": cpus(),
            "machine_cpus": os.cpu_count(), "mode": args.mode, **mode, "slot_times": asdict(slot),
            "busy_limit": analysis.BUSY_LIMIT_CORES}

    log(f"start-up: {mode['startup_runs']} launches of each in each bus condition, interleaved")
    (work / "startup").mkdir(parents=True)
    startup_load = {"before": load_over(2)}
    startups = startup_times(startup_subjects(args.bin_dir), tools["map-wait"], mode["startup_runs"],
                             work / "startup")
    startup_load["after"] = load_over(2)
    meta["startup_load"] = startup_load
    # One entry per batch and repeat: ratios are taken within an entry, where
    # the faces and their references were measured minutes apart (alone) or
    # at once (side by side).
    runs = {"alone": [], "idle": [], "loaded": []}
    records = []
    stress = ["stress-ng", "--cpu", str(cpus()), "--quiet"]
    for r in range(1, mode["repeats"] + 1):
        log(f"repeat {r}/{mode['repeats']}: each client alone")
        batches, alone_records = each_alone(ours, peer_rows, mode["batch"], slot, tools, work / f"alone-{r}")
        for b, entry in enumerate(batches, 1):
            runs["alone"].append({"repeat": r, "batch": b, **entry})
        records += [{"kind": "alone", "repeat": r, **rec} for rec in alone_records]
        for kind, load in (("idle", None), ("loaded", stress)):
            log(f"repeat {r}/{mode['repeats']}: {len(subjects)} clients side by side, {kind}")
            figures, phases, record = run_slot(subjects, slot, tools, work / f"{kind}-{r}", True, load)
            runs[kind].append({"repeat": r, "figures": figures, "phases": phases,
                               "busy": sorted(figures) if record["busy"] else []})
            records.append({"kind": kind, "repeat": r, **record})

    results = {"meta": meta, "subjects": [asdict(s) for s in subjects], "startups": startups, "runs": runs,
               "records": records}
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
