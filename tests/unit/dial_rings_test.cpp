// The dial faces' discs and numbers stand on their rings round the dial centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "dial_fixture.h"
#include "shell/face_table.h"
#include "shell/window_names.h"

namespace {

using namespace dial_test;

// One ring of twelve: element i stands 30 i degrees (plus an offset)
// clockwise from 12 o'clock, `radius` twips from the dial centre.
struct Ring {
    const char* window;
    const char* name;
    double centreX, centreY;
    double radius;
    double offsetDegrees;
};

const Ring Rings[] = {
    {shell::names::ClockMedium, "shpHour", 2990, 3015, 2190, 0},
    {shell::names::ClockMedium, "lblNum", 2990, 3015, 2190, 0},
    {shell::names::ClockMedium, "shpMin", 2990, 3015, 1575, 0},
    {shell::names::ClockMedium, "lblMinNum", 2990, 3015, 1575, 0},
    {shell::names::ClockMedium, "shpHalf", 2990, 3015, 1155, 15},
    {shell::names::ClockSmall, "shpHour", 1510, 1500, 1245, 0},
    {shell::names::ClockSmall, "shpMin", 1510, 1500, 1000, 0},
    {shell::names::ClockSmall, "shpHalf", 1510, 1500, 1000, 15},
};

surface::Runtime::Factory factoryOf(const std::string& window)
{
    const auto& table = shell::faceTable();
    return std::find_if(table.begin(), table.end(), [&](const shell::FaceTableRow& r) { return r.name == window; })
        ->make;
}

class DialRing : public ::testing::TestWithParam<Ring> {};

// Each element's centre lies within a few pixels of its place on the ring.
TEST_P(DialRing, StandsRoundTheDialCentre)
{
    const Ring& ring = GetParam();
    OpenDial clock(ring.window, factoryOf(ring.window), 10, 0, 0, 300);
    for (int i = 0; i < 12; ++i) {
        const surface::Control& c = clock.find<surface::Control>(ring.name, i);
        const surface::Rect b = c.bounds();
        const double angle = (ring.offsetDegrees + 30.0 * i) * std::numbers::pi / 180.0;
        const double dx = b.left + b.width / 2.0 - (ring.centreX + ring.radius * std::sin(angle));
        const double dy = b.top + b.height / 2.0 - (ring.centreY - ring.radius * std::cos(angle));
        EXPECT_LT(std::hypot(dx, dy), 75.0) << c.qualifiedName();
    }
}

INSTANTIATE_TEST_SUITE_P(DialFaces, DialRing, ::testing::ValuesIn(Rings),
                         [](const ::testing::TestParamInfo<Ring>& info) {
                             return std::string(info.param.window) + "_" + info.param.name;
                         });

}  // namespace
