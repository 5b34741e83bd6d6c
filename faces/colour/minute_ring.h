#pragma once

#include <array>
#include <cstdint>

#include "surface/core/controls.h"
#include "surface/core/geometry.h"
#include "surface/core/time.h"

// What the two colour faces share: sixty elements placed round a dial, the
// ring of minute blocks that empties over the hour, its red hour marker and
// the digital line under the dial.
namespace faces::minute_ring {

inline constexpr int Count = 60;
using Blocks = std::array<surface::Shape*, Count>;

// The red the hour marker is drawn in, and the white of every other block.
inline constexpr std::uint32_t MarkerRed = 0x0000FF;
inline constexpr std::uint32_t BlockWhite = 0xFFFFFF;

// An ellipse round a centre; element k sits 6k degrees clockwise from twelve.
struct Ring {
    surface::Point centre;
    double radiusX = 0;
    double radiusY = 0;
};

// The point of element k on the ring, to the nearest twip.
surface::Point pointAt(const Ring& ring, int k);

// The block that marks hour H (noon and midnight share block 0), and the one
// that marked the hour before it.
constexpr int markerIndex(int hour)
{
    return 5 * (hour % 12);
}
constexpr int previousMarker(int marker)
{
    return (marker + 55) % Count;
}

// A new hour brings every block back.
void showAll(const Blocks& blocks);

// Shows the marker of hour H in red and turns the previous marker white
// again. Returns the marker's index; the face sizes it and brings it forward.
int markHour(const Blocks& blocks, int hour);

// Hides the blocks of the minutes 0 to M that have begun; the red marker is
// recognised by its colour and stays.
void hideElapsed(const Blocks& blocks, int minute);

// The digital line reads the time while it is shown and is emptied while it
// is hidden.
void showDigital(surface::Label& label, const surface::TimeReading& t);

}  // namespace faces::minute_ring
