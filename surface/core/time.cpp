/*
 * Converts between a count of local milliseconds and calendar fields, with floorDiv() keeping
 * times before 1970 in the right day.
 */
#include "time.h"

#include <chrono>

namespace surface {

namespace {
constexpr std::int64_t MsPerDay = 86'400'000;
}  // namespace

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // C++ division truncates towards zero, so -1 / 1000 is 0; a remainder with operands of unlike
    // sign takes one off, giving -1.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int twelveHourClock(int hour)
{
    return hour % 12 == 0 ? 12 : hour % 12;
}

std::int64_t daysFromCivil(int year, int month, int day)
{
    using namespace std::chrono;
    const sys_days date{::std::chrono::year{year} / static_cast<unsigned>(month) / static_cast<unsigned>(day)};
    return date.time_since_epoch().count();
}

TimeReading TimeReading::fromLocalMs(std::int64_t localMs)
{
    using namespace std::chrono;
    const std::int64_t days = floorDiv(localMs, MsPerDay);
    // Never negative, because days was rounded down: localMs = -1 gives day -1 and 86,399,999 ms,
    // which reads 1969-12-31 23:59:59.999.
    std::int64_t msOfDay = localMs - days * MsPerDay;
    const year_month_day date{sys_days{::std::chrono::days{days}}};

    TimeReading t;
    t.year = static_cast<int>(date.year());
    t.month = static_cast<int>(static_cast<unsigned>(date.month()));
    t.day = static_cast<int>(static_cast<unsigned>(date.day()));
    t.millisecond = static_cast<int>(msOfDay % 1000);
    msOfDay /= 1000;
    t.second = static_cast<int>(msOfDay % 60);
    msOfDay /= 60;
    t.minute = static_cast<int>(msOfDay % 60);
    t.hour = static_cast<int>(msOfDay / 60);
    return t;
}

std::int64_t TimeReading::localMs() const
{
    // Undoes fromLocalMs() for a valid date; nanosecond is left out and counted only by localNs().
    return daysFromCivil(year, month, day) * MsPerDay + ((hour * 60 + minute) * 60 + second) * std::int64_t{1000} +
           millisecond;
}

}  // namespace surface
