#pragma once

#include <cstdint>

namespace surface {

// A local date and time as read from the clock. `localMs` counts milliseconds
// of local wall-clock time since 1970-01-01 00:00 local, so whole seconds of
// the display fall on whole multiples of 1000.
struct TimeReading {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int nanosecond = 0;  // past the millisecond, where the clock tells it: for aiming timers

    static TimeReading fromLocalMs(std::int64_t localMs);
    std::int64_t localMs() const;
    std::int64_t localNs() const { return localMs() * 1'000'000 + nanosecond; }
    bool operator==(const TimeReading&) const = default;
};

// Where every face reads the time. The program reads the system clock; tests
// and the scenario runner use a simulated one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeReading now() const = 0;
};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day);

// a / b rounded towards minus infinity, so times before an origin fall on
// the same grid as those after it.
std::int64_t floorDiv(std::int64_t a, std::int64_t b);

// The hour on the 12-hour clock, 1 to 12: hours 0 and 12 both read 12.
int twelveHourClock(int hour);

// The half of the day an hour (0 to 23) falls in, as an index: 0 before noon,
// 1 from noon on.
constexpr int halfOfDay(int hour)
{
    return hour < 12 ? 0 : 1;
}

// "AM" before noon, "PM" from noon on.
constexpr const char* amPm(int hour)
{
    return halfOfDay(hour) == 0 ? "AM" : "PM";
}

}  // namespace surface
