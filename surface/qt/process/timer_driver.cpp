#include "timer_driver.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace surface::qt {

namespace {

std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace

std::int64_t monotonicDueNs(std::int64_t dueMs, ClockPair last)
{
    // The monotonic clock was read just after the wall clock, so counting
    // from it never expires before the due time. A clock that tells no finer
    // than the millisecond reads as its start, so the timer is at most that
    // millisecond late.
    const std::int64_t dueNs = last.monotonicNs + (dueMs * 1'000'000 - last.clockNs);
    return dueNs <= 0 ? 1 : dueNs;
}

bool clockWasSet(ClockPair before, ClockPair now, std::int64_t toleranceMs)
{
    const std::int64_t driftMs = ((now.clockNs - before.clockNs) - (now.monotonicNs - before.monotonicNs)) / 1'000'000;
    return driftMs > toleranceMs || driftMs < -toleranceMs;
}

TimerDriver::TimerDriver(Runtime& runtime, QObject* parent) : QObject(parent), runtime_(runtime)
{
    timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd_ < 0) {
        // Every face lives on its timer: without one the program cannot run.
        std::fprintf(stderr, "marlix-clock: no timer could be made (%s)\n", std::strerror(errno));
        std::exit(1);
    }
    expiry_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, this);
    connect(expiry_, &QSocketNotifier::activated, this, &TimerDriver::wake);
    last_ = {runtime_.clock().now().localNs(), monotonicNs()};
    runtime_.scheduler().onChanged = [this] { arm(); };
    arm();
}

TimerDriver::~TimerDriver()
{
    runtime_.scheduler().onChanged = nullptr;
    delete expiry_;  // stops watching before the descriptor goes
    close(timerFd_);
}

bool TimerDriver::clockWasSet(const TimeReading& now)
{
    const ClockPair before = last_;
    last_ = {now.localNs(), monotonicNs()};
    return qt::clockWasSet(before, last_, JumpToleranceMs);
}

void TimerDriver::wake()
{
    // The expiry is taken in, so the descriptor reads as ready only when the
    // timer expires again (a nested event loop inside a tick waits on it).
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t taken = read(timerFd_, &expirations, sizeof expirations);
    armedFor_.reset();
    // The one reading of the clock for this wake-up: the ticks it fires read
    // it too.
    const TimeReading now = runtime_.clock().now();
    if (clockWasSet(now)) {
        runtime_.clockJumped();
        arm();
        return;
    }
    runtime_.fireDue(now);
    arm();
}

void TimerDriver::arm()
{
    const std::optional<std::int64_t> next = runtime_.ended() ? std::nullopt : runtime_.scheduler().nextDue();
    if (!next) {
        const itimerspec off{};
        timerfd_settime(timerFd_, 0, &off, nullptr);
        armedFor_.reset();
        return;
    }
    // Armed already for this very time (again at the end of a wake-up whose
    // tick armed it): setting the timer again would gain nothing.
    if (armedFor_ == next) return;
    armedFor_ = next;
    // The due time on the monotonic clock, from the last reading. A setting
    // of the clock since then is noticed at the next wake-up.
    const std::int64_t dueNs = monotonicDueNs(*next, last_);
    itimerspec at{};
    at.it_value.tv_sec = static_cast<time_t>(dueNs / 1'000'000'000);
    at.it_value.tv_nsec = static_cast<long>(dueNs % 1'000'000'000);
    timerfd_settime(timerFd_, TFD_TIMER_ABSTIME, &at, nullptr);
}

}  // namespace surface::qt
