#include "fake_platform.h"

#include <algorithm>

#include "surface/core/format.h"

namespace testing_support {

std::string FakeLocale::timeOfDay(const surface::TimeReading& t) const
{
    return surface::formatTime(t, "hh:mm:ss");
}

void advanceClockTo(surface::Runtime& runtime, FakeClock& clock, std::int64_t ms)
{
    for (;;) {
        const auto due = runtime.scheduler().nextDue();
        if (!due || *due > ms || runtime.ended()) break;
        // A handler that ran long may have moved the clock past the due time.
        clock.setMs(std::max(clock.ms(), *due));
        runtime.fireDue(clock.ms());
    }
    clock.setMs(ms);
}

void FakePlatform::advanceTo(std::int64_t ms)
{
    advanceClockTo(runtime, clock, ms);
}

void FakePlatform::advanceToTime(int hour, int minute, int second, int millisecond)
{
    const surface::TimeReading now = clock.now();
    surface::TimeReading target = now;
    target.hour = hour;
    target.minute = minute;
    target.second = second;
    target.millisecond = millisecond;
    std::int64_t ms = target.localMs();
    if (ms <= clock.ms()) ms += 86'400'000;
    advanceTo(ms);
}

}  // namespace testing_support
