// What a window repaints when it opens and when it becomes active or
// inactive: every repaint is a whole frame's pixels sent to the display.
#include <QLineEdit>
#include <QPaintEvent>
#include <QPalette>
#include <QRegion>

#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

// What one widget painted, and which activation changes reached it.
class Watcher : public QObject {
public:
    QRegion painted;
    int paints = 0;
    int activationChanges = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) ++activationChanges;
        return QObject::eventFilter(watched, event);
    }
};

// A form with a drawn disc and a text box, whose window is not shown yet.
class WindowRepaintTest : public ViewFixture {
protected:
    void SetUp() override
    {
        Form& form = open("frmRepainted", [this](Form& f) {
            addDisc(f, {px(150), px(60), px(80), px(80)});
            box = &f.add<TextBox>("txtTime");
            box->setBounds({px(10), px(10), px(120), px(24)});
            box->designText("10:30:00");
        });
        window = view.windowOf(form);
        canvas = &canvasOf(form);
        edit = qobject_cast<QLineEdit*>(canvas->widgetFor(*box));
    }

    void TearDown() override { window->hide(); }

    // A few turns of the event loop, enough for anything posted to arrive.
    static void settle()
    {
        for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    }

    TextBox* box = nullptr;
    qt::FormWindow* window = nullptr;
    qt::FormCanvas* canvas = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(WindowRepaintTest, AWindowThatOpensPaintsItsFormOnce)
{
    Watcher onCanvas;
    canvas->installEventFilter(&onCanvas);
    // As the program opens windows: from an event the loop delivers.
    QMetaObject::invokeMethod(
        window, [this] { window->showAndRaise(); }, Qt::QueuedConnection);
    settle();
    EXPECT_EQ(onCanvas.paints, 1);
    EXPECT_EQ(onCanvas.painted, QRegion(canvas->rect()));
}

TEST_F(WindowRepaintTest, ActivationRepaintsTheTextBoxButNotTheFormsDrawing)
{
    ASSERT_NE(edit, nullptr);
    // A selection greys in an inactive window, as on most desktops; with the
    // two alike the toolkit would repaint nothing anyway.
    QPalette greying = window->palette();
    greying.setColor(QPalette::Inactive, QPalette::Highlight, Qt::gray);
    window->setPalette(greying);
    ASSERT_FALSE(canvas->palette().isEqual(QPalette::Active, QPalette::Inactive));
    window->show();
    settle();
    Watcher onCanvas;
    Watcher onEdit;
    canvas->installEventFilter(&onCanvas);
    edit->installEventFilter(&onEdit);

    for (QEvent::Type change : {QEvent::WindowActivate, QEvent::WindowDeactivate}) {
        QEvent event(change);
        QApplication::sendEvent(window, &event);
        settle();
    }

    EXPECT_EQ(onEdit.activationChanges, 2) << "the text box hears of both changes";
    EXPECT_FALSE(onEdit.painted.isEmpty()) << "and repaints itself";
    // Under the text box the canvas may repaint too; nowhere else.
    EXPECT_TRUE(onCanvas.painted.isEmpty() || edit->geometry().contains(onCanvas.painted.boundingRect()))
        << "the canvas repainted " << onCanvas.painted.boundingRect().width() << " x "
        << onCanvas.painted.boundingRect().height();
}

}  // namespace
}  // namespace view_tests
