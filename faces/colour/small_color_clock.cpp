/*
 * Shows the second as the colour of a single disc and leaves the minute ring, hour marker and
 * digital line to the shared tickRing. The constructor creates every control, and each tick then
 * takes one clock reading for both disc and ring, so they cannot disagree. The last hour is kept
 * in the form between ticks because tickRing compares it with the new one.
 */
#include "small_color_clock.h"

#include "faces/colour/colour_face.h"
#include "faces/common_controls.h"
#include "faces/window_names.h"

namespace faces {

using namespace surface;
namespace dial = small_color_dial;

namespace small_color_dial {
// Light to dark shades of red, orange, yellow, green, cyan, blue and magenta,
// then the three lightest shades of each once more and the lightest magenta.
const std::array<std::uint32_t, minute_ring::Count> DiscColours = {
    0xC0C0FF, 0x8080FF, 0x0000FF, 0x0000C0, 0x000080, 0xC0E0FF, 0x80C0FF, 0x0080FF, 0x0040C0, 0x004080,  // 0-9
    0x404080, 0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080, 0x004040, 0xC0FFC0, 0x80FF80, 0x00FF00,  // 10-19
    0x00C000, 0x008000, 0x004000, 0xFFFFC0, 0xFFFF80, 0xFFFF00, 0xC0C000, 0x808000, 0x404000, 0xFFC0C0,  // 20-29
    0xFF8080, 0xFF0000, 0xC00000, 0x800000, 0x400000, 0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xC000C0, 0x800080,  // 30-39
    0x400040, 0xC0C0FF, 0x8080FF, 0x0000FF, 0xC0E0FF, 0x80C0FF, 0x0080FF, 0xC0FFFF, 0x80FFFF, 0x00FFFF,  // 40-49
    0xC0FFC0, 0x80FF80, 0x00FF00, 0xFFFFC0, 0xFFFF80, 0xFFFF00, 0xFFC0C0, 0xFF8080, 0xFF0000, 0xFFC0FF,  // 50-59
};
}  // namespace small_color_dial

SmallColorClock::SmallColorClock(Runtime& runtime)
    : Form(runtime, names::SmallColor, colour_face::window("   Small Color Clock", 3525, 4005))
{
    // Controls added earlier lie in front, so the order here is also the stacking: digital line,
    // logo, disc, blocks and, at the back, the dial picture.
    lblDigital = &colour_face::addDigitalLine(*this, {1665, 3585, 90, 195});
    Image2 = &addLogo(*this, "Image2", {2805, 3300, 375, 390});

    shpSec = &add<Shape>("shpSec");
    shpSec->designSolid(ShapeKind::Oval, 0xFFFFFF);
    shpSec->setBounds({390, 390, 2715, 2910});

    // Block 0 is centred at (1748, 275), which is 1840 less the vertical radius 1565; with a size
    // of 210 its corner lies at (1643, 170).
    shpMinBlock = colour_face::addBlocks(*this, dial::BlockRing, dial::BlockSize, colour_face::BlockEdge::None);

    Image1 = &add<Picture>("Image1");
    Image1->designImage("dial-smallcolor");
    Image1->setBounds({225, 195, 3030, 3270});

    timer1 = &addTimer1(*this, 1000, [this] { Timer1_Timer(); });
    colour_face::addMenus(*this, [this] { mnuShowDigital_Click(); });
}

void SmallColorClock::Load()
{
    shpSec->setVisible(true);
}

void SmallColorClock::Timer1_Timer()
{
    const TimeReading t = now();
    // The second is the table index, so the table needs an entry for each of 0 to 59.
    shpSec->setFillColor(Colour(dial::DiscColours[t.second]));
    // The marker's index is not needed, as this face leaves the marker at the size of the other
    // blocks.
    colour_face::tickRing(shpMinBlock, t, mLastHour, *lblDigital);
}

void SmallColorClock::mnuShowDigital_Click()
{
    // A line just shown is still empty, since its text is written only while it is visible; the
    // time appears at the next tick.
    lblDigital->setVisible(!lblDigital->visible());
}

std::vector<Variable> SmallColorClock::variables() const
{
    return {{"mLastHour", std::int64_t{mLastHour}}};
}

std::unique_ptr<Form> makeSmallColorClock(Runtime& runtime)
{
    return std::make_unique<SmallColorClock>(runtime);
}

}  // namespace faces
