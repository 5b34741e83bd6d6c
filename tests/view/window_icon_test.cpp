// The window icon is drawn from its picture at every size only once the window
// has drawn its first frame: a window that is made but never shown draws none
// of it, and showing does not wait for it.
#include <QElapsedTimer>
#include <QIcon>

#include "view_fixture.h"

namespace view_tests {
namespace {

using WindowIconTest = ViewFixture;

TEST_F(WindowIconTest, TheIconComesAfterTheFirstFrameAtEverySize)
{
    surface::Form& form = open("frmIcon", [](surface::Form&) {});
    surface::qt::FormWindow& window = *view.windowOf(form);
    EXPECT_TRUE(window.windowIcon().availableSizes().isEmpty()) << "drawn before the window was shown";

    window.showAndRaise();
    EXPECT_TRUE(window.windowIcon().availableSizes().isEmpty()) << "drawn before the first frame";
    QElapsedTimer waited;
    waited.start();
    while (window.windowIcon().availableSizes().isEmpty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    EXPECT_EQ(sizes.size(), 6);

    // Shown again, it keeps the icon it has.
    const qint64 key = window.windowIcon().cacheKey();
    window.hide();
    window.showAndRaise();
    EXPECT_EQ(window.windowIcon().cacheKey(), key);
    window.hide();
}

}  // namespace
}  // namespace view_tests
