/*
 * Closes forms through a window's close event and through the runtime, then checks what is left of
 * both. A window outlives its form until Qt's deferred deletion runs, so QPointer tells a waiting
 * window from a deleted one.
 */
#include <QCloseEvent>
#include <QPointer>

#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

TEST_F(ViewFixture, TheCloseBoxRunsTheCloseRules)
{
    open("frmOther", [](Form&) {});
    // Closes the other form while this one is still being asked, so one close runs inside another.
    Form& main = open("frmMain", [this](Form& f) { f.onQueryUnload = [this] { p.runtime.close("frmOther"); }; });
    QPointer<surface::qt::FormWindow> mainWindow = view.windowOf(main);
    QPointer<surface::qt::FormWindow> otherWindow = view.windowOf(*p.runtime.find("frmOther"));

    QCloseEvent event;
    QApplication::sendEvent(mainWindow, &event);

    EXPECT_FALSE(event.isAccepted());  // the runtime, not Qt, closes the window
    EXPECT_FALSE(p.runtime.isOpen("frmMain"));
    EXPECT_FALSE(p.runtime.isOpen("frmOther"));
    EXPECT_TRUE(p.runtime.ended());
    // No event loop runs here, so the deferred deletions are flushed by hand before the pointers
    // can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mainWindow.isNull());
    EXPECT_TRUE(otherWindow.isNull());
}

TEST_F(ViewFixture, EventsForAClosedWindowReachNothing)
{
    int clicks = 0;
    Form& form = open("frmGone", [&](Form& f) {
        Label& label = f.add<Label>("lblHere");
        label.setBounds({0, 0, px(100), px(100)});
        label.onClick = [&](int) { ++clicks; };
    });
    // Stays open after frmGone goes, so the last check can show that the late close event did not
    // touch it.
    open("frmStays", [](Form&) {});
    QPointer<surface::qt::FormWindow> window = view.windowOf(form);
    p.runtime.dispatch([&] { p.runtime.close("frmGone"); });

    ASSERT_FALSE(window.isNull());  // still waiting for its deferred deletion
    mouseClick(*window->canvas(), {10, 10});
    QCloseEvent event;
    QApplication::sendEvent(window, &event);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(p.runtime.isOpen("frmStays"));
}

}  // namespace
}  // namespace view_tests
