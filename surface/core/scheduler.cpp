/*
 * Keeps one entry per running timer with its next due time, always a point of that timer's grid.
 * start() enters a timer, takeDue() hands out the earliest due one and moves it on, and realign()
 * recomputes all of them. Changes to the entries are announced through onChanged, so that whoever
 * waits for nextDue() can wait anew.
 */
#include "scheduler.h"

#include <algorithm>

#include "controls.h"
#include "time.h"

namespace surface {

std::int64_t Scheduler::gridPointAfter(std::int64_t intervalMs, std::int64_t t) const
{
    // With interval 1000 and phase 20, t = 5019 gives 5020, but t = 5020 gives 6020: the result is
    // strictly later than t.
    return (floorDiv(t - phase_, intervalMs) + 1) * intervalMs + phase_;
}

std::int64_t Scheduler::tickAfter(const Timer& timer, std::int64_t nowMs) const
{
    const std::int64_t interval = timer.interval();
    const std::int64_t next = gridPointAfter(interval, nowMs);
    if (!timer.showsWholeSeconds()) return next;
    // The tick just taken read the second of `nowMs` or a later one; a tick
    // before the next second could show nothing new.
    const std::int64_t nextSecond = (floorDiv(nowMs, 1000) + 1) * 1000;
    // The - 1 lets a point exactly on the second count: at 5250 with interval 250 and phase 0,
    // next is 5500 but the result is 6000.
    return std::max(next, gridPointAfter(interval, nextSecond - 1));
}

void Scheduler::start(Timer& timer, std::int64_t nowMs)
{
    stop(timer);
    const std::int64_t interval = timer.interval();
    // An interval of zero would be a division by zero in the grid arithmetic.
    if (interval <= 0) return;
    // First grid point at least half an interval away.
    const std::int64_t due = gridPointAfter(interval, nowMs + interval / 2 - 1);
    entries_.push_back({&timer, due, nextSequence_++});
    changed();
}

void Scheduler::stop(Timer& timer)
{
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
    if (entries_.size() != before) changed();
}

bool Scheduler::running(const Timer& timer) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

std::optional<std::int64_t> Scheduler::nextDue() const
{
    std::optional<std::int64_t> next;
    for (const Entry& e : entries_)
        if (!next || e.due < *next) next = e.due;
    return next;
}

Timer* Scheduler::takeDue(std::int64_t nowMs)
{
    Entry* first = nullptr;
    for (Entry& e : entries_) {
        if (e.due > nowMs) continue;
        // Timers due at the same moment go in the order they were started.
        if (!first || e.due < first->due || (e.due == first->due && e.sequence < first->sequence)) first = &e;
    }
    if (!first) return nullptr;
    first->due = tickAfter(*first->timer, nowMs);
    changed();
    return first->timer;
}

void Scheduler::realign(std::int64_t nowMs)
{
    for (Entry& e : entries_) e.due = gridPointAfter(e.timer->interval(), nowMs);
    changed();
}

}  // namespace surface
