#pragma once

#include <cstdint>
#include <string>

#include "surface/core/time.h"

namespace surface::qt {

// The machine's local time, read afresh at every call so that a change of the
// clock shows at once. A new TZ shows at once too; the system's zone file is
// looked at again once in each second, not at every reading (a 10 Hz face
// reads ten times a second).
class SystemClock : public Clock {
public:
    TimeReading now() const override;

private:
    void checkZone(std::int64_t second) const;

    mutable std::int64_t zoneCheckedAt_ = -1;  // the second of the last check
    mutable std::string zoneVariable_;
    mutable bool hadZoneVariable_ = false;
};

}  // namespace surface::qt
