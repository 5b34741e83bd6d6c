// The Small Color clock: its colour disc and its elliptic ring of blocks.
#include <cmath>
#include <numbers>

#include "colour_fixture.h"
#include "faces/colour/small_color_clock.h"

namespace {

using colour_tests::OpenFace;
using surface::Colour;

struct SmallColorClockTest : testing::Test {
    OpenFace face{"frmSmallColor", faces::makeSmallColorClock};
    // One shape stands for all the seconds here, so the tests look at its fill and not at which
    // shape is visible.
    surface::Shape& disc() const { return face.find<surface::Shape>("shpSec"); }
};

// Each tick repaints the one disc with the colour of its second. The table is not that of the
// Color clock's rays: second 40 is 0x400040 here but 0x800080 there.
TEST_F(SmallColorClockTest, DiscTakesTheColourOfEachSecond)
{
    struct Row {
        int second;
        std::uint32_t colour;
    };
    const Row rows[] = {
        {0, 0xC0C0FF},  {2, 0x0000FF},  {4, 0x000080},  {10, 0x404080}, {31, 0xFF0000},
        {40, 0x400040}, {43, 0x0000FF}, {44, 0xC0E0FF}, {58, 0xFF0000}, {59, 0xFFC0FF},
    };
    // Opening before 8:15 lets the first row reach second 0 by a tick. The rows ascend, so all of
    // them fall within that one minute.
    face.openAt(8, 14, 58, 500);
    EXPECT_EQ(disc().fillColor(), Colour(0xFFFFFF)) << "white until the first tick";
    EXPECT_TRUE(disc().visible());
    for (const Row& row : rows) {
        face.p.advanceToTime(8, 15, row.second);
        EXPECT_EQ(disc().fillColor(), Colour(row.colour)) << "second " << row.second;
    }
}

TEST_F(SmallColorClockTest, BlocksSitOnTheirEllipseWithoutBorder)
{
    face.openAt(0, 0, 0);
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        const surface::Shape& block = face.block(k);
        const double a = k * 6.0 * std::numbers::pi / 180.0;
        EXPECT_EQ(block.shape(), surface::ShapeKind::Circle);
        EXPECT_EQ(block.bounds().width, 210);
        EXPECT_EQ(block.bounds().height, 210);
        // The ring is taller than it is wide, with half-axes of 1450 and 1565, and 105 is half a
        // block. Block 0 is centred near (1748, 275) and block 15 near (3198, 1840).
        EXPECT_NEAR(block.bounds().left + 105, 1748 + 1450 * std::sin(a), 30);
        EXPECT_NEAR(block.bounds().top + 105, 1840 - 1565 * std::cos(a), 30);
        EXPECT_FALSE(block.borderVisible());
    }
}

TEST_F(SmallColorClockTest, ControlsStackAsDesigned)
{
    // Checked before the first tick, since a tick moves the hour's block to index 0 and so ahead
    // of shpSec.
    face.openAt(0, 0, 0);
    const surface::Form& form = face.form();
    auto z = [&](const std::string& name) { return form.zIndex(*form.find(name)); };
    EXPECT_LT(z("lblDigital"), z("Image2"));
    EXPECT_LT(z("Image2"), z("shpSec"));
    for (int k = 0; k < 60; ++k) {
        const std::string block = "shpMinBlock(" + std::to_string(k) + ")";
        EXPECT_LT(z("shpSec"), z(block));
        EXPECT_LT(z(block), z("Image1"));
    }
}

}  // namespace
