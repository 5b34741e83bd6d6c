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
// What the local wall clock and the monotonic clock read at one moment.
struct ClockPair {
    std::int64_t clockNs = 0;      // local nanoseconds
    std::int64_t monotonicNs = 0;  // read just after it
};

// When, on the monotonic clock, a timer due at local `dueMs` must expire,
// counted from the readings `last`: never before the due time, and a time
// already past at once (1, since 0 would disarm the kernel timer).
std::int64_t monotonicDueNs(std::int64_t dueMs, ClockPair last);

// Whether the wall clock was set between two readings: it moved more than
// `toleranceMs` further or less far than the monotonic clock did.
bool clockWasSet(ClockPair before, ClockPair now, std::int64_t toleranceMs);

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
    ClockPair last_;                        // the last reading of the clock
    std::optional<std::int64_t> armedFor_;  // the due time the timer is armed for, if it is
};

}  // namespace surface::qt
