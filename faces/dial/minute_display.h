#pragma once

#include <functional>

#include "hour_display.h"
#include "surface/core/time.h"

namespace faces {

// What a dial adds to the shared minute-disc steps.
struct MinuteDiscExtras {
    // Runs when the hour has started again, after disc 0 took its colour and
    // before the other discs come back.
    std::function<void()> hourRestarted;
    // Runs for each span j (1 to 11) that has begun, after disc j took its colour.
    std::function<void(int j)> spanBegun;
};

// Colours the minute discs of a dial for the time read: each disc whose five
// minutes have begun takes its span colour and the half dot before it goes.
// Once the hour has started again (minute 0, past its first second) disc 0
// takes its colour and every disc comes back, yellow.
void showMinuteDiscs(const DiscRing& shpMin, const DiscRing& shpHalf, const surface::TimeReading& t,
                     const MinuteDiscExtras& extras = {});

}  // namespace faces
