// A window that opens on its owner's centre, the Set Timer dialog, opens
// beside the window that opened it: wholly on screen, never over it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <cstdlib>

#include "faces/readout/set_time_dialog.h"
#include "faces/readout/simple_clock.h"
#include "shell/window_names.h"
#include "support/driver.h"
#include "support/fake_platform.h"
#include "surface/qt/view/form_window.h"
#include "surface/qt/view/qt_view.h"
#include "surface/qt/view/window_placement.h"

namespace desktop_tests {
namespace {

using namespace surface;

// Where the face stands, as a fraction of the room the screen leaves it.
struct FacePlace {
    const char* name;
    double x, y;
};

void PrintTo(const FacePlace& place, std::ostream* out)
{
    *out << place.name;
}

class SetTimerPlacement : public ::testing::TestWithParam<FacePlace> {};

TEST_P(SetTimerPlacement, OpensWhollyOnScreenBesideTheFace)
{
    testing_support::FakePlatform p;
    qt::QtView view{p.runtime};
    p.runtime.registerForm(shell::names::SimpleClock, faces::makeSimpleClock);
    p.runtime.registerForm(shell::names::SetTime, faces::makeSetTimeDialog);
    testing_support::Driver drive(p);
    qt::FormWindow& face = *view.windowOf(drive.open(shell::names::SimpleClock));
    QCoreApplication::processEvents();
    const QRect area = face.screen()->availableGeometry();
    const QSize room = area.size() - face.frameGeometry().size();
    face.move(area.topLeft() +
              QPoint(static_cast<int>(GetParam().x * room.width()), static_cast<int>(GetParam().y * room.height())));
    face.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &face);

    const qt::FormWindow& dialog = *view.windowOf(drive.open(shell::names::SetTime));
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(area.contains(dialog.frameGeometry()));
    EXPECT_FALSE(dialog.frameGeometry().intersects(face.frameGeometry()));

    p.runtime.dispatch([&] { p.runtime.close(shell::names::SimpleClock); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Screen, SetTimerPlacement,
                         ::testing::Values(FacePlace{"TopLeft", 0, 0}, FacePlace{"Centre", 0.5, 0.5},
                                           FacePlace{"BottomRight", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The side taken as the opener nears each edge of a 400 x 300 screen, for a
// 100 x 80 window: below while it fits, then right, above, left.
struct SideRow {
    const char* name;
    QRect opener;
    QPoint direction;  // from the opener to the window
};

void PrintTo(const SideRow& row, std::ostream* out)
{
    *out << row.name;
}

class BesideOpenerPlacement : public ::testing::TestWithParam<SideRow> {};

TEST_P(BesideOpenerPlacement, TakesTheFirstSideWithRoom)
{
    const QRect area(0, 0, 400, 300);
    const QSize frame(100, 80);
    const SideRow& row = GetParam();
    const QRect placed(qt::besideOpener(frame, row.opener, area), frame);
    EXPECT_TRUE(area.contains(placed));
    EXPECT_FALSE(placed.intersects(row.opener));
    const QPoint away = placed.center() - row.opener.center();
    const bool horizontal = std::abs(away.x()) * row.opener.height() > std::abs(away.y()) * row.opener.width();
    const QPoint direction = horizontal ? QPoint(away.x() > 0 ? 1 : -1, 0) : QPoint(0, away.y() > 0 ? 1 : -1);
    EXPECT_EQ(direction, row.direction);
}

INSTANTIATE_TEST_SUITE_P(Sides, BesideOpenerPlacement,
                         ::testing::Values(SideRow{"RoomBelow", {0, 0, 150, 100}, {0, 1}},
                                           SideRow{"LowOnTheLeft", {0, 200, 150, 100}, {1, 0}},
                                           SideRow{"LowOnTheRight", {250, 200, 150, 100}, {0, -1}},
                                           SideRow{"TallOnTheRight", {300, 0, 100, 300}, {-1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace desktop_tests
