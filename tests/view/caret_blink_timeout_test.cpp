#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QWidget>
#include <chrono>

#include "paint_counter.h"
#include "surface/qt/process/caret_blink_timeout.h"

namespace view_tests {
namespace {

using namespace std::chrono_literals;
using surface::qt::CaretBlinkTimeout;

// Blinks every 50 ms and rests after 400 ms without input, so that a test
// sees blinks and the rest within a second or two, with room for a loaded
// machine's delays between the test's steps.
constexpr int FastFlashTime = 100;
constexpr auto ShortTimeout = 400ms;

class CaretBlinkTimeoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hints()->setCursorFlashTime(FastFlashTime);
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        layout->addWidget(edit);
        window.show();
        window.activateWindow();
        edit->setFocus();
        runFor(50);
        edit->installEventFilter(&counter);
    }

    void TearDown() override { hints()->setCursorFlashTime(desktopFlashTime); }

    static QStyleHints* hints() { return QGuiApplication::styleHints(); }

    static void runFor(int ms)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Paints of the box over the next `ms`.
    int paintsOver(int ms)
    {
        counter.paints = 0;
        runFor(ms);
        return counter.paints;
    }

    void type(Qt::Key key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
    }

    // Whether the box shows a dark mark where its caret stands; the box is
    // empty, so nothing else is drawn there.
    bool caretShown() const
    {
        const QImage image = edit->grab().toImage();
        const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-1, 0, 1, 0);
        for (int y = caret.top(); y <= caret.bottom(); ++y)
            for (int x = caret.left(); x <= caret.right(); ++x)
                if (image.valid(x, y) && qGray(image.pixel(x, y)) < 128) return true;
        return false;
    }

    const int desktopFlashTime = hints()->cursorFlashTime();
    QWidget window;
    QLineEdit* edit = nullptr;
    PaintCounter counter;
};

TEST_F(CaretBlinkTimeoutTest, TheCaretBlinksUntilIdleThenRestsShownAndBlinksAgainOnInput)
{
    ASSERT_TRUE(edit->hasFocus());
    CaretBlinkTimeout timeout(ShortTimeout);
    EXPECT_GT(paintsOver(150), 0) << "blinking while the user may be typing";

    runFor(600);  // past the timeout
    EXPECT_EQ(hints()->cursorFlashTime(), 0);
    EXPECT_EQ(paintsOver(300), 0) << "a resting caret repaints nothing";
    EXPECT_TRUE(caretShown()) << "a resting caret stays shown";

    type(Qt::Key_A, "a");
    EXPECT_EQ(edit->text(), "a");
    EXPECT_EQ(hints()->cursorFlashTime(), FastFlashTime);
    EXPECT_GT(paintsOver(150), 0) << "typing makes the caret blink again";

    // Each input puts the rest off again.
    for (int i = 0; i < 4; ++i) {
        runFor(100);
        type(Qt::Key_Left, QString());
    }
    EXPECT_EQ(hints()->cursorFlashTime(), FastFlashTime);
    runFor(800);
    EXPECT_EQ(hints()->cursorFlashTime(), 0);
}

TEST_F(CaretBlinkTimeoutTest, BlinkingIsPutBackWhenTheTimeoutEnds)
{
    {
        CaretBlinkTimeout timeout(ShortTimeout);
        runFor(800);
        ASSERT_EQ(hints()->cursorFlashTime(), 0);
    }
    EXPECT_EQ(hints()->cursorFlashTime(), FastFlashTime);
    EXPECT_GT(paintsOver(150), 0);
}

TEST_F(CaretBlinkTimeoutTest, ADesktopWithoutBlinkingIsLeftAlone)
{
    hints()->setCursorFlashTime(0);
    CaretBlinkTimeout timeout(ShortTimeout);
    type(Qt::Key_Home, QString());
    runFor(600);
    EXPECT_EQ(paintsOver(200), 0);
    EXPECT_TRUE(caretShown());
    type(Qt::Key_End, QString());
    EXPECT_EQ(hints()->cursorFlashTime(), 0);

    // Without the focus the box draws no caret, so the mark above was it.
    edit->clearFocus();
    runFor(20);
    EXPECT_FALSE(caretShown());
}

}  // namespace
}  // namespace view_tests
