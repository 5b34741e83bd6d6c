// The grey hub in the middle of the dial picture lies under the round logo,
// concentric with it, on both clocks that show that dial.
#include "faces/dial/clock_large.h"
#include "faces/dial/clock_medium.h"
#include "shell/window_names.h"
#include "surface/qt/view/control_geometry.h"
#include "surface/qt/view/render.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

struct DialFace {
    const char* window;
    Runtime::Factory make;
    const char* logo;
};

const DialFace DialFaces[] = {
    {shell::names::ClockLarge, faces::makeClockLarge, "Image2"},
    {shell::names::ClockMedium, faces::makeClockMedium, "Image1"},
};

// The hub's rim and shaded edge are much darker than the brushed metal round
// it; nothing else that dark lies near the logo.
bool isHubDark(QRgb c)
{
    return qGray(c) < 120;
}

using DialHubTest = ViewFixture;

TEST_F(DialHubTest, TheDialHubIsCoveredByTheLogo)
{
    p.clock.set(2026, 12, 16, 10, 30, 0);
    for (const DialFace& face : DialFaces) {
        p.runtime.registerForm(face.window, face.make);
        Form& form = open(face.window);
        Control& logo = *form.find(face.logo);
        for (double ratio : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(face.window) + " at ratio " + std::to_string(ratio));
            logo.setVisible(true);
            const QImage withLogo = qt::renderClientArea(form, ratio);
            logo.setVisible(false);
            const QImage dialOnly = qt::renderClientArea(form, ratio);

            // Around the logo, wide enough to see a hub standing off to one side.
            const QRectF box = qt::toPixels(logo.clientBounds());
            const QRect near = QRectF(box.topLeft() * ratio, box.size() * ratio)
                                   .adjusted(-12 * ratio, -12 * ratio, 12 * ratio, 12 * ratio)
                                   .toAlignedRect();
            int hub = 0;
            int uncovered = 0;
            for (int y = near.top(); y <= near.bottom(); ++y)
                for (int x = near.left(); x <= near.right(); ++x) {
                    if (!isHubDark(dialOnly.pixel(x, y))) continue;
                    ++hub;
                    if (withLogo.pixel(x, y) == dialOnly.pixel(x, y)) ++uncovered;
                }
            EXPECT_GT(hub, 40 * ratio * ratio);  // the hub is there
            EXPECT_EQ(uncovered, 0);             // and the logo hides all of it
        }
    }
}

}  // namespace
}  // namespace view_tests
