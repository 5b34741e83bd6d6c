/*
 * Formats the fake locale's time of day with one fixed pattern, hh:mm:ss.
 */
#include "fake_platform.h"

#include "surface/core/format.h"

namespace testing_support {

std::string FakeLocale::timeOfDay(const surface::TimeReading& t) const
{
    return surface::formatTime(t, "hh:mm:ss");
}

}  // namespace testing_support
