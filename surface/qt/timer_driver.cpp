#include "timer_driver.h"

#include <QDateTime>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace surface::qt {

TimerDriver::TimerDriver(Runtime& runtime, QObject* parent) : QObject(parent), runtime_(runtime)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TimerDriver::wake);
    monotonic_.start();
    lastClockMs_ = runtime_.clock().now().localMs();
    lastMonotonicNs_ = monotonic_.nsecsElapsed();
    // MARLIX_TICK_LOG=<path> records each tick, for measuring how punctual they are.
    if (const char* path = std::getenv("MARLIX_TICK_LOG"); path && *path) tickLog_ = std::fopen(path, "a");
    if (tickLog_) runtime_.onTick = [this](const Timer& timer) { logTick(timer); };
    runtime_.scheduler().onChanged = [this] { arm(); };
    arm();
}

TimerDriver::~TimerDriver()
{
    runtime_.scheduler().onChanged = nullptr;
    runtime_.onTick = nullptr;
    if (tickLog_) std::fclose(tickLog_);
}

bool TimerDriver::clockWasSet(std::int64_t nowMs)
{
    const std::int64_t monotonicNs = monotonic_.nsecsElapsed();
    const std::int64_t drift = (nowMs - lastClockMs_) - (monotonicNs - lastMonotonicNs_) / 1'000'000;
    lastClockMs_ = nowMs;
    lastMonotonicNs_ = monotonicNs;
    return drift > JumpToleranceMs || drift < -JumpToleranceMs;
}

std::int64_t TimerDriver::msUntil(std::int64_t dueMs) const
{
    // The reading was cut to the millisecond it fell in, and the monotonic
    // clock carries it on to the nanosecond: the estimate never runs ahead of
    // the clock, and rounded up the wait never ends before the due time.
    const std::int64_t leftNs = (dueMs - lastClockMs_) * 1'000'000 - (monotonic_.nsecsElapsed() - lastMonotonicNs_);
    return leftNs <= 0 ? 0 : (leftNs + 999'999) / 1'000'000;
}

void TimerDriver::wake()
{
    // The one reading of the clock for this wake-up: the ticks it fires read
    // it too.
    const TimeReading now = runtime_.clock().now();
    if (clockWasSet(now.localMs())) {
        runtime_.clockJumped();
        arm();
        return;
    }
    runtime_.fireDue(now);
    arm();
}

void TimerDriver::arm()
{
    if (runtime_.ended()) {
        timer_.stop();
        return;
    }
    const std::optional<std::int64_t> next = runtime_.scheduler().nextDue();
    if (!next) {
        timer_.stop();
        return;
    }
    // Armed already for this very time (again at the end of a wake-up whose
    // tick armed it): restarting the timer would gain nothing.
    if (timer_.isActive() && armedFor_ == *next) return;
    armedFor_ = *next;
    // Armed again within a tick: just wait for what is left. The time is the
    // last reading carried on by the monotonic clock; a setting of the clock
    // since then is noticed at the next wake-up.
    const std::int64_t clamped = std::min<std::int64_t>(msUntil(*next), std::numeric_limits<int>::max());
    timer_.start(static_cast<int>(clamped));
}

void TimerDriver::logTick(const Timer& timer)
{
    const std::int64_t ms = QDateTime::currentMSecsSinceEpoch();
    std::fprintf(tickLog_, "%lld %s %s\n", static_cast<long long>(ms), timer.form().name().c_str(),
                 timer.qualifiedName().c_str());
    // Written out at the first tick of each second, which is the one a reader
    // of the log times: a face that ticks ten times a second then writes once,
    // not ten times, and the log costs a measured face little of its own.
    if (ms / 1000 == loggedSecond_) return;
    loggedSecond_ = ms / 1000;
    std::fflush(tickLog_);
}

}  // namespace surface::qt
