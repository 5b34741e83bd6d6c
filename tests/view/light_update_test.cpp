// What a change costs the view: the area it repaints.
#include <QPainter>
#include <QRegion>
#include <string>

#include "faces/readout/parameter_clock.h"
#include "surface/qt/view/form_painter.h"
#include "surface/qt/view/picture_store.h"
#include "surface/qt/view/render.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

struct RayRow {
    const char* name;
    Point from;
    Point to;
    int width;
};

class RayRepaintTest : public ViewFixture, public ::testing::WithParamInterface<RayRow> {};

// A slanting line that comes or goes repaints every pixel it changes, its
// smoothed edges and its ends included.
TEST_P(RayRepaintTest, CoversEveryPixelItChanges)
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
}

INSTANTIATE_TEST_SUITE_P(Slants, RayRepaintTest,
                         ::testing::Values(RayRow{"Diagonal", {px(150), px(100)}, {px(280), px(10)}, 15},
                                           RayRow{"Steep", {px(150), px(100)}, {px(180), px(195)}, 15},
                                           RayRow{"Shallow", {px(20), px(100)}, {px(290), px(130)}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each dirty rectangle is painted on its own. Painted small tile by small
// tile, a fan of crossing rays must come out as painted whole: no tile may
// leave out a ray that touches it.
TEST_F(ViewFixture, AFanPaintedTileByTileMatchesItPaintedWhole)
{
    Form& form = open("frmFan", [](Form& f) {
        const struct {
            Point to;
            int width;
        } rays[] = {
            {{px(290), px(5)}, 15},  {{px(295), px(150)}, 3}, {{px(20), px(195)}, 8},   {{px(5), px(30)}, 1},
            {{px(160), px(199)}, 5}, {{px(140), px(0)}, 2},   {{px(240), px(190)}, 11},
        };
        int n = 0;
        for (const auto& ray : rays) {
            Line& line = f.add<Line>("lnRay" + std::to_string(n++));
            line.designFrom({px(150), px(100)});
            line.designTo(ray.to);
            line.designWidth(ray.width);
            line.designColour(Colour(static_cast<std::uint32_t>(0x0000C0 + 0x241800 * n)));
        }
    });
    const QImage whole = qt::renderClientArea(form);

    QImage tiled(whole.size(), whole.format());
    tiled.fill(Qt::magenta);
    QPainter painter(&tiled);
    qt::PictureStore pictures;
    constexpr int Tile = 7;  // much smaller than a ray's box
    for (int y = 0; y < tiled.height(); y += Tile)
        for (int x = 0; x < tiled.width(); x += Tile) qt::paintForm(painter, form, QRegion(x, y, Tile, Tile), pictures);
    painter.end();

    // Smoothed edges may round a step apart where a tile's edge cuts them; a
    // left-out ray differs by far more.
    int missing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) missing += levelsApart(whole.pixel(x, y), tiled.pixel(x, y)) > 4;
    EXPECT_EQ(missing, 0);
}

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
