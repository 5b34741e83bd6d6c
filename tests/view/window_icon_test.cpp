// The window icon is given from its picture only once the window has drawn
// its first frame: a window that is made but never shown has none, and
// showing does not wait for it.
#include <QElapsedTimer>
#include <QIcon>

#include "view_fixture.h"

namespace view_tests {
namespace {

using WindowIconTest = ViewFixture;

TEST_F(WindowIconTest, TheIconComesAfterTheFirstFrameAndStays)
{
    surface::Form& form = open("frmIcon", [](surface::Form&) {});
    surface::qt::FormWindow& window = *view.windowOf(form);
    EXPECT_TRUE(window.windowIcon().isNull()) << "given before the window was shown";

    window.showAndRaise();
    EXPECT_TRUE(window.windowIcon().isNull()) << "given before the first frame";
    QElapsedTimer waited;
    waited.start();
    while (window.windowIcon().isNull() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QImage drawn = window.windowIcon().pixmap(QSize(32, 32)).toImage();
    ASSERT_FALSE(drawn.isNull()) << "no icon after the first frame";
    bool inked = false;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) inked = inked || drawn.pixelColor(x, y).alpha() != 0;
    EXPECT_TRUE(inked) << "the picture is not drawn";
    // Message boxes and windows without an icon of their own carry it too.
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());

    // Shown again, it keeps the icon it has.
    const qint64 key = window.windowIcon().cacheKey();
    window.hide();
    window.showAndRaise();
    EXPECT_EQ(window.windowIcon().cacheKey(), key);
    window.hide();
}

}  // namespace
}  // namespace view_tests
