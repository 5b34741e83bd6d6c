#include "system_clock.h"

#include <ctime>

namespace surface::qt {

TimeReading SystemClock::now() const
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tzset();  // the zone may have changed since the last reading
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    TimeReading t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
    t.millisecond = static_cast<int>(ts.tv_nsec / 1'000'000);
    t.nanosecond = static_cast<int>(ts.tv_nsec % 1'000'000);
    return t;
}

}  // namespace surface::qt
