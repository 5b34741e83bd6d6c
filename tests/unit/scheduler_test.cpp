/*
 * Checks when a form's timer fires, by recording the time the form reads at each tick and
 * comparing the list with the expected grid of multiples of the interval. Each test sets the
 * clock, opens the form and then advances the platform, because the opening time decides the first
 * tick. Late ticks, clock jumps and timers that show whole seconds are covered as departures from
 * the plain grid.
 */
#include <gtest/gtest.h>

#include "support/driver.h"
#include "support/fake_platform.h"

namespace {

class Ticking : public surface::Form {
public:
    Ticking(surface::Runtime& rt, int interval, std::vector<surface::TimeReading>& ticks, bool wholeSeconds = false)
        : Form(rt, "T")
    {
        auto& timer = add<surface::Timer>("Timer1");
        timer.designInterval(interval);
        if (wholeSeconds) timer.designShowsWholeSeconds();
        timer.onTimer = [this, &ticks] {
            // Recorded before onTick runs, so inside onTick the size of the list is the number of
            // the current tick, counted from 1.
            ticks.push_back(now());
            if (onTick) onTick();
        };
    }
    std::function<void()> onTick;
};

class SchedulerTest : public ::testing::Test {
protected:
    // The cast relies on the factory registered here, which makes a Ticking under the name "T".
    // The ticks go to the fixture's list; tests that loop over rows use a platform and a list of
    // their own for each row.
    Ticking& open(int interval, int h, int m, int s, int ms)
    {
        p.clock.set(2026, 12, 16, h, m, s, ms);
        p.runtime.registerForm(
            "T", [this, interval](surface::Runtime& rt) { return std::make_unique<Ticking>(rt, interval, ticks); });
        testing_support::Driver(p).open("T");
        return static_cast<Ticking&>(*p.runtime.find("T"));
    }
    std::vector<int> seconds() const
    {
        std::vector<int> s;
        for (const auto& t : ticks) s.push_back(t.second);
        return s;
    }

    testing_support::FakePlatform p;
    std::vector<surface::TimeReading> ticks;
};

TEST_F(SchedulerTest, FirstTickIsTheFirstGridPointHalfAnIntervalAway)
{
    struct Row {
        int openedMs;
        int firstTickSecond;
        int firstTickMs;
    };
    // With a 1000 ms interval a grid point counts once it is at least 500 ms away. Opened at .500,
    // second 1 is exactly 500 ms ahead and is taken; opened at .501, it is 499 ms ahead, so the
    // first tick waits for second 2.
    for (const Row row : {Row{0, 1, 0}, Row{500, 1, 0}, Row{501, 2, 0}, Row{999, 2, 0}}) {
        testing_support::FakePlatform fresh;
        std::vector<surface::TimeReading> seen;
        fresh.clock.set(2026, 12, 16, 10, 30, 0, row.openedMs);
        fresh.runtime.registerForm("T",
                                   [&](surface::Runtime& rt) { return std::make_unique<Ticking>(rt, 1000, seen); });
        testing_support::Driver(fresh).open("T");
        fresh.advanceBy(3000);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front().second, row.firstTickSecond) << "opened at ." << row.openedMs;
        EXPECT_EQ(seen.front().millisecond, row.firstTickMs);
    }
}

