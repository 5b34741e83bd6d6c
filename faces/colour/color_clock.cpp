#include "color_clock.h"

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

ColorClock::ColorClock(Runtime& runtime) : Form(runtime, "frmColor")
{
    design.caption = "  Color Clock";
    design.border = BorderStyle::FixedSingle;
    design.minButton = false;
    design.maxButton = false;
    design.backColor = Colour(0xFFFFFF);
    design.clientWidth = 7815;
    design.clientHeight = 8280;

    addDialControls();

    timer1 = &add<Timer>("Timer1");
    timer1->designInterval(1000);
    timer1->onTimer = [this] { Timer1(); };

    addMenu("mnuAbout", "&About");
    addMenu("mnuLargeClock", "&Large Clock");
    addMenu("mnuShowDigital", "Show &Digital").onClick = [this] { mnuShowDigital_Click(); };
}

void ColorClock::addDialControls()
{
    lblDigital = &add<Label>("lblDigital");
    lblDigital->designCaption("x");
    // Below the bottom block even when it is the hour marker, grown to 500.
    lblDigital->setBounds({3840, 7275, 105, 195});
    lblDigital->setVisible(false);
    lblDigital->alignment = Alignment::Center;
    lblDigital->autoSize = true;
    lblDigital->designBack(0xFFFFFF);

    Image2 = &add<Picture>("Image2");
    Image2->image = "logo-round";
    Image2->setBounds({3615, 3480, 405, 390});

    shpCenter = &add<Shape>("shpCenter");
    shpCenter->designSolid(ShapeKind::Circle, 0xE0E0E0);
    shpCenter->setBounds({3510, 3345, 630, 660});

    // The newest second's ray lies on top where the rays overlap near the
    // centre, so the fan grows like a hand sweeping over it.
    const minute_ring::Ring rayTips{dial::RayCentre, dial::RayLength, dial::RayLength};
    for (int k = minute_ring::Count - 1; k >= 0; --k) {
        Line& ray = add<Line>("lnSec", k);
        ray.from = dial::RayCentre;
        ray.to = minute_ring::pointAt(rayTips, k);
        ray.width = dial::RayWidth;
        ray.colour = Colour(dial::RayColours[k]);
        lnSec[k] = &ray;
    }

    const minute_ring::Ring blockRing{dial::BlockRingCentre, dial::BlockRingRadius, dial::BlockRingRadius};
    for (int k = 0; k < minute_ring::Count; ++k) {
        Shape& block = add<Shape>("shpMinBlock", k);
        const Point centre = minute_ring::pointAt(blockRing, k);
        block.shape = ShapeKind::Circle;
        block.filled = true;
        block.designFill(minute_ring::BlockWhite);
        block.designBorder(minute_ring::BlockWhite);
        block.setBounds({centre.x - dial::BlockHalf, centre.y - dial::BlockHalf, dial::BlockSize, dial::BlockSize});
        shpMinBlock[k] = &block;
    }

    Image1 = &add<Picture>("Image1");
    Image1->image = "dial-color";
    Image1->setBounds({495, 390, 6660, 6660});
}

void ColorClock::Load()
{
    for (Line* ray : lnSec) ray->setVisible(false);
}

void ColorClock::Timer1()
{
    const TimeReading t = now();

    if (t.hour != mLastHour) minute_ring::showAll(shpMinBlock);

    // The fan: this second's ray joins; a new minute starts it afresh.
    lnSec[t.second]->setVisible(true);
    if (t.second == 0)
        for (int k = 1; k < minute_ring::Count; ++k) lnSec[k]->setVisible(false);

    // The marker grows to the right and downwards from its designed corner;
    // the block that marked the hour before keeps a slightly larger size.
    const int m = minute_ring::markHour(shpMinBlock, t.hour);
    Shape& former = *shpMinBlock[minute_ring::previousMarker(m)];
    former.setWidth(dial::FormerMarkerSize);
    former.setHeight(dial::FormerMarkerSize);
    shpMinBlock[m]->setWidth(dial::MarkerSize);
    shpMinBlock[m]->setHeight(dial::MarkerSize);
    shpMinBlock[m]->zOrderToFront();

    minute_ring::hideElapsed(shpMinBlock, t.minute);

    mLastHour = static_cast<std::int16_t>(t.hour);

    minute_ring::showDigital(*lblDigital, t);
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
