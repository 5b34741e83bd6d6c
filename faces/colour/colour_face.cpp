/*
 * Builds the parts shared by two faces and runs the ring's share of each tick. The caller keeps
 * the returned blocks and label and passes them back to tickRing, together with its own record of
 * the last hour, so nothing is stored here.
 */
#include "colour_face.h"

#include <utility>

#include "faces/switch_rows.h"

namespace faces::colour_face {

using namespace surface;

WindowDesign window(std::string caption, Twips width, Twips height)
{
    return {.caption = std::move(caption), .clientWidth = width, .clientHeight = height, .backColor = 0xFFFFFF};
}

Label& addDigitalLine(Form& form, Rect place)
{
    Label& line = form.add<Label>("lblDigital");
    line.designCaption("x");
    line.setBounds(place);
    line.setVisible(false);
    line.designAlignment(Alignment::Center);
    line.designAutoSize(true);
    line.designBack(0xFFFFFF);
    return line;
}

minute_ring::Blocks addBlocks(Form& form, const minute_ring::Ring& ring, Twips size, BlockEdge edge)
{
    // The ring gives centres while setBounds takes the top left corner, so each block moves back
    // by half its size: 105 twips for a size of 210.
    const Twips half = size / 2;
    minute_ring::Blocks blocks{};
    for (int k = 0; k < minute_ring::Count; ++k) {
        Shape& block = form.add<Shape>("shpMinBlock", k);
        const Point centre = minute_ring::pointAt(ring, k);
        block.designSolid(ShapeKind::Circle, minute_ring::BlockWhite);
        if (edge == BlockEdge::White) {
            block.designBorderVisible(true);
            block.designBorder(minute_ring::BlockWhite);
        }
        block.setBounds({centre.x - half, centre.y - half, size, size});
        blocks[k] = &block;
    }
    return blocks;
}

void addMenus(Form& form, std::function<void()> showDigitalClick)
{
    form.addMenu("mnuAbout", "&About");
    addMenuBarSwitch(form);
    form.addMenu("mnuShowDigital", "Show &Digital").onClick = std::move(showDigitalClick);
}

int tickRing(const minute_ring::Blocks& blocks, const TimeReading& t, std::int16_t& lastHour, Label& digital)
{
    if (t.hour != lastHour) minute_ring::showAll(blocks);
    // Must come before hideElapsed, which spares a block only if it is already red. At 3:20 block
    // 15 turns red first, then blocks 0 to 20 are hidden except 15.
    const int m = minute_ring::markHour(blocks, t.hour);
    blocks[m]->zOrderToFront();
    minute_ring::hideElapsed(blocks, t.minute);
    lastHour = static_cast<std::int16_t>(t.hour);
    minute_ring::showDigital(digital, t);
    return m;
}

}  // namespace faces::colour_face
