"""The benchmark's arithmetic on small fixtures: phase with the warm-up cut,
skipped and repeated seconds, percentiles, the runs alone grouped round the
floor's readings, and the goals' ratios."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench"))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import analysis  # noqa: E402


def ten_hz(first_second, last_second):
    """A 10 Hz timer's ticks, 2 ms after each tenth, through the given seconds."""
    return [s * 1000 + tenth * 100 + 2 for s in range(first_second, last_second + 1) for tenth in range(10)]


class TickPhase(unittest.TestCase):
    CASES = [
        # name, stamps, window start, window end, rate, lags, skipped, repeated
        ("the first tick after the cut shows the second the tick before it showed",
         ten_hz(10, 14), 12350, 15000, 10, [2, 2], 0, 0),
        ("a change right after the cut is timed from its predecessor before it",
         [10002, 11003, 12004, 13002], 11500, 14000, 1, [4, 2], 0, 0),
        ("a second read twice is repeated, the one never read skipped",
         [10002, 11002, 11998, 13004], 10500, 14000, 1, [2, 4], 1, 1),
        ("the first tick of all changes nothing that can be timed",
         [12005, 13003], 11000, 14000, 1, [3], 1, 0),
        ("a 10 Hz face reads each second ten times without repeating it",
         ten_hz(20, 21), 20000, 22000, 10, [2], 0, 0),
    ]

    def test_cases(self):
        for name, stamps, start, end, rate, lags, skipped, repeated in self.CASES:
            with self.subTest(name):
                got = analysis.tick_phase(stamps, start, end, rate)
                self.assertEqual((got["lags"], got["skipped"], got["repeated"]), (lags, skipped, repeated))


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


SUBJECTS = [
    {"label": "Large clock", "ours": True, "rate_hz": 1, "pixels": True},
    {"label": "Medium clock", "ours": True, "rate_hz": 1, "pixels": False},
    {"label": analysis.PARAMETER, "ours": True, "rate_hz": 10, "pixels": True},
    {"label": "xclock -update 1", "ours": False, "rate_hz": 1, "pixels": True},
    {"label": analysis.FLOOR, "ours": False, "rate_hz": 1, "pixels": True},
]


class RatioGoals(unittest.TestCase):
    def rows(self, runs):
        return {(r["goal"], r["subject"]): r for r in analysis.ratio_goals(SUBJECTS, runs)}

    def test_ratios_are_taken_within_each_run_and_judged_on_their_median(self):
        runs = [
            {"Large clock": {"wakeups": 1.2, "cpu": 0.05}, "xclock -update 1": {"wakeups": 1.0},
             analysis.FLOOR: {"cpu": 0.05}},
            {"Large clock": {"wakeups": 2.8, "cpu": 0.09}, "xclock -update 1": {"wakeups": 2.0},
             analysis.FLOOR: {"cpu": 0.10}},
            {"Large clock": {"wakeups": 1.3}, "xclock -update 1": {"wakeups": 1.0}},
        ]
        rows = self.rows(runs)
        wake = rows[("wake-ups <= 1.25x xclock -update 1", "Large clock")]
        self.assertEqual((wake["ratio"]["min"], wake["ratio"]["median"], wake["ratio"]["max"]), (1.2, 1.3, 1.4))
        self.assertEqual(wake["verdict"], "FAIL")
        cpu = rows[("CPU <= 1.2x minimal Qt clock (1 Hz)", "Large clock")]
        # The third run had no minimal clock: two ratios, 1.0 and 0.9.
        self.assertEqual(cpu["ratio"]["n"], 2)
        self.assertAlmostEqual(cpu["ratio"]["median"], 0.95)
        self.assertEqual(cpu["verdict"], "pass")

    def test_subject_selectors(self):
        rows = self.rows([{}])
        one_hz = {s for g, s in rows if g.startswith("wake-ups <= 1.25x")}
        self.assertEqual(one_hz, {"Large clock", "Medium clock"})
        self.assertIn(("CPU <= 3x minimal Qt clock (1 Hz)", analysis.PARAMETER), rows)
        # No Color clock measured: its goals have no row rather than a made-up one.
        self.assertFalse([s for _, s in rows if s == "Color clock"])
        self.assertEqual(rows[("CPU <= 3x minimal Qt clock (1 Hz)", analysis.PARAMETER)]["verdict"], "n/a")

    def test_startup_compares_medians(self):
        row = analysis.startup_goal({"Marlix Clock": [130, 120, 500], analysis.FLOOR: [100, 90, 110]})
        self.assertAlmostEqual(row["ratio"], 1.3)
        self.assertEqual(row["verdict"], "FAIL")


