"""The benchmark's arithmetic on small fixtures: where in the minute the
windows go, the machine's load, phase from the pixels, percentiles, the runs
alone grouped round their floors' readings, the verdicts over repeats, and the
goals' ratios in every bus condition."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench"))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import analysis  # noqa: E402


class PixelPhase(unittest.TestCase):
    # One repaint reported twice (10004, 10010), an extra repaint in second 11,
    # none in second 12.
    TIMES = [10004.5, 10010.0, 11006.0, 11500.0, 13003.0]

    def test_cases(self):
        for rate, repeated in ((1, 1), (10, 0)):
            with self.subTest(rate=rate):
                got = analysis.pixel_phase(self.TIMES, 10000, 14000, rate)
                self.assertEqual(got["lags"], [4.5, 6.0, 3.0])
                self.assertEqual((got["skipped"], got["repeated"]), (1, repeated))

    def test_repaints_before_the_window_are_not_counted(self):
        got = analysis.pixel_phase([9002.0, 9600.0, 10003.0], 9500, 11000, 1)
        self.assertEqual((got["lags"], got["skipped"], got["repeated"]), ([3.0], 0, 0))


class Percentile(unittest.TestCase):
    def test_nearest_rank(self):
        for values, q, expected in (([5], 95, 5), (list(range(1, 21)), 95, 19), (list(range(1, 21)), 50, 10),
                                    ([3, 1, 2], 100, 3), ([], 95, None)):
            with self.subTest(values=values, q=q):
                self.assertEqual(analysis.percentile(values, q), expected)



DAY = 20_000 * 86_400  # a midnight, in local seconds


def at(hour, minute, second):
    return DAY + hour * 3600 + minute * 60 + second


class Placement(unittest.TestCase):
    def test_minute_turns_and_hour_starts(self):
        for start, end, turns, hour_start in (
                (at(10, 58, 45), at(10, 59, 15), 1, False),
                (at(10, 58, 35), at(10, 58, 50), 0, False),
                (at(10, 58, 0), at(10, 58, 30), 1, False),  # a turn at the window's start counts
                (at(10, 57, 1), at(10, 58, 59), 1, False),
                (at(10, 59, 45), at(11, 0, 15), 1, True),
                (at(11, 0, 59), at(11, 1, 10), 1, True),
                (at(11, 1, 0), at(11, 1, 30), 1, False)):
            with self.subTest(start=start % 3600, end=end % 3600):
                self.assertEqual(analysis.minute_turns(start, end), turns)
                self.assertEqual(analysis.touches_hour_start(start, end), hour_start)

    def test_next_slot_skips_what_would_touch_an_hour_start(self):
        minute, half = analysis.SLOTS["minute"], analysis.SLOTS["half-minute"]
        for slot, now, launch in ((minute, at(10, 57, 40), at(10, 58, 33)),
                                  (minute, at(10, 58, 33), at(10, 58, 33)),
                                  (minute, at(10, 58, 40), at(11, 1, 33)),
                                  (half, at(10, 59, 10), at(10, 59, 20)),
                                  (half, at(10, 59, 30), at(11, 0, 50))):
            with self.subTest(period=slot.period, now=now % 3600):
                self.assertEqual(analysis.next_slot(now, slot), launch)

    def test_every_window_of_a_slot_holds_the_same_turns(self):
        for name, turns in (("minute", [1]), ("half-minute", [0])):
            slot = analysis.SLOTS[name]
            launches, now = [], at(9, 40, 7)
            while now < at(12, 20, 0):
                launches.append(analysis.next_slot(now, slot))
                now = launches[-1] + 1
            windows = [w for launch in launches for w in analysis.slot_windows(launch, slot)]
            with self.subTest(name):
                cpu = analysis.placement([analysis.slot_windows(launch, slot)[0] for launch in launches])
                self.assertEqual(cpu["turns"], turns)
                self.assertEqual(analysis.placement(windows)["hour_start"], 0)
                # The next slot is launched only once the one before has closed and the load was read.
                ends = [analysis.slot_windows(launch, slot)[1][1] for launch in launches]
                self.assertGreaterEqual(min(nxt - end for end, nxt in zip(ends, launches[1:])), analysis.SLOT_GAP_S)
                # Two hours and forty minutes lose only the slots about each hour's start.
                self.assertGreater(len(launches), 150 * 60 // slot.period)


class Load(unittest.TestCase):
    def test_busy_cores_less_what_was_measured(self):
        for before, after, own, cores in (((10.0, 100.0), (12.0, 104.0), 0.0, 0.5),
                                          ((10.0, 100.0), (12.0, 104.0), 1.0, 0.25),
                                          ((10.0, 100.0), (12.0, 104.0), 3.0, 0.0),
                                          ((10.0, 100.0), (10.0, 100.0), 0.0, None)):
            with self.subTest(own=own, after=after):
                self.assertEqual(analysis.busy_cores(before, after, own), cores)

    def test_a_run_is_busy_when_any_reading_passes_the_limit(self):
        limit = analysis.BUSY_LIMIT_CORES
        self.assertTrue(analysis.busy({"before": 0.0, "during": limit + 0.01, "after": 0.0}))
        self.assertTrue(analysis.busy({"before": None, "after": limit * 2}))
        self.assertFalse(analysis.busy({"before": limit, "during": None, "after": 0.0}))


class Repeats(unittest.TestCase):
    CASES = [
        # name, (ratio, busy) per repeat, median kept, left out, verdict, indicative
        ("three quiet repeats", [(1.0, False), (1.3, False), (1.1, False)], 1.1, 0, "pass", None),
        ("two repeats are indicative", [(1.0, False), (1.3, False)], 1.15, 0, "pass", "2 repeats"),
        ("a busy repeat is left out", [(1.0, False), (2.0, True), (1.1, False), (1.25, False)], 1.1, 1, "pass",
         None),
        ("only busy repeats: all kept, indicative", [(1.5, True), (1.6, True), (1.1, True)], 1.5, 0, "FAIL",
         "busy machine"),
        ("a repeat without the figure counts for nothing", [(None, False), (1.3, False), (1.3, False)], 1.3, 0,
         "FAIL", "2 repeats"),
    ]

    def test_cases(self):
        for name, values, median, left_out, verdict, indicative in self.CASES:
            with self.subTest(name):
                got = analysis.judged(values, 1.2)
                self.assertAlmostEqual(got["ratio"]["median"], median)
                self.assertEqual((got["left_out"], got["verdict"], got["indicative"]),
                                 (left_out, verdict, indicative))


SUBJECTS = [
    {"label": "Large clock", "ours": True, "rate_hz": 1, "pixels": True, "floor": analysis.FLOOR},
    {"label": "Medium clock", "ours": True, "rate_hz": 1, "pixels": False, "floor": analysis.FLOOR},
    {"label": "Big numbers", "ours": True, "rate_hz": 1, "pixels": True, "floor": analysis.NUMERALS_FLOOR},
    {"label": analysis.PARAMETER, "ours": True, "rate_hz": 10, "pixels": True, "floor": analysis.NUMERALS_FLOOR},
    {"label": "xclock -update 1", "ours": False, "rate_hz": 1, "pixels": True, "floor": ""},
    {"label": analysis.FLOOR, "ours": False, "rate_hz": 1, "pixels": True, "floor": ""},
    {"label": analysis.NUMERALS_FLOOR, "ours": False, "rate_hz": 1, "pixels": True, "floor": ""},
]

CPU_GOAL = "CPU and its X server's <= 2x its floor's"


class RatioGoals(unittest.TestCase):
    def rows(self, runs):
        return {(r["goal"], r["subject"]): r for r in analysis.ratio_goals(SUBJECTS, runs)}

    def test_each_face_is_judged_against_the_floor_of_its_drawing(self):
        figures = {"Large clock": {"cpu": 0.09, "server_cpu": 0.02}, "Big numbers": {"cpu": 0.05, "server_cpu": 0.01},
                   analysis.FLOOR: {"cpu": 0.04, "server_cpu": 0.01},
                   analysis.NUMERALS_FLOOR: {"cpu": 0.05, "server_cpu": 0.01}}
        rows = self.rows([{"figures": figures}] * 3)
        # The client's CPU with its X server's, against the floor's with its server's.
        self.assertAlmostEqual(rows[(CPU_GOAL, "Large clock")]["ratio"]["median"], 2.2)
        self.assertEqual(rows[(CPU_GOAL, "Large clock")]["verdict"], "FAIL")
        self.assertAlmostEqual(rows[(CPU_GOAL, "Big numbers")]["ratio"]["median"], 1.0)
        self.assertEqual(rows[(CPU_GOAL, "Big numbers")]["reference"], analysis.NUMERALS_FLOOR)

    def test_ratios_are_taken_within_each_run_and_busy_runs_left_out(self):
        runs = [
            {"figures": {"Large clock": {"wakeups": 1.2}, "xclock -update 1": {"wakeups": 1.0}}},
            {"figures": {"Large clock": {"wakeups": 2.8}, "xclock -update 1": {"wakeups": 2.0}}},
            {"figures": {"Large clock": {"wakeups": 1.3}, "xclock -update 1": {"wakeups": 1.0}}},
            # The reference was measured on a busy machine: the ratio is left out.
            {"figures": {"Large clock": {"wakeups": 1.0}, "xclock -update 1": {"wakeups": 0.1}},
             "busy": ["xclock -update 1"]},
        ]
        wake = self.rows(runs)[("wake-ups <= 1.25x xclock -update 1", "Large clock")]
        self.assertEqual((wake["ratio"]["min"], wake["ratio"]["median"], wake["ratio"]["max"]), (1.2, 1.3, 1.4))
        self.assertEqual((wake["left_out"], wake["verdict"], wake["indicative"]), (1, "FAIL", None))

    def test_subject_selectors(self):
        rows = self.rows([{"figures": {}}])
        one_hz = {s for g, s in rows if g.startswith("wake-ups <= 1.25x")}
        self.assertEqual(one_hz, {"Large clock", "Medium clock", "Big numbers"})
        self.assertIn((CPU_GOAL, analysis.PARAMETER), rows)
        # No Color clock measured: its goals have no row rather than a made-up one.
        self.assertFalse([s for _, s in rows if s == "Color clock"])
        self.assertEqual(rows[(CPU_GOAL, analysis.PARAMETER)]["verdict"], "n/a")


class StartupGoals(unittest.TestCase):
    def test_each_bus_condition_is_judged_and_stale_launches_left_out(self):
        def launches(*frames, stale=0):
            return [{"frame": f, "stale_bus": i < stale} for i, f in enumerate(frames)]

        floor = launches(40, 40, 41)
        startups = {
            "bus running": {"Marlix Clock": launches(44, 48, 46), analysis.MENU_FLOOR: floor},
            # Two launches found the bus an earlier one started, and came up fast:
            # with them the median would be 44 (1.1x, a pass).
            "no bus, autolaunched": {"Marlix Clock": launches(30, 30, 44, 52, 54, stale=2),
                                     analysis.MENU_FLOOR: floor},
            "dead bus": {"Marlix Clock": launches(60), analysis.MENU_FLOOR: launches(40)},
            "unreachable address": {"Marlix Clock": [], analysis.MENU_FLOOR: floor},
        }
        rows = {r["condition"]: r for r in analysis.startup_goals(startups)}
        self.assertAlmostEqual(rows["bus running"]["ratio"], 1.15)
        self.assertEqual(rows["bus running"]["verdict"], "pass")
        self.assertAlmostEqual(rows["no bus, autolaunched"]["ratio"], 1.3)
        self.assertEqual((rows["no bus, autolaunched"]["verdict"], rows["no bus, autolaunched"]["left_out"]),
                         ("FAIL", 2))
        self.assertEqual(rows["dead bus"]["indicative"], "1 launch")
        self.assertEqual(rows["unreachable address"]["verdict"], "n/a")


class AloneBatches(unittest.TestCase):
    def test_each_batch_is_compared_with_its_floor_on_either_side(self):
        sequence = [
            ("xclock -update 1", {"cpu": 0.01, "wakeups": 1.0}, "xclock's seconds", False),
            (analysis.FLOOR, {"cpu": 0.020, "server_cpu": 0.0, "wakeups": 1.0}, "floor's first seconds", False),
            ("Large clock", {"cpu": 0.022, "server_cpu": 0.0, "wakeups": 1.0}, "Large clock's seconds", False),
            (analysis.FLOOR, {"cpu": 0.030, "server_cpu": 0.0, "wakeups": 1.2}, "floor's second seconds", True),
            ("Medium clock", {"cpu": 0.015, "server_cpu": 0.0, "wakeups": 1.0}, "Medium clock's seconds", False),
            (analysis.FLOOR, None, "the floor ended early", False),
            (analysis.NUMERALS_FLOOR, {"cpu": 0.040, "server_cpu": 0.0}, "numerals' seconds", False),
            ("Big numbers", {"cpu": 0.044, "server_cpu": 0.0}, "Big numbers' seconds", False),
            (analysis.NUMERALS_FLOOR, {"cpu": 0.048, "server_cpu": 0.0}, "numerals' second seconds", False),
        ]
        runs = analysis.alone_batches(sequence, analysis.FLOORS)
        self.assertEqual(len(runs), 3)
        first, second, third = runs
        self.assertAlmostEqual(first["figures"][analysis.FLOOR]["cpu"], 0.025)
        self.assertAlmostEqual(first["figures"][analysis.FLOOR]["wakeups"], 1.1)
        # A reading that is missing leaves the one that was taken.
        self.assertAlmostEqual(second["figures"][analysis.FLOOR]["cpu"], 0.030)
        self.assertEqual(set(second["figures"]), {"xclock -update 1", "Medium clock", analysis.FLOOR})
        # The numerals' floor is read round its own faces, not the other floor's.
        self.assertAlmostEqual(third["figures"][analysis.NUMERALS_FLOOR]["cpu"], 0.044)
        self.assertNotIn(analysis.FLOOR, third["figures"])
        # A floor reading on a busy machine makes both batches it brackets busy.
        self.assertEqual((first["busy"], second["busy"], third["busy"]), ([analysis.FLOOR], [analysis.FLOOR], []))
        # A peer measured once counts its seconds once.
        self.assertEqual(first["phases"]["xclock -update 1"], "xclock's seconds")
        self.assertNotIn("xclock -update 1", second["phases"])
        self.assertEqual(second["phases"][analysis.FLOOR], "floor's second seconds")
        ratios = {(r["goal"], r["subject"]): r["ratio"] for r in analysis.ratio_goals(SUBJECTS, runs)}
        self.assertAlmostEqual(ratios[(CPU_GOAL, "Large clock")]["median"], 0.88)
        self.assertAlmostEqual(ratios[(CPU_GOAL, "Big numbers")]["median"], 1.0)

    def test_without_a_floor_every_reading_is_one_run(self):
        sequence = [("Large clock", {"cpu": 0.02}, "a", False), ("Medium clock", {"cpu": 0.01}, "b", True)]
        self.assertEqual(analysis.alone_batches(sequence, analysis.FLOORS),
                         [{"figures": {"Large clock": {"cpu": 0.02}, "Medium clock": {"cpu": 0.01}},
                           "phases": {"Large clock": "a", "Medium clock": "b"}, "busy": ["Medium clock"]}])


class PhaseGoals(unittest.TestCase):
    def test_lags_pool_over_repeats_and_gaps_add_up(self):
        def figures(lags, skipped=0, repeated=0):
            return {"lags": lags, "skipped": skipped, "repeated": repeated}

        def repeat(phases, busy=()):
            return {"phases": phases, "busy": list(busy)}

        phases = {
            # Lags are read from each client alone; side by side they wait for the others.
            "alone": [repeat({"Large clock": figures([2, 3, 4])}), repeat({"Large clock": figures([3, 3, 12])}),
                      repeat({"Large clock": figures([3, 4, 5])}),
                      repeat({"Large clock": figures([90, 90, 90])}, busy=["Large clock"])],
            "idle": [repeat({"Large clock": figures([40], repeated=1)}), repeat({"Large clock": figures([4])})],
            "loaded": [repeat({"Large clock": figures([9], skipped=2)})],
        }
        got = {(r["goal"], r["subject"]): r for r in analysis.phase_goals(SUBJECTS, phases)}
        median = got[("phase median <= 5 ms, idle", "Large clock")]
        self.assertEqual((median["value"], median["indicative"]), (3, None))
        self.assertEqual(got[("phase p95 <= 10 ms, idle", "Large clock")]["value"], 12)
        self.assertEqual(got[("0 skipped or repeated seconds, idle", "Large clock")]["value"], 1)
        loaded = got[("0 skipped or repeated seconds, loaded", "Large clock")]
        self.assertEqual((loaded["value"], loaded["indicative"]), (2, "1 repeat"))
        # The Medium clock shows no seconds: no pixel goal for it.
        self.assertNotIn(("phase median <= 5 ms, idle", "Medium clock"), got)


if __name__ == "__main__":
    unittest.main()
