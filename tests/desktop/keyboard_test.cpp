// The windows from the keyboard: Enter presses the focused button, Escape is
// the close box of the shared dialogs and the help viewer, and the keys open
// the Set Timer dialog as a double-click on the time box does.
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <string>

#include "faces/readout/set_time_dialog.h"
#include "program_fixture.h"
#include "surface/qt/help/help_viewer.h"

namespace desktop_tests {
namespace {

using namespace surface;
namespace names = shell::names;

// Sends single key presses to named controls and judges them by the state of the program
// afterwards: which windows are open and what their text boxes hold. Tables of rows supply the
// window, the control and the expected outcome, and the fixture opens the window and finds the
// widget. The help viewer is tested by itself, without a runtime.
struct ButtonRow {
    const char* window;
    const char* button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // What the press did, read from the program once it is over.
    std::function<bool(const Runtime&)> pressed;
};

class EnterTest : public ProgramFixture, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(EnterTest, EnterPressesTheFocusedButton)
{
    const ButtonRow& row = GetParam();
    Form& form = open(row.window);
    pressKey(widgetOf(form, row.button), row.key, row.modifiers);
    // The press may have closed the form, so the check gets the runtime and looks the window up by
    // name instead of using the form reference.
    EXPECT_TRUE(row.pressed(p.runtime));
}

bool closed(const Runtime& runtime, const char* window)
{
    return !runtime.isOpen(window);
}

// The two dialogs show the press by closing. The stop watch stays open, so its row looks for a
// start time instead. The keypad's Enter is a different key code from Return and carries its own
// modifier, so it has a row too.
INSTANTIATE_TEST_SUITE_P(Buttons, EnterTest,
                         ::testing::Values(ButtonRow{names::About, "cmdClose", Qt::Key_Return, Qt::NoModifier,
                                                     [](const Runtime& rt) { return closed(rt, names::About); }},
                                           ButtonRow{names::SetTime, "cmdClose", Qt::Key_Enter, Qt::KeypadModifier,
                                                     [](const Runtime& rt) { return closed(rt, names::SetTime); }},
                                           ButtonRow{names::StopWatch, "cmdStart", Qt::Key_Return, Qt::NoModifier,
                                                     [](const Runtime& rt) {
                                                         const auto* box = static_cast<const TextBox*>(
                                                             rt.find(names::StopWatch)->find("txtStartTime"));
                                                         return !box->text().empty();
                                                     }}),
                         [](const auto& info) { return std::string(info.param.window) + "_" + info.param.button; });

struct EscapeRow {
    const char* window;
    const char* focused;  // the control with the focus
    bool closes;
};

class EscapeTest : public ProgramFixture, public ::testing::WithParamInterface<EscapeRow> {};

TEST_P(EscapeTest, EscapeIsTheCloseBoxOfTheSharedDialogsOnly)
{
    const EscapeRow& row = GetParam();
    Form& form = open(row.window);
    // Taken before the key press, because a form that Escape closes can no longer be used to find
    // its window.
    qt::FormWindow& window = windowOf(form);
    pressKey(widgetOf(form, row.focused), Qt::Key_Escape);
    // Closed by the runtime, which lets the window go; never merely hidden.
    EXPECT_EQ(p.runtime.isOpen(row.window), !row.closes);
    // A window that was only hidden would still have its form, so a null form is expected exactly
    // when the row closes.
    EXPECT_EQ(window.form() == nullptr, row.closes);
    // Escape must not end the program, whether or not it closes the window.
    EXPECT_FALSE(p.runtime.ended());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EscapeTest,
    ::testing::Values(EscapeRow{names::About, "cmdClose", true}, EscapeRow{names::SetTime, "txtSetTime", true},
                      EscapeRow{names::SetTime, "cmdClose", true}, EscapeRow{names::EMail, "cmdCompose", true},
                      EscapeRow{names::SimpleClock, "txtTime", false}, EscapeRow{names::StopWatch, "cmdStart", false}),
    [](const auto& info) { return std::string(info.param.window) + "_" + info.param.focused; });

// Escape is the e-mail window's close box, not its Close button: the mail
// session stays open and no Large clock comes back.
TEST_F(ProgramFixture, EmailClosedByEscapeNeitherSignsOffNorShowsTheLargeClock)
{
    Form& email = open(names::EMail);
    ASSERT_TRUE(click(names::ClockLarge, "mnuStopWatch"));
    ASSERT_FALSE(p.runtime.isOpen(names::ClockLarge));
    ASSERT_TRUE(click(names::EMail, "cmdCompose"));
    ASSERT_FALSE(p.mail.calls.empty());
    pressKey(widgetOf(email, "cmdClose"), Qt::Key_Escape);
    EXPECT_FALSE(p.runtime.isOpen(names::EMail));
    EXPECT_FALSE(p.runtime.isOpen(names::ClockLarge));
    EXPECT_TRUE(p.runtime.isOpen(names::StopWatch));
    EXPECT_TRUE(p.mail.signedOff.empty());
}

// The Stop Watch, shown and active, draws the focus of the button that has it
// from the start, as after a Tab.
TEST_F(ProgramFixture, TheFocusedButtonShowsItsFocusFromTheStart)
{
    view.setShowWindows(true);
    Form& watch = open(names::StopWatch);
    qt::FormWindow& window = windowOf(watch);
    QCoreApplication::processEvents();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    QWidget& start = widgetOf(watch, "cmdStart");
    ASSERT_EQ(QApplication::focusWidget(), &start);
    QStyleOptionButton option;
    option.initFrom(&start);
    EXPECT_TRUE(option.state & QStyle::State_HasFocus);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
}

TEST_F(ProgramFixture, SetTimerClosedByEscapeForgetsItsTarget)
{
    Form& dialog = open(names::SetTime);
    // Belongs to this opening of the dialog; after Escape the box is looked up afresh through the
    // second one.
    auto& edit = static_cast<QLineEdit&>(widgetOf(dialog, "txtSetTime"));
    edit.insert("143000");
    pressKey(edit, Qt::Key_Escape);
    ASSERT_FALSE(p.runtime.isOpen(names::SetTime));
    Form& again = open(names::SetTime);
    // The 143000 typed before must not come back when the dialog is reopened.
    EXPECT_EQ(control<TextBox>(again.name(), "txtSetTime").text(), "");
}

TEST(HelpViewerKeys, EscapeClosesTheViewer)
{
    // The directory holds no help file, so the viewer has to show its window and answer the keys
    // even without one.
    QTemporaryDir empty;
    qt::HelpViewer viewer({empty.path()});
    viewer.showHelp("Clock.hlp", 3);
    ASSERT_NE(viewer.window(), nullptr);
    ASSERT_TRUE(viewer.window()->isVisible());
    pressKey(*viewer.window(), Qt::Key_Escape);
    // The window is still used after Escape, so closing the viewer has to hide it and not delete
    // it.
    EXPECT_FALSE(viewer.window()->isVisible());
    // Shown again by the next request.
    viewer.showHelp("Clock.hlp", 3);
    EXPECT_TRUE(viewer.window()->isVisible());
}

struct TimeBoxKeyRow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The characters the key event carries. A text box types from these, so Space needs " " here
    // as well as its key code.
    const char* text;
};

class TimeBoxKeyTest : public ProgramFixture, public ::testing::WithParamInterface<TimeBoxKeyRow> {};

TEST_P(TimeBoxKeyTest, OpensSetTimerAsADoubleClickDoes)
{
    const TimeBoxKeyRow& row = GetParam();
    Form& face = open(names::SimpleClock);
    // Makes sure that it is the key press below that opens the dialog.
    ASSERT_FALSE(p.runtime.isOpen(names::SetTime));
    pressKey(widgetOf(face, "txtTime"), row.key, row.modifiers, QString::fromLatin1(row.text));
    ASSERT_TRUE(p.runtime.isOpen(names::SetTime));

    // In a box without a double-click handler the key does what it always does.
    pressKey(widgetOf(window(names::SetTime), "txtSetTime"), row.key, row.modifiers, QString::fromLatin1(row.text));
    // Here the same key goes to the dialog's own box, where Enter must neither close the dialog
    // nor open anything.
    EXPECT_TRUE(p.runtime.isOpen(names::SetTime));
    // Space types one space into the box, while Return and Enter leave it empty even though their
    // events carry "\r".
    EXPECT_EQ(control<TextBox>(names::SetTime, "txtSetTime").text(), row.key == Qt::Key_Space ? " " : "");
}

// The names become the test names, so they have to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, TimeBoxKeyTest,
                         ::testing::Values(TimeBoxKeyRow{"Return", Qt::Key_Return, Qt::NoModifier, "\r"},
                                           TimeBoxKeyRow{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
                                           TimeBoxKeyRow{"Space", Qt::Key_Space, Qt::NoModifier, " "}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace desktop_tests
