#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <cstdio>

#include "surface/core/runtime.h"

namespace surface::qt {

// Runs the runtime's timers on the Qt event loop: one precise single-shot
// QTimer armed for the next due time. Each wake-up reads the clock once; the
// ticks it fires take that reading, and the next wait is counted on the
// monotonic clock from it. It also notices the system clock being set, by
// comparing the clock's progress with the monotonic one, and has the timers
// re-align. Works re-entrantly: a tick may open a message box whose nested
// event loop wakes this driver again.
class TimerDriver : public QObject {
    Q_OBJECT
public:
    // A jump of the clock larger than this, against the monotonic time, is a
    // setting of the clock rather than a late wake-up.
    static constexpr std::int64_t JumpToleranceMs = 1000;

    explicit TimerDriver(Runtime& runtime, QObject* parent = nullptr);
    ~TimerDriver() override;

    // Checks now for due timers and arms for the next one.
    void wake();

private:
    void arm();
    bool clockWasSet(std::int64_t nowMs);
    // Whole milliseconds from now to `dueMs`, by the last reading carried on
    // by the monotonic clock, without reading again; never short.
    std::int64_t msUntil(std::int64_t dueMs) const;
    void logTick(const Timer& timer);

    Runtime& runtime_;
    QTimer timer_;
    QElapsedTimer monotonic_;
    std::int64_t lastClockMs_ = 0;
    std::int64_t lastMonotonicNs_ = 0;
    std::int64_t armedFor_ = 0;  // the due time the timer is running for
    std::FILE* tickLog_ = nullptr;
    std::int64_t loggedSecond_ = -1;  // of the tick last written out
};

}  // namespace surface::qt