class AloneBatches(unittest.TestCase):
    def test_each_batch_is_compared_with_the_floor_on_either_side(self):
        sequence = [
            ("xclock -update 1", {"cpu": 0.01, "wakeups": 1.0}, "xclock's seconds"),
            (analysis.FLOOR, {"cpu": 0.020, "wakeups": 1.0}, "floor's first seconds"),
            ("Large clock", {"cpu": 0.022, "wakeups": 1.0}, "Large clock's seconds"),
            (analysis.FLOOR, {"cpu": 0.030, "wakeups": 1.2}, "floor's second seconds"),
            ("Medium clock", {"cpu": 0.015, "wakeups": 1.0}, "Medium clock's seconds"),
            (analysis.FLOOR, None, "the floor ended early"),
        ]
        runs = analysis.alone_batches(sequence, analysis.FLOOR)
        self.assertEqual(len(runs), 2)
        first, second = runs
        self.assertAlmostEqual(first["figures"][analysis.FLOOR]["cpu"], 0.025)
        self.assertAlmostEqual(first["figures"][analysis.FLOOR]["wakeups"], 1.1)
        # A reading that is missing leaves the one that was taken.
        self.assertAlmostEqual(second["figures"][analysis.FLOOR]["cpu"], 0.030)
        self.assertEqual(set(second["figures"]), {"xclock -update 1", "Medium clock", analysis.FLOOR})
        # A peer measured once counts its seconds once.
        self.assertEqual(first["phases"]["xclock -update 1"], "xclock's seconds")
        self.assertNotIn("xclock -update 1", second["phases"])
        self.assertEqual(second["phases"][analysis.FLOOR], "floor's second seconds")
        ratios = {(r["goal"], r["subject"]): r["ratio"]
                  for r in analysis.ratio_goals(SUBJECTS, [run["figures"] for run in runs])}
        self.assertAlmostEqual(ratios[("CPU <= 1.2x minimal Qt clock (1 Hz)", "Large clock")]["median"], 0.88)
        self.assertAlmostEqual(ratios[("CPU <= 1.2x minimal Qt clock (1 Hz)", "Medium clock")]["median"], 0.5)

    def test_without_the_floor_every_reading_is_one_run(self):
        sequence = [("Large clock", {"cpu": 0.02}, "a"), ("Medium clock", {"cpu": 0.01}, "b")]
        self.assertEqual(analysis.alone_batches(sequence, analysis.FLOOR),
                         [{"figures": {"Large clock": {"cpu": 0.02}, "Medium clock": {"cpu": 0.01}},
                           "phases": {"Large clock": "a", "Medium clock": "b"}}])


class PhaseGoals(unittest.TestCase):
    def test_lags_pool_over_repeats_and_gaps_add_up(self):
        def figures(lags, skipped=0, repeated=0):
            return {"lags": lags, "skipped": skipped, "repeated": repeated}

        phases = {
            # Lags are read from each client alone; side by side they wait for the others.
            "alone": [{"Large clock": {"tick": figures([2, 3, 4]), "pixels": figures([4, 5, 30])}},
                     {"Large clock": {"tick": figures([3, 3, 12]), "pixels": figures([6, 6, 6])}}],
            "idle": [{"Large clock": {"tick": figures([40, 40, 40], repeated=1), "pixels": figures([40])}}],
            "loaded": [{"Large clock": {"tick": figures([9], skipped=2), "pixels": figures([9])}}],
        }
        got = {(r["goal"], r["subject"]): r for r in analysis.phase_goals(SUBJECTS, phases, "tick")}
        self.assertEqual(got[("phase median <= 5 ms, idle", "Large clock")]["value"], 3)
        self.assertEqual(got[("phase p95 <= 10 ms, idle", "Large clock")]["verdict"], "FAIL")
        self.assertEqual(got[("0 skipped or repeated seconds, idle", "Large clock")]["value"], 1)
        self.assertEqual(got[("0 skipped or repeated seconds, loaded", "Large clock")]["value"], 2)
        self.assertEqual(got[("phase median <= 5 ms, idle", "Medium clock")]["verdict"], "n/a")
        pixels = {(r["goal"], r["subject"]) for r in analysis.phase_goals(SUBJECTS, phases, "pixels")}
        # The Medium clock shows no seconds: no pixel goal for it.
        self.assertNotIn(("phase median <= 5 ms, idle", "Medium clock"), pixels)
        self.assertIn(("phase median <= 5 ms, idle", "Large clock"), pixels)


if __name__ == "__main__":
    unittest.main()