TEST_F(SchedulerTest, OneTickInEverySecondOnTheSecond)
{
    open(1000, 10, 30, 0, 250);
    p.advanceBy(10'000);
    EXPECT_EQ(seconds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (const auto& t : ticks) EXPECT_EQ(t.millisecond, 0);
}

TEST_F(SchedulerTest, SlowTickGoesBackOnTheGridWithoutCatchingUp)
{
    Ticking& form = open(1000, 10, 30, 0, 0);
    // The third tick takes 2.3 s (a busy machine): the tick due at 4 comes once, late, and
    // the one after it is back on the grid.
    form.onTick = [&] {
        // Moves the clock from 3.000 to 5.300 during the third tick. The tick due at 4 then comes
        // at 5.300, the grid point at 5 gets no tick of its own, and the next is at 6.000.
        if (ticks.size() == 3) p.clock.setMs(p.clock.ms() + 2300);
    };
    p.advanceBy(8000);
    EXPECT_EQ(seconds(), (std::vector<int>{1, 2, 3, 5, 6, 7, 8}));
    EXPECT_EQ(ticks[3].millisecond, 300);
    for (std::size_t i = 4; i < ticks.size(); ++i) EXPECT_EQ(ticks[i].millisecond, 0);
}

TEST_F(SchedulerTest, ClockJumpRealignsWithoutFiringForTheJump)
{
    struct Row {
        std::int64_t jumpMs;
    };
    // The jump starts at 2.5 s, after two ticks. An hour forward must not bring 3600 missed ticks,
    // and an hour back must not leave the timer waiting for its old due time. Only -250 changes
    // the position within the second: from 2.250, ticks at 3, 4 and 5 still fit into the next
    // three seconds.
    for (const Row row : {Row{-3'600'000}, Row{-1000}, Row{1000}, Row{3'600'000}, Row{86'400'000}, Row{-250}}) {
        testing_support::FakePlatform fresh;
        std::vector<surface::TimeReading> seen;
        fresh.clock.set(2026, 12, 16, 10, 30, 0, 0);
        fresh.runtime.registerForm("T",
                                   [&](surface::Runtime& rt) { return std::make_unique<Ticking>(rt, 1000, seen); });
        testing_support::Driver(fresh).open("T");
        fresh.advanceBy(2500);
        const std::size_t before = seen.size();
        fresh.jumpTo(fresh.clock.ms() + row.jumpMs);
        EXPECT_EQ(seen.size(), before) << "jump " << row.jumpMs;
        fresh.advanceBy(3000);
        ASSERT_EQ(seen.size(), before + 3) << "jump " << row.jumpMs;
        for (std::size_t i = before; i < seen.size(); ++i) EXPECT_EQ(seen[i].millisecond, 0);
    }
}

TEST_F(SchedulerTest, TenthOfASecondTimerStaysOnItsGrid)
{
    open(100, 10, 30, 0, 37);
    p.advanceBy(1000);
    // From .037 the first grid point, .100, is 63 ms away and so far enough. Ticks run from .100
    // to 1.000, ten in all, before the advance ends at 1.037.
    ASSERT_EQ(ticks.size(), 10u);
    for (const auto& t : ticks) EXPECT_EQ(t.millisecond % 100, 0);
}

// The first tick is taken as for any timer; after it, the first grid point
// of each new second, on a grid that need not divide the second, and after a
// jump of the clock the next grid point, whatever second it reads.
TEST_F(SchedulerTest, ATimerShowingWholeSecondsTakesTheFirstTickOfEachSecond)
{
    struct Tick {
        int second, ms;
        bool operator==(const Tick&) const = default;
    };
    struct Row {
        int interval;
        int openedMs;
        std::int64_t jumpMs;  // at 1.5 s after opening; 0: none
        std::vector<Tick> ticks;
    };
    // In the second row, 1.000 is 50 ms after .950, just the half interval required. In the third,
    // the grid runs .300, .600, .900, 1.200, so second 1 is first met at 1.200 and second 2 at
    // 2.100. In the last, the clock goes from 1.500 back to .900, and the tick at 1.000 comes
    // again although second 1 was already shown.
    const std::vector<Row> rows = {
        {100, 37, 0, {{0, 100}, {1, 0}, {2, 0}, {3, 0}}},
        {100, 950, 0, {{1, 0}, {2, 0}, {3, 0}}},
        {300, 0, 0, {{0, 300}, {1, 200}, {2, 100}, {3, 0}}},
        {100, 0, -600, {{0, 100}, {1, 0}, {1, 0}, {2, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("every " + std::to_string(row.interval) + " ms, opened at ." + std::to_string(row.openedMs));
        testing_support::FakePlatform fresh;
        std::vector<surface::TimeReading> seen;
        fresh.clock.set(2026, 12, 16, 10, 30, 0, row.openedMs);
        fresh.runtime.registerForm(
            "T", [&](surface::Runtime& rt) { return std::make_unique<Ticking>(rt, row.interval, seen, true); });
        testing_support::Driver(fresh).open("T");
        fresh.advanceBy(1500);
        if (row.jumpMs != 0) fresh.jumpTo(fresh.clock.ms() + row.jumpMs);
        fresh.advanceBy(1500);
        std::vector<Tick> ticks;
        for (const auto& t : seen) ticks.push_back({t.second, t.millisecond});
        EXPECT_EQ(ticks, row.ticks);
    }
}

}  // namespace
