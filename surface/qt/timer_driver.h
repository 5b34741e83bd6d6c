#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <optional>

#include "surface/core/runtime.h"

namespace surface::qt {

// Runs the runtime's timers on the Qt event loop: one kernel timer (a timerfd
// on the monotonic clock, watched by the event loop) armed for the next due
// time to the nanosecond. The event loop's own timers wait in whole
// milliseconds, and the kernel lets a wait in poll end up to a thousandth of
// its length late, a millisecond on a one-second tick; this timer fires on
// the turn. Each wake-up reads the clock once; the ticks it fires take that
// reading, and the next wait is counted on the monotonic clock from it. It
// also notices the system clock being set, by comparing the clock's progress
// with the monotonic one, and has the timers re-align. Works re-entrantly: a
// tick may open a message box whose nested event loop wakes this driver again.
class TimerDriver : public QObject {
    Q_OBJECT
public:
    // A jump of the clock larger than this, against the monotonic time, is a
    // setting of the clock rather than a late wake-up.
    static constexpr std::int64_t JumpToleranceMs = 1000;

    explicit TimerDriver(Runtime& runtime, QObject* parent = nullptr);
    ~TimerDriver() override;
    TimerDriver(const TimerDriver&) = delete;
    TimerDriver& operator=(const TimerDriver&) = delete;

    // Checks now for due timers and arms for the next one.
    void wake();

private:
    void arm();
    bool clockWasSet(const TimeReading& now);

    Runtime& runtime_;
    int timerFd_ = -1;
    QSocketNotifier* expiry_ = nullptr;
    std::int64_t lastClockNs_ = 0;          // the last reading, in local nanoseconds
    std::int64_t lastMonotonicNs_ = 0;      // when the clock read it
    std::optional<std::int64_t> armedFor_;  // the due time the timer is armed for, if it is
};

}  // namespace surface::qt
