/*
 * Repaints from the time alone, revisiting every span begun so far, so a dial opened in mid-hour
 * catches up in one call.
 */
#include "minute_display.h"

#include "faces/palette.h"

namespace faces {

void showMinuteDiscs(const DiscRing& shpMin, const DiscRing& shpHalf, const surface::TimeReading& t,
                     const MinuteDiscExtras& extras)
{
    const bool hourRestarted = t.minute == 0 && t.second > 0;

    if (hourRestarted) {
        shpMin[0]->setFillColor(CurrentSpanColour[0]);
        if (extras.hourRestarted) extras.hourRestarted();
    }

    for (int j = 1; j < 12; ++j) {
        if (t.minute < 5 * j) continue;
        shpHalf[j - 1]->setVisible(false);
        shpMin[j]->setFillColor(CurrentSpanColour[j]);
        if (extras.spanBegun) extras.spanBegun(j);
    }

    // In minute 0 the loop above skips every j, so spanBegun and this reset never run in the same
    // call.
    if (hourRestarted) {
        for (int j = 1; j < 12; ++j) shpMin[j]->setFillColor(palette::Yellow);
        for (surface::Shape* disc : shpMin) disc->setVisible(true);
    }
}

}  // namespace faces
