#include "timer_driver.h"

#include <QDateTime>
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
    lastMonotonicMs_ = monotonic_.elapsed();
    // MARLIX_TICK_LOG=<path> records each tick, for measuring how punctual they are.
    if (const char* path = std::getenv("MARLIX_TICK_LOG"); path && *path) tickLog_ = std::fopen(path, "a");
    runtime_.scheduler().onChanged = [this] { arm(); };
    arm();
}

TimerDriver::~TimerDriver()
{
    runtime_.scheduler().onChanged = nullptr;
    if (tickLog_) std::fclose(tickLog_);
}

bool TimerDriver::clockWasSet(std::int64_t nowMs)
{
    const std::int64_t monotonicMs = monotonic_.elapsed();
    const std::int64_t drift = (nowMs - lastClockMs_) - (monotonicMs - lastMonotonicMs_);
    lastClockMs_ = nowMs;
    lastMonotonicMs_ = monotonicMs;
    return drift > JumpToleranceMs || drift < -JumpToleranceMs;
}

void TimerDriver::wake()
{
    const std::int64_t now = runtime_.clock().now().localMs();
    if (clockWasSet(now)) {
        runtime_.clockJumped();
        arm();
        return;
    }
    // What Runtime::fireDue does, one timer at a time so that each can be logged.
    Scheduler& scheduler = runtime_.scheduler();
    while (!runtime_.ended()) {
        Timer* due = scheduler.takeDue(now);
        if (!due) break;
        logTick(*due);
        runtime_.dispatch([due] { due->fire(); });
    }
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
    // Woken early, or armed again within a tick: just wait for what is left.
    const std::int64_t wait = *next - runtime_.clock().now().localMs();
    const std::int64_t clamped = std::clamp<std::int64_t>(wait, 0, std::numeric_limits<int>::max());
    timer_.start(static_cast<int>(clamped));
}

void TimerDriver::logTick(const Timer& timer)
{
    if (!tickLog_) return;
    std::fprintf(tickLog_, "%lld %s %s\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                 timer.form().name().c_str(), timer.qualifiedName().c_str());
    std::fflush(tickLog_);
}

}  // namespace surface::qt
