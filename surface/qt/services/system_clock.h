#pragma once

#include "surface/core/time.h"

namespace surface::qt {

// The machine's local time, read afresh at every call so that a change of the
// time zone or of the clock shows at once.
class SystemClock : public Clock {
public:
    TimeReading now() const override;
};

}  // namespace surface::qt
