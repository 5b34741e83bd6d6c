// The Color clock: its fan of second rays, its dial geometry and stacking.
#include <cmath>
#include <numbers>
#include <set>

#include "colour_fixture.h"
#include "faces/colour/color_clock.h"

namespace {

using colour_tests::OpenFace;
using surface::Colour;

struct ColorClockTest : testing::Test {
    OpenFace face{"frmColor", faces::makeColorClock};

    // Ray k belongs to second k of the minute, so indices run from 0 to 59.
    surface::Line& ray(int k) const { return face.find<surface::Line>("lnSec", k); }
    // Returning the indices as a set lets a test compare the whole fan at once, so a stray ray
    // fails it as surely as a missing one.
    std::set<int> visibleRays() const
    {
        std::set<int> out;
        for (int k = 0; k < 60; ++k)
            if (ray(k).visible()) out.insert(k);
        return out;
    }
    // Both ends are included: range(0, 3) holds four indices.
    static std::set<int> range(int from, int to)
    {
        std::set<int> out;
        for (int k = from; k <= to; ++k) out.insert(k);
        return out;
    }
};

// Sixty steps of 6 degrees make the full turn. Callers use the sine for x and subtract the cosine
// for y, so index 0 points up and the angle grows clockwise: index 15 is 90 degrees, to the right.
double radians(int k)
{
    return k * 6.0 * std::numbers::pi / 180.0;
}

// Each tick adds the ray of its second, and second 0 hides the others first. So 14:20:59 shows all
// sixty rays and 14:21:00 only ray 0.
TEST_F(ColorClockTest, FanGrowsOverTheMinuteAndStartsAgainAtSecondZero)
{
    struct Row {
        int minute, second;
        std::set<int> rays;
    };
    const Row rows[] = {
        {20, 0, {0}}, {20, 1, {0, 1}}, {20, 37, range(0, 37)}, {20, 59, range(0, 59)}, {21, 0, {0}}, {21, 2, {0, 1, 2}},
    };
    face.openAt(14, 19, 59);
    for (const Row& row : rows) {
        face.p.advanceToTime(14, row.minute, row.second);
        EXPECT_EQ(visibleRays(), row.rays) << "at 14:" << row.minute << ":" << row.second;
    }
}

TEST_F(ColorClockTest, OpeningMidMinuteShowsOnlyTheCurrentRayUntilTheFanStartsAgain)
{
    // From 44.300 the next whole second is 700 ms away, so the first tick falls on 45. Rays 0 to
    // 44 had no tick in this minute and stay hidden until second 0 restarts the fan.
    face.openAt(10, 30, 44, 300);
    EXPECT_EQ(visibleRays(), std::set<int>{}) << "Load hides every ray";
    face.p.advanceToTime(10, 30, 45);
    EXPECT_EQ(visibleRays(), std::set<int>{45});
    face.p.advanceToTime(10, 30, 59);
    EXPECT_EQ(visibleRays(), range(45, 59));
    face.p.advanceToTime(10, 31, 0);
    EXPECT_EQ(visibleRays(), std::set<int>{0});
    face.p.advanceToTime(10, 31, 3);
    EXPECT_EQ(visibleRays(), range(0, 3));
}

TEST_F(ColorClockTest, SecondsWithoutATickLeaveTheirRaysHidden)
{
    face.openAt(14, 19, 59);
    face.p.advanceToTime(14, 20, 10);
    // The jump leaves seconds 11 to 14 without a tick, and the next one falls in second 15. Rays
    // are not filled in afterwards, so the fan keeps a gap between 10 and 15.
    face.jumpToTime(14, 20, 14, 600);
    face.p.advanceToTime(14, 20, 16);
    std::set<int> expected = range(0, 10);
    expected.insert({15, 16});
    EXPECT_EQ(visibleRays(), expected);
}

TEST_F(ColorClockTest, RaysFollowTheDialGeometryInTheirColours)
{
    face.openAt(0, 0, 0);
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        const surface::Line& line = ray(k);
        // The rays run from near (3810, 3675) outwards for about 2890. Ray 15, for example, must
        // end within 60 of (6700, 3675) on each axis.
        EXPECT_NEAR(line.to().x, 3810 + 2890 * std::sin(radians(k)), 60);
        EXPECT_NEAR(line.to().y, 3675 - 2890 * std::cos(radians(k)), 60);
        EXPECT_LE(std::hypot(line.from().x - 3810, line.from().y - 3675), 45);
        EXPECT_EQ(line.width(), 15);
    }
    // A few cells read off the designed colour table.
    const std::pair<int, std::uint32_t> cells[] = {{0, 0xC0C0FF},  {2, 0x0000FF},  {19, 0x80FF80}, {24, 0xFFFFC0},
                                                   {32, 0xFF0000}, {40, 0x800080}, {41, 0xC0C0FF}, {43, 0x0000C0},
                                                   {50, 0x004080}, {59, 0x80FF80}};
    for (const auto& [k, colour] : cells) EXPECT_EQ(ray(k).colour(), Colour(colour)) << "ray " << k;
}

TEST_F(ColorClockTest, BlocksSitOnTheirRing)
{
    face.openAt(0, 0, 0);
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        const surface::Shape& block = face.block(k);
        EXPECT_EQ(block.shape(), surface::ShapeKind::Circle);
        EXPECT_EQ(block.bounds().width, 345);
        EXPECT_EQ(block.bounds().height, 345);
        // Half of 345 is taken as 172 to get from corner to centre. The blocks have their own
        // centre, slightly off that of the rays, and a radius of 3196, so their inner edge at
        // about 3024 lies outside the ray tips.
        EXPECT_NEAR(block.bounds().left + 172, 3825 + 3196 * std::sin(radians(k)), 30);
        EXPECT_NEAR(block.bounds().top + 172, 3708 - 3196 * std::cos(radians(k)), 30);
        EXPECT_TRUE(block.filled());
        EXPECT_EQ(block.borderColor(), Colour(0xFFFFFF));
    }
}

TEST_F(ColorClockTest, ControlsStackAsDesigned)
{
    // The order has to be read before the first tick, because a tick moves the current hour's
    // block to index 0, ahead of lblDigital and shpCenter. No order is asked between rays and
    // blocks.
    face.openAt(0, 0, 0);
    const surface::Form& form = face.form();
    auto z = [&](const std::string& name) { return form.zIndex(*form.find(name)); };
    EXPECT_LT(z("lblDigital"), z("Image2"));
    EXPECT_LT(z("Image2"), z("shpCenter"));
    for (int k = 0; k < 60; ++k) {
        const std::string i = "(" + std::to_string(k) + ")";
        EXPECT_LT(z("shpCenter"), z("lnSec" + i));
        EXPECT_LT(z("shpCenter"), z("shpMinBlock" + i));
        EXPECT_LT(z("lnSec" + i), z("Image1"));
        EXPECT_LT(z("shpMinBlock" + i), z("Image1"));
    }
}

}  // namespace
