#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_platform.h"
#include "surface/core/form.h"
#include "tools/scenario/sim_platform.h"

namespace testing_support {

// A day of the calendar, for the clock a test opens its windows at.
struct Day {
    int year;
    int month;
    int day;
};
inline constexpr Day TestDay{2026, 12, 16};

// Drives the program on a simulated platform as a user would: opens windows,
// clicks menu entries and controls, and reads what the windows show by their
// designed names. Every test family acts on its windows through it.
class Driver {
public:
    explicit Driver(sim::SimPlatform& platform) : sim_(platform) {}

    // Opens a window as the program's Show does and returns it.
    surface::Form& open(const std::string& window);
    // Opens it with the clock at the given time of `day`: its first tick comes
    // on the next whole second at least half a second later.
    surface::Form& openAt(const std::string& window, int hour, int minute, int second, int millisecond = 0,
                          Day day = TestDay);
    // Opens it `secondsBefore` whole seconds before the given time of `day`
    // (the day before, for a time just after midnight).
    surface::Form& openBefore(const std::string& window, int hour, int minute, int second, Day day = TestDay,
                              int secondsBefore = 2);
    // The same, and runs its ticks up to that time.
    surface::Form& tickTo(const std::string& window, int hour, int minute, int second, Day day = TestDay,
                          int secondsBefore = 2);
    // Clicks the Large clock's menu entry that brings up `face`; true at once
    // for the Large clock itself, false when it has no such entry.
    bool selectFromLarge(const std::string& face);
    // Brings the running program to `face` alone, reached from the Large
    // clock's menu as a user would; false when it is not alone on screen.
    bool openAlone(const std::string& face);
    // Clicks a menu entry or a control of an open window; false when the
    // window has no such entry or control, or it does nothing.
    bool click(const std::string& window, const std::string& name);
    bool dblClick(const std::string& window, const std::string& name);
    // Puts `text` into a text box as typing does; false when there is no such box.
    bool type(const std::string& window, const std::string& box, const std::string& text);

    // The names of the open windows, in load order.
    std::vector<std::string> openWindows() const;
    // An open window; throws when it is not open.
    surface::Form& window(const std::string& name) const;
    // A designed window-level variable; fails the test when there is none.
    surface::VariableValue variable(const std::string& window, const std::string& name) const;
    // A control by its qualified name, as "lblNum(3)"; throws when there is none of that type.
    template <class T>
    T& control(const std::string& window, const std::string& qualifiedName) const
    {
        auto* c = dynamic_cast<T*>(this->window(window).find(qualifiedName));
        if (!c) throw std::logic_error("no control " + qualifiedName + " in " + window);
        return *c;
    }
    template <class T>
    T& control(const std::string& window, const std::string& name, int index) const
    {
        return control<T>(window, name + "(" + std::to_string(index) + ")");
    }
    // Members `first` to `last` of a control array.
    template <class T>
    std::vector<T*> controlRange(const std::string& window, const std::string& name, int first, int last) const
    {
        std::vector<T*> members;
        for (int i = first; i <= last; ++i) members.push_back(&control<T>(window, name, i));
        return members;
    }

    // The system clock set forward (or back) by `deltaMs`; the timers re-align.
    void jump(std::int64_t deltaMs) { sim_.jumpTo(sim_.clock.ms() + deltaMs); }
    // The system clock set to the given time of the day it shows.
    void jumpToTime(int hour, int minute, int second, int millisecond = 0);

private:
    sim::SimPlatform& sim_;
};

// Every face: the Large clock first, then those its menu brings up.
std::vector<std::string> everyFace();

// The driver bound to the one window a test looks at, so that its controls,
// menu entries and variables are named without the window.
class WindowDriver : public Driver {
public:
    WindowDriver(sim::SimPlatform& platform, std::string window) : Driver(platform), name_(std::move(window)) {}

    const std::string& windowName() const { return name_; }
    surface::Form& form() const { return window(name_); }
    template <class T>
    T& find(const std::string& qualifiedName) const
    {
        return control<T>(name_, qualifiedName);
    }
    template <class T>
    T& find(const std::string& name, int index) const
    {
        return control<T>(name_, name, index);
    }
    surface::Shape& shape(const std::string& name, int index) const { return find<surface::Shape>(name, index); }
    surface::Label& label(const std::string& name, int index) const { return find<surface::Label>(name, index); }
    // The first `count` members of a control array.
    template <class T>
    std::vector<T*> members(const std::string& name, int count) const
    {
        return controlRange<T>(name_, name, 0, count - 1);
    }
    std::vector<surface::Shape*> shapes(const std::string& name, int count) const
    {
        return members<surface::Shape>(name, count);
    }
    // Clicks a menu entry or a control of the window; fails the test when that does nothing.
    void clickOn(const std::string& name)
    {
        EXPECT_TRUE(click(name_, name)) << name_ << " has no " << name << " that does something";
    }
    using Driver::variable;
    surface::VariableValue variable(const std::string& name) const { return variable(name_, name); }

private:
    std::string name_;
};

// The fake platform, as the first base of a fixture, so that it is made
// before the driver that acts on it and outlives it.
struct OnFakePlatform {
    FakePlatform p;
};

}  // namespace testing_support
