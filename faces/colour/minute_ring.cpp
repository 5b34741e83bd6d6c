/*
 * Computes places on the ring and changes the blocks' colour and visibility; the marker's red fill
 * doubles as the state that tells hideElapsed which block to keep.
 */
#include "minute_ring.h"

#include <cmath>
#include <numbers>

#include "surface/core/format.h"

namespace faces::minute_ring {

using namespace surface;

Point pointAt(const Ring& ring, int k)
{
    // Sine drives x and cosine is subtracted from y because y grows downwards: k = 15 is 90
    // degrees, the rightmost point.
    const double a = k * 6.0 * std::numbers::pi / 180.0;
    return {static_cast<Twips>(std::lround(ring.centre.x + ring.radiusX * std::sin(a))),
            static_cast<Twips>(std::lround(ring.centre.y - ring.radiusY * std::cos(a)))};
}

void showAll(const Blocks& blocks)
{
    for (Shape* block : blocks) block->setVisible(true);
}

int markHour(const Blocks& blocks, int hour)
{
    const int m = markerIndex(hour);
    blocks[m]->setVisible(true);
    blocks[m]->setFillColor(MarkerRed);
    // Once white, the old marker can be hidden like any other block.
    blocks[previousMarker(m)]->setFillColor(BlockWhite);
    return m;
}

void hideElapsed(const Blocks& blocks, int minute)
{
    for (int k = 0; k <= minute && k < Count; ++k)
        if (blocks[k]->fillColor() != Colour(MarkerRed)) blocks[k]->setVisible(false);
}

void showDigital(Label& label, const TimeReading& t)
{
    label.setCaption(label.visible() ? formatTime(t, "hh:mm:ss") : std::string());
}

}  // namespace faces::minute_ring
