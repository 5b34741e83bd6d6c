#include "color_clock.h"

#include "faces/colour/colour_face.h"
#include "faces/common_controls.h"
#include "faces/window_names.h"

namespace faces {

using namespace surface;
namespace dial = color_dial;

namespace color_dial {
// Light to dark shades of red, orange, yellow, green, cyan, blue and magenta,
// then red (without its pure shade), orange, yellow and green once more.
const std::array<std::uint32_t, minute_ring::Count> RayColours = {
    0xC0C0FF, 0x8080FF, 0x0000FF, 0x0000C0, 0x000080, 0x000040, 0xC0E0FF, 0x80C0FF, 0x0080FF, 0x0040C0,  // 0-9
    0x004080, 0x404080, 0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080, 0x004040, 0xC0FFC0, 0x80FF80,  // 10-19
    0x00FF00, 0x00C000, 0x008000, 0x004000, 0xFFFFC0, 0xFFFF80, 0xFFFF00, 0xC0C000, 0x808000, 0x404000,  // 20-29
    0xFFC0C0, 0xFF8080, 0xFF0000, 0xC00000, 0x800000, 0x400000, 0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xC000C0,  // 30-39
    0x800080, 0xC0C0FF, 0x8080FF, 0x0000C0, 0x000080, 0x000040, 0xC0E0FF, 0x80C0FF, 0x0080FF, 0x0040C0,  // 40-49
    0x004080, 0x404080, 0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080, 0x004040, 0xC0FFC0, 0x80FF80,  // 50-59
};
}  // namespace color_dial

ColorClock::ColorClock(Runtime& runtime) : Form(runtime, names::Color, colour_face::window("  Color Clock", 7815, 8280))
{
    addDialControls();
    timer1 = &addTimer1(*this, 1000, [this] { Timer1_Timer(); });
    colour_face::addMenus(*this, [this] { mnuShowDigital_Click(); });
}

void ColorClock::addDialControls()
{
    // Below the bottom block even when it is the hour marker, grown to 500.
    lblDigital = &colour_face::addDigitalLine(*this, {3840, 7275, 105, 195});
    Image2 = &addLogo(*this, "Image2", {3615, 3480, 405, 390});

    shpCenter = &add<Shape>("shpCenter");
    shpCenter->designSolid(ShapeKind::Circle, 0xE0E0E0);
    shpCenter->setBounds({3510, 3345, 630, 660});

    // The newest second's ray lies on top where the rays overlap near the
    // centre, so the fan grows like a hand sweeping over it.
    const minute_ring::Ring rayTips{dial::RayCentre, dial::RayLength, dial::RayLength};
    for (int k = minute_ring::Count - 1; k >= 0; --k) {
        Line& ray = add<Line>("lnSec", k);
        ray.designFrom(dial::RayCentre);
        ray.designTo(minute_ring::pointAt(rayTips, k));
        ray.designWidth(dial::RayWidth);
        ray.designColour(Colour(dial::RayColours[k]));
        lnSec[k] = &ray;
    }

    const minute_ring::Ring blockRing{dial::BlockRingCentre, dial::BlockRingRadius, dial::BlockRingRadius};
    shpMinBlock = colour_face::addBlocks(*this, blockRing, dial::BlockSize, colour_face::BlockEdge::White);

    Image1 = &add<Picture>("Image1");
    Image1->designImage("dial-color");
    Image1->setBounds({495, 390, 6660, 6660});
}

void ColorClock::Load()
{
    for (Line* ray : lnSec) ray->setVisible(false);
}

void ColorClock::Timer1_Timer()
{
    const TimeReading t = now();

    // The fan: this second's ray joins; a new minute starts it afresh.
    lnSec[t.second]->setVisible(true);
    if (t.second == 0)
        for (int k = 1; k < minute_ring::Count; ++k) lnSec[k]->setVisible(false);

    // The marker grows to the right and downwards from its designed corner;
    // the block that marked the hour before keeps a slightly larger size.
    const int m = colour_face::tickRing(shpMinBlock, t, mLastHour, *lblDigital);
    Shape& former = *shpMinBlock[minute_ring::previousMarker(m)];
    former.setWidth(dial::FormerMarkerSize);
    former.setHeight(dial::FormerMarkerSize);
    shpMinBlock[m]->setWidth(dial::MarkerSize);
    shpMinBlock[m]->setHeight(dial::MarkerSize);
}

void ColorClock::mnuShowDigital_Click()
{
    lblDigital->setVisible(!lblDigital->visible());
}

std::vector<Variable> ColorClock::variables() const
{
    return {{"mLastHour", std::int64_t{mLastHour}}};
}

std::unique_ptr<Form> makeColorClock(Runtime& runtime)
{
    return std::make_unique<ColorClock>(runtime);
}

}  // namespace faces
