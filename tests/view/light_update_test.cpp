// What a change costs the view: the area it repaints.
#include <QRegion>

#include "faces/readout/parameter_clock.h"
#include "surface/qt/render.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

struct RayRow {
    const char* name;
    Point from;
    Point to;
    int width;
    double maxShareOfBox;  // of the box its ends span, which a steep line mostly fills
};

class RayRepaintTest : public ViewFixture, public ::testing::WithParamInterface<RayRow> {};

// A slanting line that comes or goes repaints every pixel it changes, and
// little more than its stroke: not the box its ends span, where the other
// rays of a fan lie.
TEST_P(RayRepaintTest, CoversTheStrokeAndLittleElse)
{
    const RayRow& row = GetParam();
    Line* ray = nullptr;
    Form& form = open("frmFan", [&](Form& f) {
        ray = &f.add<Line>("lnRay");
        ray->designFrom(row.from);
        ray->designTo(row.to);
        ray->designWidth(row.width);
        ray->designColour(Colour(0x0000FF));
        ray->setVisible(false);
    });
    QRegion dirty;
    canvasOf(form).setUpdateHook([&](const QRect& r) { dirty += r; });

    const QImage without = qt::renderClientArea(form);
    ray->setVisible(true);
    const QImage with = qt::renderClientArea(form);

    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(dirty.contains(QPoint(x, y))) << x << "," << y;
            }
    ASSERT_GT(changed, 0);

    long dirtyArea = 0;
    for (const QRect& r : dirty) dirtyArea += static_cast<long>(r.width()) * r.height();
    const QRect box = dirty.boundingRect();
    EXPECT_LT(static_cast<double>(dirtyArea), row.maxShareOfBox * box.width() * box.height());
    EXPECT_LT(dirtyArea, 4L * changed);
}

INSTANTIATE_TEST_SUITE_P(Slants, RayRepaintTest,
                         ::testing::Values(RayRow{"Diagonal", {px(150), px(100)}, {px(280), px(10)}, 15, 0.5},
                                           RayRow{"Steep", {px(150), px(100)}, {px(180), px(195)}, 15, 0.75},
                                           RayRow{"Shallow", {px(20), px(100)}, {px(290), px(130)}, 3, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The nine ticks of a second after the first change nothing on the
// Parameter face, so they ask for no repaint at all.
TEST_F(ViewFixture, ParameterTicksThatChangeNothingRepaintNothing)
{
    p.runtime.registerForm("frmParameter", faces::makeParameterClock);
    p.clock.set(2026, 12, 16, 13, 59, 58, 50);
    p.runtime.dispatch([&] { p.runtime.show("frmParameter"); });
    Form& form = *p.runtime.find("frmParameter");
    int requests = 0;
    canvasOf(form).setUpdateHook([&](const QRect&) { ++requests; });

    p.advanceToTime(13, 59, 59, 10);  // the tick of the new second
    EXPECT_GT(requests, 0);
    requests = 0;
    p.advanceToTime(13, 59, 59, 990);  // nine more ticks in the same second
    EXPECT_EQ(requests, 0);
}

}  // namespace
}  // namespace view_tests
