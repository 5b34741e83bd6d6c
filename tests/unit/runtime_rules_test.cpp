/*
 * Checks the runtime's rules for opening, closing, listing and ticking windows, and for when the
 * program ends. Small probe forms write their loads, ticks and unload queries to a log shared with
 * the fixture, and the tests compare that log with the list of open windows. Shows and closes run
 * inside event(), since a closed window is destroyed, and the program's end decided, only when the
 * event finishes.
 */
#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace {

using surface::Form;
using surface::Runtime;

// A bare window whose QueryUnload runs whatever the test gives it.
class ProbeForm : public Form {
public:
    ProbeForm(Runtime& rt, std::string name, std::vector<std::string>& log) : Form(rt, std::move(name)), log_(log)
    {
        auto& timer = add<surface::Timer>("Timer1");
        timer.designInterval(1000);
        // The constructor's parameter hides the member function name() here and has already been
        // moved from, hence the explicit this->.
        timer.onTimer = [this] { log_.push_back("tick " + this->name()); };
    }
    void Load() override { log_.push_back("Load " + name()); }

private:
    std::vector<std::string>& log_;
};

class RuntimeRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"A", "B", "C"})
            p.runtime.registerForm(name, [this, name](Runtime& rt) {
                auto form = std::make_unique<ProbeForm>(rt, name, log);
                // The action is looked up when the window is created and copied into its handler,
                // so a test has to fill unloadActions before it shows the window. A window without
                // an entry gets no handler.
                auto it = unloadActions.find(name);
                if (it != unloadActions.end())
                    form->onQueryUnload = [this, action = it->second] {
                        log.push_back("QueryUnload");
                        action();
                    };
                return form;
            });
    }
    void event(const std::function<void()>& e) { p.runtime.dispatch(e); }
    std::vector<std::string> open() const
    {
        std::vector<std::string> names;
        for (const Form* f : p.runtime.openForms()) names.push_back(f->name());
        return names;
    }

    testing_support::FakePlatform p;
    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> unloadActions;
};

TEST_F(RuntimeRules, ShowCreatesOnceAndKeepsStateOfAnOpenWindow)
{
    event([&] { p.runtime.show("A"); });
    Form* first = p.runtime.find("A");
    event([&] { p.runtime.show("A"); });
    EXPECT_EQ(p.runtime.find("A"), first);
    // An equal pointer alone could come from a new form at a reused address; the single "Load A"
    // shows that no second one was loaded.
    EXPECT_EQ(log, std::vector<std::string>{"Load A"});
}

TEST_F(RuntimeRules, ClosingWhatIsNotOpenDoesNothing)
{
    event([&] { p.runtime.show("A"); });
    event([&] { p.runtime.close("B"); });
    EXPECT_EQ(open(), std::vector<std::string>{"A"});
    EXPECT_FALSE(p.runtime.ended());
}

TEST_F(RuntimeRules, AWindowClosingItselfFromItsHandlerIsDestroyedOnce)
{
    // The handler asks to close A while A is already closing. That nested request must not start
    // another unload, so "QueryUnload" is logged once.
    unloadActions["A"] = [&] { p.runtime.close("A"); };
    event([&] {
        p.runtime.show("A");
        p.runtime.show("B");
    });
    event([&] { p.runtime.close("A"); });
    EXPECT_EQ(open(), std::vector<std::string>{"B"});
    EXPECT_EQ(std::count(log.begin(), log.end(), "QueryUnload"), 1);
}

TEST_F(RuntimeRules, OpenListKeepsLoadOrderAndShownAgainStartsAfresh)
{
    event([&] {
        p.runtime.show("B");
        p.runtime.show("A");
        p.runtime.show("C");
    });
    EXPECT_EQ(open(), (std::vector<std::string>{"B", "A", "C"}));
    event([&] { p.runtime.close("A"); });
    event([&] { p.runtime.show("A"); });
    // A gives up its place when it closes: B, A, C becomes B, C, and the new A joins at the end.
    // The second "Load A" shows it is a new form, not the old one brought back.
    EXPECT_EQ(open(), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Load A"), 2);
}

TEST_F(RuntimeRules, ProgramEndsOnlyWhenAnEventLeavesNoWindow)
{
    // A handler that closes the last window and opens another keeps the program alive.
    unloadActions["A"] = [&] { p.runtime.show("B"); };
    event([&] { p.runtime.show("A"); });
    // For this close, B appears from A's unload handler within the same event, so a window is open
    // by the time the event ends.
    event([&] { p.runtime.close("A"); });
    EXPECT_FALSE(p.runtime.ended());
    event([&] { p.runtime.close("B"); });
    EXPECT_TRUE(p.runtime.ended());
}

TEST_F(RuntimeRules, ClosedWindowStopsTicking)
{
    p.clock.set(2026, 1, 1, 10, 0, 0);
    event([&] {
        p.runtime.show("A");
        p.runtime.show("B");
    });
    p.advanceBy(1000);
    event([&] { p.runtime.close("A"); });
    // Drops the loads and the ticks of the first second, so the comparison below covers only the
    // three seconds after A closed.
    log.clear();
    p.advanceBy(3000);
    EXPECT_EQ(log, (std::vector<std::string>{"tick B", "tick B", "tick B"}));
}

TEST_F(RuntimeRules, ADisabledTimerStopsAndTicksAgainOnceEnabled)
{
    p.clock.set(2026, 1, 1, 10, 0, 0);
    event([&] { p.runtime.show("A"); });
    surface::Control& timer = *p.runtime.find("A")->find("Timer1");
    event([&] { timer.setEnabled(false); });
    p.advanceBy(2000);
    EXPECT_EQ(log, std::vector<std::string>{"Load A"});
    event([&] { timer.setEnabled(true); });
    // Two ticks for these two seconds, not four: the ones that fell while the timer was disabled
    // are not made up.
    p.advanceBy(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"Load A", "tick A", "tick A"}));
}

TEST_F(RuntimeRules, HandlerOfADestroyedWindowFinishesSafely)
{
    // A menu click whose handler closes its own window: the window must outlive the handler.
    event([&] { p.runtime.show("A"); });
    Form* a = p.runtime.find("A");
    auto& item = a->addMenu("mnuClose", "Close");
    bool after = false;
    item.onClick = [&] {
        // The running handler is itself a member of the menu item, which the window owns.
        // Destroying the window here would take away both the handler and the caption read next.
        p.runtime.close("A");
        after = item.caption() == "Close";  // still readable: destruction waits for the event's end
    };
    event([&] { item.onClick(); });
    EXPECT_TRUE(after);
    EXPECT_TRUE(p.runtime.ended());
}

}  // namespace
