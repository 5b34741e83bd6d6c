// The TIME MATCH message asks the desktop for the user's attention, so that
// a user working in another program notices the alarm.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <vector>

#include "faces/readout/set_time_dialog.h"
#include "faces/readout/simple_clock.h"
#include "shell/window_names.h"
#include "support/fake_platform.h"
#include "surface/qt/services/qt_message_box.h"
#include "surface/qt/view/qt_view.h"

namespace desktop_tests {
namespace {

using namespace surface;
namespace names = shell::names;

// Copied out while the message is up, because the callback ends the box straight afterwards.
struct Alert {
    QString title;
    bool visible;
};

TEST(AlarmAlert, TimeMatchDrawsTheUsersEyeToTheMessage)
{
    testing_support::FakePlatform fakes;
    qt::QtMessageBox messages;
    std::vector<Alert> alerts;
    messages.alert = [&alerts](QWidget& box) {
        alerts.push_back({box.windowTitle(), box.isVisible()});
        // Answers OK in the user's place, so the test needs nobody at the screen.
        static_cast<QMessageBox&>(box).done(QMessageBox::Ok);
    };
    // Only the message box is the Qt one; clock, help, mail and locale are fakes, so the test sets
    // the time itself.
    Platform platform{fakes.clock, messages, fakes.help, fakes.mail, fakes.locale};
    Runtime runtime(platform);
    runtime.registerForm(names::SimpleClock, faces::makeSimpleClock);
    runtime.registerForm(names::SetTime, faces::makeSetTimeDialog);
    qt::QtView view(runtime);
    view.setShowWindows(false);

    fakes.clock.set(2026, 12, 16, 14, 29, 58, 500);
    runtime.dispatch([&] {
        runtime.show(names::SimpleClock);
        runtime.show(names::SetTime);
    });
    // Six digits, hours first: 143000 is matched at 14:30:00, two seconds after the opening time.
    static_cast<TextBox&>(*runtime.find(names::SetTime)->find("txtSetTime")).userSetText("143000");

    fakes.clock.set(2026, 12, 16, 14, 29, 59, 500);
    runtime.fireDue(fakes.clock.ms());
    // At 14:29:59 the timers have run but the target is still a second away.
    EXPECT_TRUE(alerts.empty());

    fakes.clock.set(2026, 12, 16, 14, 30, 0, 500);
    // No timer driver exists here, so due timers run only when fireDue is called.
    runtime.fireDue(fakes.clock.ms());
    // Stops the test on failure, since the next lines read alerts[0].
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title.toStdString(), "TIME MATCH");
    EXPECT_TRUE(alerts[0].visible);
    EXPECT_FALSE(runtime.isOpen(names::SetTime));

    // Objects given to deleteLater wait for an event loop, and none runs here; this deletes them
    // while the runtime and view still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace desktop_tests
