#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "support/fake_platform.h"
#include "surface/qt/process/timer_driver.h"
#include "surface/qt/services/system_clock.h"

namespace view_tests {
namespace {

using namespace surface;

// The system clock, set forward or back by the test.
class SettableClock : public Clock {
public:
    TimeReading now() const override
    {
        ++reads;
        const TimeReading real = system.now();
        TimeReading set = TimeReading::fromLocalMs(real.localMs() + offsetMs);
        set.nanosecond = real.nanosecond;
        return set;
    }
    qt::SystemClock system;
    std::int64_t offsetMs = 0;
    mutable int reads = 0;
};

// A window with a 50 ms timer on the real clock, driven by the Qt event loop.
class TimerDriverTest : public ::testing::Test {
protected:
    TimerDriverTest()
    {
        runtime.registerForm("frmTicks", [this](Runtime& rt) {
            auto form = std::make_unique<Form>(rt, "frmTicks");
            Timer& timer = form->add<Timer>("Timer1");
            timer.designInterval(IntervalMs);
            timer.onTimer = [this] {
                ++ticks;
                readInto.push_back(runtime.now().localMs() % IntervalMs);
                if (onTick) onTick();
            };
            return form;
        });
        runtime.dispatch([this] { runtime.show("frmTicks"); });
    }

    static void runFor(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static constexpr int IntervalMs = 50;
    SettableClock clock;
    testing_support::ServicesAround services{clock};
    Runtime runtime{services.platform};  // ticks due on the turn itself
    qt::TimerDriver driver{runtime};
    int ticks = 0;
    std::vector<std::int64_t> readInto;  // how far into its interval each tick read the clock
    std::function<void()> onTick;
};

// Where the driver aims its kernel timer: the due time on the monotonic
// clock, counted from the last pair of readings, to the nanosecond.
TEST(TimerArithmetic, AimsAtTheDueTimeOnTheMonotonicClock)
{
    const struct {
        const char* name;
        std::int64_t dueMs;
        qt::ClockPair last;
        std::int64_t wantNs;
    } rows[] = {
        // 10:00:00.000250 read at monotonic 5 s: 10:00:01 is 999.75 ms on.
        {"the next second", 36'001'000, {36'000'000'250'000, 5'000'000'000}, 5'999'750'000},
        // A clock that tells only whole milliseconds reads as the start of one.
        {"a whole millisecond", 36'001'000, {36'000'000'000'000, 5'000'000'000}, 6'000'000'000},
        {"already past", 36'000'000, {36'000'500'000'000, 100'000'000}, 1},
        {"due at the reading", 36'000'000, {36'000'000'000'000, 0}, 1},
    };
    for (const auto& row : rows) EXPECT_EQ(qt::monotonicDueNs(row.dueMs, row.last), row.wantNs) << row.name;
}

// A setting of the clock is told from a late wake-up by how far the wall
// clock ran against the monotonic one between two readings.
TEST(TimerArithmetic, TellsASettingOfTheClockFromALateWakeUp)
{
    constexpr std::int64_t S = 1'000'000'000;
    const qt::ClockPair before{100 * S, 7 * S};
    const struct {
        const char* name;
        qt::ClockPair now;
        bool set;
    } rows[] = {
        {"a second later on both", {101 * S, 8 * S}, false},
        {"woken 3 s late", {104 * S, 11 * S}, false},
        {"ahead by just under the tolerance", {101 * S + 999'000'000, 8 * S}, false},
        {"set forward an hour", {3701 * S, 8 * S}, true},
        {"set back 2 s", {99 * S, 8 * S}, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(qt::clockWasSet(before, row.now, qt::TimerDriver::JumpToleranceMs), row.set) << row.name;
}

TEST_F(TimerDriverTest, EachTickReadsTheClockAfterTheTurnOfItsInterval)
{
    // A tick that fired before the turn would read the end of the interval
    // before, and show the old time. A loaded machine may make a few ticks
    // late enough to read the second half; a driver that fires early makes
    // them all read it.
    runFor(40 * IntervalMs);
    ASSERT_GE(readInto.size(), 20u);
    const auto inSecondHalf =
        std::count_if(readInto.begin(), readInto.end(), [](std::int64_t ms) { return ms >= IntervalMs / 2; });
    EXPECT_LE(inSecondHalf * 10, static_cast<std::ptrdiff_t>(readInto.size()))
        << inSecondHalf << " of " << readInto.size() << " ticks read the clock in the second half of their interval";
}

TEST_F(TimerDriverTest, EachTickCostsOneWakeUp)
{
    // A driver that wakes before the turn finds nothing due, reads the clock
    // and waits again: two wake-ups, or a spin, for one tick.
    runFor(2 * IntervalMs);
    const int readsBefore = clock.reads, ticksBefore = ticks;
    runFor(40 * IntervalMs);
    const int reads = clock.reads - readsBefore, fired = ticks - ticksBefore;
    ASSERT_GE(fired, 20);
    EXPECT_LE(reads * 10, fired * 11) << reads << " readings of the clock for " << fired << " ticks";
}

TEST_F(TimerDriverTest, TicksComeJustAfterTheTurn)
{
    // Aimed at the turn (see TimerArithmetic), a tick reads the clock within
    // the kernel's wake-up time of it; a loaded machine adds its own delay,
    // well under the 5 ms bound. A driver aimed a whole interval off, or at
    // the start of the interval, is far outside it.
    std::vector<std::int64_t> lagNs;
    onTick = [&] {
        const TimeReading reading = runtime.now();
        lagNs.push_back(reading.localNs() % (IntervalMs * 1'000'000));
    };
    runFor(40 * IntervalMs);
    ASSERT_GE(lagNs.size(), 20u);
    std::nth_element(lagNs.begin(), lagNs.begin() + lagNs.size() / 2, lagNs.end());
    EXPECT_LT(lagNs[lagNs.size() / 2], 5'000'000) << "median lag " << lagNs[lagNs.size() / 2] << " ns";
}

TEST_F(TimerDriverTest, TimersGoOnTickingInsideANestedEventLoop)
{
    int ticksInside = -1;
    onTick = [&] {
        onTick = nullptr;
        // As a message box does: a modal loop inside the tick's handler.
        const int before = ticks;
        runFor(8 * IntervalMs);
        ticksInside = ticks - before;
    };
    runFor(12 * IntervalMs);
    EXPECT_GE(ticksInside, 3);  // a loaded machine may lose a few
    EXPECT_LE(ticksInside, 9);
}

TEST_F(TimerDriverTest, TimersKeepTickingAfterTheClockIsSetBack)
{
    runFor(3 * IntervalMs);
    clock.offsetMs = -3600 * 1000;  // an hour back: without re-aligning, the next tick is an hour away
    ticks = 0;
    // Generous on a loaded machine: without re-aligning, no tick would come for an hour.
    for (int waited = 0; ticks < 5 && waited < 5000; waited += IntervalMs) runFor(IntervalMs);
    EXPECT_GE(ticks, 5);
}

}  // namespace
}  // namespace view_tests
