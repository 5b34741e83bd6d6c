#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace surface {

class Timer;

// Puts every running timer on the grid of whole multiples of its interval
// of the clock, plus a small fixed phase. The first tick is the first grid
// point at least half an interval after the start; a late tick puts the next
// one back on the grid instead of catching up; a jump of the clock re-aligns
// every timer. A 1000 ms timer therefore ticks once in every second, just
// after the second changes. A timer that shows whole seconds skips the grid
// points left in the second of its last tick.
class Scheduler {
public:
    explicit Scheduler(std::int64_t phaseMs = 0) : phase_(phaseMs) {}

    void start(Timer& timer, std::int64_t nowMs);
    void stop(Timer& timer);
    bool running(const Timer& timer) const;

    std::optional<std::int64_t> nextDue() const;
    // The earliest timer due at `nowMs`, already put back on its grid; null
    // when none is due.
    Timer* takeDue(std::int64_t nowMs);
    // The clock was set: every timer waits for its next grid point.
    void realign(std::int64_t nowMs);

    // Called whenever the next due time may have changed.
    std::function<void()> onChanged;

    std::int64_t gridPointAfter(std::int64_t intervalMs, std::int64_t t) const;  // first point > t

private:
    std::int64_t tickAfter(const Timer& timer, std::int64_t nowMs) const;

    struct Entry {
        Timer* timer;
        std::int64_t due;
        std::uint64_t sequence;
    };
    void changed()
    {
        if (onChanged) onChanged();
    }

    std::int64_t phase_;
    std::uint64_t nextSequence_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace surface
