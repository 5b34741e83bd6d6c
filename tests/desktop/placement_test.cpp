// A window that opens on its owner's centre, the Set Timer dialog, opens
// beside the window that opened it: wholly on screen, never over it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <optional>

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

// Where a window whose place is the system's opens on a work area that starts
// below a 30-pixel panel: centred on the face before it and slid inside the
// area, at the area's top-left on an axis where it is too large, or left to
// the window manager when no face stood and it fits.
struct SystemPlaceRow {
    const char* name;
    QSize frame;
    std::optional<QPoint> anchor;
    std::optional<QPoint> expected;
};

void PrintTo(const SystemPlaceRow& row, std::ostream* out)
{
    *out << row.name;
}

class SystemPlacement : public ::testing::TestWithParam<SystemPlaceRow> {};

TEST_P(SystemPlacement, OpensWhereTheFaceStoodAndOnScreen)
{
    const QRect area(0, 30, 1000, 770);
    const SystemPlaceRow& row = GetParam();
    const std::optional<QPoint> at = qt::systemPlace(row.frame, area, row.anchor);
    EXPECT_EQ(at, row.expected);
    if (at && row.frame.width() <= area.width() && row.frame.height() <= area.height()) {
        EXPECT_TRUE(area.contains(QRect(*at, row.frame)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, SystemPlacement,
    ::testing::Values(SystemPlaceRow{"CentredOnTheFace", {200, 100}, QPoint(500, 400), QPoint(400, 350)},
                      SystemPlaceRow{"SlidInFromTheTopLeft", {200, 100}, QPoint(50, 40), QPoint(0, 30)},
                      SystemPlaceRow{"SlidInFromTheBottomRight", {200, 100}, QPoint(990, 790), QPoint(800, 700)},
                      SystemPlaceRow{"TooTallStartsAtTheTop", {300, 900}, QPoint(500, 400), QPoint(350, 30)},
                      SystemPlaceRow{"TooWideStartsAtTheLeft", {1200, 100}, QPoint(500, 400), QPoint(0, 350)},
                      SystemPlaceRow{"NoFaceFitsWindowManagersChoice", {200, 100}, std::nullopt, std::nullopt},
                      SystemPlaceRow{"NoFaceTooTallAtTheTopLeft", {200, 900}, std::nullopt, QPoint(0, 30)},
                      SystemPlaceRow{"NoFaceTooLargeAtTheTopLeft", {1200, 900}, std::nullopt, QPoint(0, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

// A window centred on the screen stays inside it, and keeps its title bar on
// screen when it is too tall.
TEST(CentredPlacement, CentresAndKeepsTheTopOnScreen)
{
    const QRect area(0, 30, 1000, 770);
    EXPECT_EQ(qt::centredIn({200, 100}, area), QPoint(400, 365));
    EXPECT_EQ(qt::centredIn({1200, 900}, area), QPoint(0, 30));
}

// The help viewer's default size, on screens large and small.
TEST(DefaultSizePlacement, FitsTheScreenWithItsFrame)
{
    EXPECT_EQ(qt::fittingSize({620, 700}, {1920, 1080}), QSize(620, 700));
    const QSize small = qt::fittingSize({620, 700}, {800, 600});
    EXPECT_EQ(small.width(), 620);
    EXPECT_LT(small.height(), 600 - 20);  // room for a title bar
    EXPECT_GE(small.height(), 500);
}

}  // namespace
}  // namespace desktop_tests
