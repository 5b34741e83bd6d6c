#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "faces/colour/minute_ring.h"
#include "surface/core/form.h"

// What the Color and Small Color clocks build and do alike: the window, the
// digital line, the ring of minute blocks, the menus, and the ring's part of
// each tick.
namespace faces::colour_face {

// A fixed white window without minimise or maximise box.
surface::WindowDesign window(std::string caption, surface::Twips width, surface::Twips height);

// The digital line, centred on its designed box and hidden until asked for.
surface::Label& addDigitalLine(surface::Form& form, surface::Rect place);

// How a minute block is drawn.
enum class BlockEdge { None, White };

// The sixty white minute blocks, `size` twips across, centred on the ring.
minute_ring::Blocks addBlocks(surface::Form& form, const minute_ring::Ring& ring, surface::Twips size, BlockEdge edge);

// About, the way back to the Large clock, and Show Digital.
void addMenus(surface::Form& form, std::function<void()> showDigitalClick);

// The ring's part of a tick for the time read: a new hour brings every block
// back, the hour's marker turns red and comes to the front, the blocks of
// the minutes begun go, and the digital line shows the time. `lastHour`
// carries the hour from tick to tick. Returns the marker's index.
int tickRing(const minute_ring::Blocks& blocks, const surface::TimeReading& t, std::int16_t& lastHour,
             surface::Label& digital);

}  // namespace faces::colour_face
