// Rays that start under a filled shape in front of them, as a fan's rays
// under its hub: the part there cannot show, so neither repainting nor
// painting spends anything on it.
#include <QBackingStore>
#include <QLineF>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "faces/colour/color_clock.h"
#include "shell/window_names.h"
#include "surface/qt/control_geometry.h"
#include "surface/qt/form_painter.h"
#include "surface/qt/render.h"
#include "surface/qt/repaint_plan.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

// Pixels more than rounding apart: where a repainted rectangle cuts the
// smoothed edges of several rays crossing, each may round a step its own
// way; a ray left out, or any part of its width, differs by far more.
int pixelsApart(const QImage& a, const QImage& b)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            apart += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))}) > 12;
        }
    return apart;
}

// The Color clock through two minutes: each second's picture, made by
// repainting only what the second asked to repaint over the picture before,
// is the picture painted whole; and nothing under the hub is repainted.
TEST_F(ViewFixture, TheColorClockRepaintedSecondBySecondMatchesItPaintedWhole)
{
    p.clock.set(2026, 12, 16, 10, 28, 57, 500);
    p.runtime.registerForm(shell::names::Color, faces::makeColorClock);
    Form& form = open(shell::names::Color);
    const QPoint hub = qt::toPixels(form.find("shpCenter")->clientBounds()).center().toPoint();
    QRegion dirty;
    canvasOf(form).setUpdateHook([&](const QRect& r) { dirty += r; });

    QImage shown = qt::renderClientArea(form);
    for (int step = 0; step < 125; ++step) {
        const int second = (58 + step) % 60;
        dirty = QRegion();
        p.advanceBy(1000);
        ASSERT_FALSE(dirty.isEmpty()) << "second " << second;
        // A level or upright ray repaints its whole box, cheaply filled.
        if (second % 15 != 0) {
            EXPECT_FALSE(dirty.contains(hub)) << "second " << second;
        }
        {
            QPainter painter(&shown);
            qt::paintForm(painter, form, dirty);
        }
        ASSERT_EQ(pixelsApart(shown, qt::renderClientArea(form)), 0) << "second " << second;
    }
}

// The same on screen: the window shown, each second painted by the frame the
// canvas plans (a new ray drawn alone over the picture already there, where
// nothing lies in front of it), and what the window holds is what it holds
// once the face is repainted whole.
TEST_F(ViewFixture, TheColorClockOnScreenMatchesItRepaintedWhole)
{
    p.clock.set(2026, 12, 16, 10, 28, 57, 500);
    p.runtime.registerForm(shell::names::Color, faces::makeColorClock);
    Form& form = open(shell::names::Color);
    QWidget& window = *view.windowOf(form);
    window.show();
    qt::FormCanvas& canvas = canvasOf(form);
    const qreal dpr = window.devicePixelRatio();
    const QRect client(canvas.mapTo(&window, QPoint(0, 0)) * dpr, canvas.size() * dpr);
    // What the window holds: the image its frames are painted into.
    const auto onScreen = [&] {
        QCoreApplication::processEvents();
        const QPaintDevice* device = window.backingStore()->paintDevice();
        EXPECT_EQ(device->devType(), QInternal::Image);
        return static_cast<const QImage*>(device)->copy(client).convertToFormat(QImage::Format_RGB32);
    };
    onScreen();
    for (int step = 0; step < 65; ++step) {
        p.advanceBy(1000);
        const QImage shown = onScreen();
        canvas.update();
        ASSERT_EQ(pixelsApart(shown, onScreen()), 0) << "step " << step;
    }
}

// How a frame splits what was asked: a line is drawn alone only where its
// area was asked for it alone and the toolkit's area holds nothing else.
struct PlanRow {
    const char* name;
    QRegion region;     // the toolkit's area for the frame
    QRect asked;        // asked to repaint whole
    bool alone;         // whether the line is still alone there
    QRegion wantWhole;  // painted whole
    QRegion wantLine;   // the line drawn alone
};

