// The client area drawn for a high-density screen: twice the pixels, and
// edges drawn at that density rather than a small picture scaled up.
#include <cmath>
#include <cstdlib>

#include "large_clock_fixture.h"
#include "surface/qt/view/render.h"

namespace desktop_tests {
namespace {

using namespace surface;

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// A probe from inside an hour disc straight out across its outer edge.
struct EdgeProbe {
    int disc;
    int dx, dy;  // outward, one device pixel a step
};

TEST_F(LargeClockFixture, TwiceThePixelsAtRatioTwoAndHourDiscEdgesStaySharp)
{
    // At 14:20 the discs after the current hour (2) are red.
    Form& form = openAt(14, 20, 30);
    p.advanceToTime(14, 20, 31);
    const QImage single = qt::renderClientArea(form, 1.0);
    const QImage image = qt::renderClientArea(form, 2.0);
    ASSERT_EQ(image.size(), single.size() * 2);

    const std::vector<EdgeProbe> probes = {{3, 1, 0}, {6, 0, 1}, {9, -1, 0}};
    for (const EdgeProbe& probe : probes) {
        SCOPED_TRACE("disc " + std::to_string(probe.disc));
        const auto& disc = static_cast<const Shape&>(*form.find("shpHour(" + std::to_string(probe.disc) + ")"));
        const Rect r = disc.clientBounds();
        const double scale = 2.0 / TwipsPerPixel;  // device pixels per twip
        const double cx = (r.left + r.width / 2.0) * scale;
        const double cy = (r.top + r.height / 2.0) * scale;
        const double radius = std::min(r.width, r.height) / 2.0 * scale;
        const QRgb fill = qRgb(disc.fillColor().red(), disc.fillColor().green(), disc.fillColor().blue());
        auto at = [&](double along) {
            return image.pixel(static_cast<int>(std::floor(cx + probe.dx * along)),
                               static_cast<int>(std::floor(cy + probe.dy * along)));
        };
        // Well inside: the fill; well outside: the dial, plainly different.
        ASSERT_EQ(at(radius - 4), fill);
        const QRgb outside = at(radius + 4);
        ASSERT_GT(distance(outside, fill), 200);

        // Every pixel across the edge is the fill, the dial, or one of at
        // most two blended pixels between them.
        int blended = 0;
        for (double along = radius - 4; along <= radius + 4; along += 1.0) {
            const QRgb c = at(along);
            if (distance(c, fill) > 24 && distance(c, outside) > 24) ++blended;
        }
        EXPECT_LE(blended, 2);
    }
}

}  // namespace
}  // namespace desktop_tests
