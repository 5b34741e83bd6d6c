/*
 * Converts between a count of local milliseconds and calendar fields. Both directions split the
 * count into days and a time of day, and number years from March, so that a leap day comes last
 * and shifts no later month. Floor division keeps times before 1970 on the same arithmetic.
 */
#include "time.h"

namespace surface {

namespace {
constexpr std::int64_t MsPerDay = 86'400'000;
}  // namespace

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // Division truncates towards zero: -1 / 1000 gives 0 with a remainder, and the differing signs
    // lower it to -1.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int twelveHourClock(int hour)
{
    return hour % 12 == 0 ? 12 : hour % 12;
}

// Howard Hinnant's days-from-civil: proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day)
{
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    // Days before the month, counted from March: mp 1 (April) gives 155 / 5 = 31.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

TimeReading TimeReading::fromLocalMs(std::int64_t localMs)
{
    const std::int64_t days = floorDiv(localMs, MsPerDay);
    std::int64_t msOfDay = localMs - days * MsPerDay;

    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing: day 1460, the first leap day, gives 1459 / 365 = 3,
    // not 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);

    TimeReading t;
    t.year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    t.month = month;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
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
    return daysFromCivil(year, month, day) * MsPerDay + ((hour * 60 + minute) * 60 + second) * std::int64_t{1000} +
           millisecond;
}

int TimeReading::dayOfWeek() const
{
    const std::int64_t days = daysFromCivil(year, month, day);
    // The remainder may be as low as -6; adding 11 keeps it positive and maps day 0 to 4,
    // Thursday.
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

}  // namespace surface
