#pragma once

#include <array>

#include "surface/core/colour.h"
#include "surface/core/controls.h"

namespace faces {

using DiscRing = std::array<surface::Shape*, 12>;

// The colour hour disc k takes while k (hour mod 12) is the current hour.
// Disc 0 turns black at 12 and 0 o'clock, when every other disc goes back to red.
extern const std::array<surface::Colour, 12> CurrentHourColour;

// The colour minute disc j takes while its five minutes (5j to 5j + 4) run.
// Disc 0 takes its light grey only when the hour starts again.
extern const std::array<surface::Colour, 12> CurrentSpanColour;

inline constexpr surface::Colour HourToCome = surface::Colour(0x0000FF);  // red
inline constexpr surface::Colour HourPassed = surface::Colour(0xFF8080);  // light blue

// Colours the twelve hour discs of a dial for the given hour (0 to 23):
// the hours passed since 12 o'clock light blue, the current one its own
// colour. Discs after the current hour are left as they are, so they stay
// red from the design or from the last 12 o'clock.
void showHourDisplay(const DiscRing& shpHour, int hour);

}  // namespace faces
