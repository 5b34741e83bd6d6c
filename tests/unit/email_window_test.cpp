/*
 * Runs the whole program on a fake platform and checks what the e-mail window does to the mail
 * session, the messages and the set of open windows. Program starts the shell and opens the window
 * from the Large clock; the tests then send clicks or close the window and read what the fake
 * recorded. Table-driven tests build a new Program for each row, so no session or recorded call
 * passes from one row to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/window_names.h"
#include "support/fake_platform.h"

namespace {

using shell::names::ClockLarge;
using shell::names::EMail;

using Names = std::vector<std::string>;

// Names a menu entry or control and its window. The lookup happens at the click, so a list may
// name a window that an earlier click opens.
struct Click {
    const char* window;
    const char* name;
};

// The program started, with the e-mail window opened from the Large clock.
struct Program {
    Program()
    {
        app.start();
        click({ClockLarge, "mnuContact"});
    }

    // Looks for a menu entry first and then for a control, and runs the handler through the
    // runtime's dispatch. A fatal assertion leaves only this function: the failure is recorded,
    // but the calling test goes on.
    void click(Click c)
    {
        surface::Form* form = p.runtime.find(c.window);
        ASSERT_NE(form, nullptr) << c.window << " is not open";
        if (surface::MenuItem* item = form->findMenu(c.name)) {
            ASSERT_TRUE(item->onClick) << c.name;
            p.runtime.dispatch([item] { item->onClick(); });
            return;
        }
        surface::Control* control = form->find(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        ASSERT_TRUE(control->onClick) << c.name;
        p.runtime.dispatch([control] { control->onClick(-1); });
    }
    void clickAll(const std::vector<Click>& clicks)
    {
        for (const Click& c : clicks) click(c);
    }
    // Closes the window through the runtime without running the Close button's handler, which is
    // the difference the close box tests depend on.
    void closeBox(const std::string& window)
    {
        p.runtime.dispatch([&] { p.runtime.close(window); });
    }

    // The order counts when these lists are compared. A window opened later stands further back,
    // as in {"frmBinary", ClockLarge} after the Close button.
    Names openNames() const
    {
        Names names;
        for (const surface::Form* form : p.runtime.openForms()) names.push_back(form->name());
        return names;
    }
    Names messageTexts() const
    {
        Names texts;
        for (const auto& m : p.messages.shown) texts.push_back(m.text);
        return texts;
    }

    // Must be declared before `app`, which is built on its runtime and is destroyed first.
    testing_support::FakePlatform p;
    shell::Shell app{p.runtime};
};

const Click Compose{EMail, "cmdCompose"};
const Click CloseButton{EMail, "cmdClose"};
const std::string Support = shell::settings::SupportAddress;

TEST(EmailWindow, OpensBesideTheLargeClockShowingTheSupportAddress)
{
    Program prog;
    EXPECT_EQ(prog.openNames(), (Names{ClockLarge, EMail}));
    auto* label = dynamic_cast<surface::Label*>(prog.p.runtime.find(EMail)->find("lblAdress"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->caption(), "Address:  " + Support);
    EXPECT_TRUE(prog.p.mail.calls.empty());  // nothing signs on before "Compose"
}

struct ComposeCase {
    const char* name;
    int signOnError;
    int composeClicks;
    Names calls;
    Names messages;
    std::string recipient;  // of the message the mail system took, if any
};

// A successful sign-on is kept, so the second click skips signOn and shows a message instead.
// After a failed one, compose and send are still called but no recipient is recorded, and a
// further click signs on again. Only a cancelled log-on is reported to the user; the other error
// stays silent.
TEST(EmailWindow, ComposeSignsOnAndHandsOverTheMessage)
{
    const std::vector<ComposeCase> cases = {
        {"first compose", 0, 1, {"signOn", "compose", "send"}, {}, Support},
        {"second compose reuses the session",
         0,
         2,
         {"signOn", "compose", "send", "compose", "send"},
         {"Session already established"},
         Support},
        {"cancelled log-on", surface::MailLoginCancelled, 1, {"signOn", "compose", "send"}, {"Canceled Login"}, ""},
        {"cancelled log-on, then asked again",
         surface::MailLoginCancelled,
         2,
         {"signOn", "compose", "send", "signOn", "compose", "send"},
         {"Canceled Login", "Canceled Login"},
         ""},
        {"other sign-on error is silent", surface::MailFailure, 1, {"signOn", "compose", "send"}, {}, ""},
    };
    for (const ComposeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Program prog;
        // Set before the first click, because signing on happens only then. 0 stands for success.
        prog.p.mail.signOnError = c.signOnError;

        for (int i = 0; i < c.composeClicks; ++i) prog.click(Compose);

        EXPECT_EQ(prog.p.mail.calls, c.calls);
        EXPECT_EQ(prog.messageTexts(), c.messages);
        for (const auto& m : prog.p.messages.shown) {
            EXPECT_EQ(m.title, "");  // the application title stands there
            EXPECT_EQ(m.icon, surface::MessageIcon::None);
        }
        EXPECT_EQ(prog.p.mail.lastRecipient, c.recipient);
        EXPECT_EQ(prog.openNames(), (Names{ClockLarge, EMail}));
    }
}

struct CloseCase {
    const char* name;
    std::vector<Click> before;
    Names openBeforeClose;
    Names openAfterClose;
    bool signsOff;
};

// The button signs off only if Compose signed on before, closes the window and makes sure the
// Large clock is open. The rows differ in whether that clock is still there, was replaced by
// another face or was closed by its exit entry.
TEST(EmailWindow, CloseButtonSignsOffClosesAndShowsTheLargeClock)
{
    const std::vector<CloseCase> cases = {
        {"Large clock open", {Compose}, {ClockLarge, EMail}, {ClockLarge}, true},
        {"never composed", {}, {ClockLarge, EMail}, {ClockLarge}, false},
        {"another face open",
         {Compose, {ClockLarge, "mnuBinary"}},
         {EMail, "frmBinary"},
         {"frmBinary", ClockLarge},
         true},
        {"after E&Xit", {Compose, {ClockLarge, "mnuExit"}}, {EMail}, {ClockLarge}, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Program prog;
        prog.clickAll(c.before);
        ASSERT_EQ(prog.openNames(), c.openBeforeClose);
        ASSERT_FALSE(prog.p.runtime.ended());
        // Null when the Large clock is not open, in which case the button has to open one and the
        // identity check below is skipped.
        const surface::Form* largeBefore = prog.p.runtime.find(ClockLarge);
        // Forgets the calls made by Compose, so the list below holds only what the button causes.
        prog.p.mail.calls.clear();

        prog.click(CloseButton);

        EXPECT_EQ(prog.openNames(), c.openAfterClose);
        EXPECT_EQ(prog.p.mail.calls, c.signsOff ? Names{"signOff"} : Names{});
        if (c.signsOff) {
            EXPECT_EQ(prog.p.mail.signedOff, (std::vector<long>{1}));  // the session signed on to
        }
        if (largeBefore) {
            EXPECT_EQ(prog.p.runtime.find(ClockLarge), largeBefore);  // kept, not opened anew
        }
    }
}

// The exit entry closes the Large clock, but the program ends only with its last window. The five
// simulated seconds would also catch an end that came late.
TEST(EmailWindow, ExitLeavesTheWindowOpenAndTheProgramRunning)
{
    Program prog;
    prog.click({ClockLarge, "mnuExit"});
    EXPECT_EQ(prog.openNames(), (Names{EMail}));
    EXPECT_FALSE(prog.p.runtime.ended());
    prog.p.advanceBy(5000);
    EXPECT_FALSE(prog.p.runtime.ended());
}

struct CloseBoxCase {
    const char* name;
    std::vector<Click> before;
    Names openAfter;
    bool ended;
};

// The three calls come from Compose alone, so closing this way adds no signOff. It also opens no
// clock, so after the exit entry no window is left and the program ends.
TEST(EmailWindow, CloseBoxNeitherSignsOffNorShowsTheLargeClock)
{
    const std::vector<CloseBoxCase> cases = {
        {"Large clock open", {Compose}, {ClockLarge}, false},
        {"last window after E&Xit", {Compose, {ClockLarge, "mnuExit"}}, {}, true},
        {"beside another face", {Compose, {ClockLarge, "mnuBinary"}}, {"frmBinary"}, false},
    };
    for (const CloseBoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Program prog;
        prog.clickAll(c.before);

        prog.closeBox(EMail);

        EXPECT_EQ(prog.p.mail.calls, (Names{"signOn", "compose", "send"}));
        EXPECT_EQ(prog.openNames(), c.openAfter);
        EXPECT_EQ(prog.p.runtime.ended(), c.ended);
    }
}

// The session belongs to the window that was closed, so the new one has to sign on for itself. The
// messages are not cleared on the way: an empty list shows that the notice of an established
// session never appeared.
TEST(EmailWindow, ReopenedWindowSignsOnAfresh)
{
    Program prog;
    prog.click(Compose);
    prog.closeBox(EMail);
    prog.click({ClockLarge, "mnuContact"});
    prog.p.mail.calls.clear();

    prog.click(Compose);

    EXPECT_EQ(prog.p.mail.calls, (Names{"signOn", "compose", "send"}));
    EXPECT_TRUE(prog.p.messages.shown.empty());
}

}  // namespace
