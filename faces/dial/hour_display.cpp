#include "hour_display.h"

namespace faces {

using surface::Colour;

const std::array<Colour, 12> CurrentHourColour = {
    Colour(0x000000),  // 12 o'clock: black
    Colour(0x404040), Colour(0x808080), Colour(0xC0C0C0), Colour(0x808080), Colour(0x404040), Colour(0x000000),
    Colour(0x404040), Colour(0xC0C0C0), Colour(0xFFFFFF), Colour(0xC0C0C0), Colour(0x404040),
};

const std::array<Colour, 12> CurrentSpanColour = {
    Colour(0xC0C0C0),  // minutes 0 to 4, set when the hour starts again
    Colour(0x404040), Colour(0x404040), surface::colours::WindowText,
    Colour(0x404040), Colour(0x404040), Colour(0xC0C0C0),
    Colour(0xE0E0E0), Colour(0xFFFFFF), Colour(0xFFFFFF),
    Colour(0xFFFFFF), Colour(0xC0C0C0),
};

void showHourDisplay(const DiscRing& shpHour, int hour)
{
    const int k = hour % 12;
    if (k == 0) {
        // A new half day: every disc back to red, from 11 down to 1.
        for (int i = 11; i >= 1; --i) shpHour[i]->setFillColor(HourToCome);
        shpHour[0]->setFillColor(CurrentHourColour[0]);
        return;
    }
    for (int i = 0; i < k; ++i) shpHour[i]->setFillColor(HourPassed);
    shpHour[k]->setFillColor(CurrentHourColour[k]);
}

}  // namespace faces