TEST_F(ViewFixture, AFramePaintsALineAloneOnlyWhereThatIsAllItHolds)
{
    Line* line = nullptr;
    open("frmPlan", [&](Form& f) { line = &f.add<Line>("lnRay"); });
    const QRect stroke(10, 10, 40, 20);
    const PlanRow rows[] = {
        {"OnlyTheLine", QRegion(stroke), {}, true, QRegion(), QRegion(stroke)},
        {"TheLineAndAnAreaBeside",
         QRegion(stroke) + QRect(100, 100, 5, 5),
         {100, 100, 5, 5},
         true,
         QRegion(100, 100, 5, 5),
         QRegion(stroke)},
        {"AnAreaOverlappingTheLine",
         QRegion(stroke) + QRect(40, 10, 20, 20),
         {40, 10, 20, 20},
         true,
         QRegion(40, 10, 20, 20),
         QRegion(stroke) - QRect(40, 10, 20, 20)},
        {"MoreThanWasAsked", QRegion(0, 0, 200, 200), {}, true, QRegion(0, 0, 200, 200), QRegion()},
        {"NoLongerAlone", QRegion(stroke), {}, false, QRegion(stroke), QRegion()},
    };
    for (const PlanRow& row : rows) {
        qt::RepaintPlan plan;
        plan.addStroke(*line, stroke);
        if (!row.asked.isEmpty()) plan.repaint(row.asked);
        const auto frame = plan.take(row.region, [&](const Line&, const QRegion&) { return row.alone; });
        EXPECT_EQ(frame.whole, row.wantWhole) << row.name;
        QRegion drawn;
        for (const auto& s : frame.strokes) drawn += s.area;
        EXPECT_EQ(drawn, row.wantLine) << row.name;
        // A plan is for one frame: the next holds nothing asked before.
        EXPECT_EQ(plan.take(QRegion(stroke), [](const Line&, const QRegion&) { return true; }).whole, QRegion(stroke))
            << row.name;
    }
}

struct CoverRow {
    const char* name;
    ShapeKind kind;
    QRect shapePx;  // where the shape is
    bool filled;
    bool inFront;  // of the ray
    bool hidesStart;
    bool hidesEnd;
};

// The ray runs from (150, 100) to (280, 30), 15 px wide.
const CoverRow CoverRows[] = {
    {"DiscOverTheStart", ShapeKind::Circle, {120, 70, 60, 60}, true, true, true, false},
    {"OvalOverTheStart", ShapeKind::Oval, {110, 75, 80, 50}, true, true, true, false},
    {"BoxOverTheEnd", ShapeKind::Rectangle, {240, 0, 60, 60}, true, true, false, true},
    {"BoxOverTheWholeRay", ShapeKind::Rectangle, {100, 0, 200, 150}, true, true, true, true},
    {"OutlineOnly", ShapeKind::Circle, {120, 70, 60, 60}, false, true, false, false},
    {"BehindTheRay", ShapeKind::Circle, {120, 70, 60, 60}, true, false, false, false},
    {"NarrowerThanTheStroke", ShapeKind::Circle, {144, 94, 12, 12}, true, true, false, false},
};

class HiddenStrokeTest : public ViewFixture, public ::testing::WithParamInterface<CoverRow> {};

// Where a span leaves out an end, the shape covers every pixel the stroke
// could touch there with its fill, as drawn.
TEST_P(HiddenStrokeTest, LeavesOutOnlyWhatTheShapeCovers)
{
    const CoverRow& row = GetParam();
    Line* ray = nullptr;
    Shape* shape = nullptr;
    const auto addShape = [&](Form& f) {
        shape = &f.add<Shape>("shpCover");
        shape->designShape(row.kind);
        shape->designFilled(row.filled);
        shape->designFill(Colour(0x00C000));
        shape->designBorderVisible(false);
        shape->setBounds({px(row.shapePx.x()), px(row.shapePx.y()), px(row.shapePx.width()), px(row.shapePx.height())});
    };
    Form& form = open("frmCover", [&](Form& f) {
        if (row.inFront) addShape(f);
        ray = &f.add<Line>("lnRay");
        ray->designFrom({px(150), px(100)});
        ray->designTo({px(280), px(30)});
        ray->designWidth(15);
        ray->designColour(Colour(0x0000FF));
        if (!row.inFront) addShape(f);
    });
    const qt::StrokeSpan span = qt::unhiddenSpan(*ray);
    EXPECT_EQ(span.from > 0, row.hidesStart);
    EXPECT_EQ(span.to < 1, row.hidesEnd);

    // The shape alone, and the stretches of the stroke left out.
    ray->setVisible(false);
    const QImage alone = qt::renderClientArea(form);
    const QLineF axis(QPointF(150.5, 100.5), QPointF(280.5, 30.5));
    const qreal reach = 15 / 2.0 + 1.5;
    const auto leftOut = [&](qreal t) { return t < span.from || t > span.to; };
    int checked = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            const QPointF d = axis.p2() - axis.p1();
            const qreal t = QPointF::dotProduct(centre - axis.p1(), d) / QPointF::dotProduct(d, d);
            if (t < 0 || t > 1 || !leftOut(t)) continue;
            const QPointF nearest = axis.p1() + d * t;
            if (QLineF(centre, nearest).length() > reach) continue;
            ++checked;
            EXPECT_EQ(alone.pixel(x, y), qRgb(0, 0xC0, 0)) << x << "," << y;
        }
    EXPECT_EQ(checked > 0, row.hidesStart || row.hidesEnd);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HiddenStrokeTest, ::testing::ValuesIn(CoverRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace view_tests
