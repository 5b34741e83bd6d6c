/*
 * Drives the real program and a window model through the same actions and reports where they
 * disagree. A step first performs its action on both sides, then compares open windows, load and
 * unload events and the ended state, and returns the differences as text. The listener gathers the
 * real program's events while the action runs, and the comparison empties both event lists, so
 * each step judges only what happened since the one before. Faults are collected instead of
 * thrown, so one step can report several.
 */
#include "walk_program.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "support/driver.h"

namespace reliability {

using surface::Form;
using surface::MenuItem;

std::string Action::describe() const
{
    switch (kind) {
        case Kind::Menu: return "click " + window + " " + target;
        case Kind::CloseBox: return "close " + window;
        case Kind::Click: return "click " + window + " " + target;
        case Kind::DoubleClick: return "dblclick " + window + " " + target;
        case Kind::Tick: return "advance +" + std::to_string(amount) + "ms";
        // Whole seconds only: integer division drops the rest, so an amount of 90500 prints as
        // 90s.
        case Kind::Jump: return "clock jump " + std::to_string(amount / 1000) + "s";
    }
    return "?";
}

void InstanceWatch::formLoaded(Form& form)
{
    // The insert fails when the name is already live, which means a second load came without an
    // unload between. The event is logged either way, so the comparison with the model sees it
    // too.
    if (!live_.insert(form.name()).second) faults.push_back("second instance of " + form.name());
    events_.push_back("load " + form.name());
}

void InstanceWatch::formUnloaded(const std::string& name)
{
    if (live_.erase(name) == 0) faults.push_back(name + " destroyed while not loaded");
    events_.push_back("unload " + name);
}

std::vector<std::string> InstanceWatch::takeEvents()
{
    // Leaves an empty list behind; otherwise old events would be compared again at the next step.
    return std::exchange(events_, {});
}

WalkProgram::WalkProgram()
{
    platform.clock.set(2026, 3, 29, 1, 59, 30, 250);
    // Must come before the shell starts: a window loaded unseen would later count as destroyed
    // while not loaded.
    platform.runtime.addListener(&watch);
    shell.start();
    // Startup events are dropped on both sides, so the first step compares only its own.
    model.takeEvents();
    watch.takeEvents();
}

WalkProgram::~WalkProgram()
{
    // The watch is declared after the platform and so is destroyed before it; without this the
    // runtime would keep a pointer to a dead listener.
    platform.runtime.removeListener(&watch);
}

std::vector<std::string> WalkProgram::realOpen()
{
    return testing_support::Driver(platform).openWindows();
}

namespace {

void collectMenus(const MenuItem& item, const std::string& window, std::vector<Action>& out)
{
    // A submenu only leads to its children and yields no action itself; a leaf without a handler
    // is left out.
    if (item.isSubMenu()) {
        for (const auto& child : item.children()) collectMenus(*child, window, out);
    } else if (item.onClick) {
        out.push_back({Action::Kind::Menu, window, item.name(), 0});
    }
}

}  // namespace

std::vector<Action> WalkProgram::userActions(bool menusAndCloseBoxesOnly) const
{
    std::vector<Action> actions;
    if (ended()) return actions;
    for (const Form* form : platform.runtime.openForms()) {
        for (const auto& menu : form->menus()) collectMenus(*menu, form->name(), actions);
        if (form->design().controlBox) actions.push_back({Action::Kind::CloseBox, form->name(), "", 0});
        if (menusAndCloseBoxesOnly) continue;
        for (const auto& control : form->controls()) {
            // A hidden or disabled control offers nothing, while one with both handlers yields two
            // actions.
            if (!control->visible() || !control->enabled()) continue;
            if (control->onClick) actions.push_back({Action::Kind::Click, form->name(), control->qualifiedName(), 0});
            if (control->onDblClick)
                actions.push_back({Action::Kind::DoubleClick, form->name(), control->qualifiedName(), 0});
        }
    }
    return actions;
}

void WalkProgram::act(const Action& action)
{
    surface::Runtime& rt = platform.runtime;
    testing_support::Driver drive(platform);
    switch (action.kind) {
        case Action::Kind::Menu:
            drive.click(action.window, action.target);
            model.clickMenu(action.window, action.target);
            break;
        case Action::Kind::CloseBox:
            rt.dispatch([&] { rt.close(action.window); });
            model.closeBox(action.window);
            break;
        case Action::Kind::Click:
        case Action::Kind::DoubleClick: {
            const bool dbl = action.kind == Action::Kind::DoubleClick;
            if (dbl)
                drive.dblClick(action.window, action.target);
            else
                drive.click(action.window, action.target);
            // The model gets the name without an index: "lbl(3)" becomes "lbl". With no
            // parenthesis, find returns npos and substr keeps the whole name.
            const std::string control = action.target.substr(0, action.target.find('('));
            if (dbl)
                model.doubleClickControl(action.window, control);
            else
                model.clickControl(action.window, control);
            break;
        }
        // Ticks and jumps reach only the real program, so a window that opens or closes during one
        // shows up as a difference.
        case Action::Kind::Tick: platform.advanceBy(action.amount); break;
        case Action::Kind::Jump: drive.jump(action.amount); break;
    }
}

std::vector<std::string> WalkProgram::step(const Action& action)
{
    act(action);
    return check();
}

std::vector<std::string> WalkProgram::check()
{
    std::vector<std::string> faults = std::exchange(watch.faults, {});
    const auto join = [](const std::vector<std::string>& v) {
        std::ostringstream s;
        for (const auto& x : v) s << x << "; ";
        return s.str();
    };

    const std::vector<std::string> open = realOpen();
    // Order counts here: the same windows in another sequence are a fault.
    if (open != model.open())
        faults.push_back("open windows [" + join(open) + "] but the model has [" + join(model.open()) + "]");
    // Sorted on a copy to bring equal names together, as adjacent_find sees only neighbours: A, B,
    // A becomes A, A, B.
    std::vector<std::string> sorted = open;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) faults.push_back("a window is open twice");

    const std::vector<std::string> events = watch.takeEvents();
    const std::vector<std::string> expected = model.takeEvents();
    if (events != expected)
        faults.push_back("events [" + join(events) + "] but the model has [" + join(expected) + "]");

    // The program must have ended exactly when no window is open; the message tells which half
    // failed.
    if (ended() != open.empty()) faults.push_back(ended() ? "ended with windows open" : "no window open but running");
    if (ended() != model.ended()) faults.push_back("ended differs from the model");

    // Every open window's enabled timer is still on the scheduler.
    for (const Form* form : platform.runtime.openForms())
        for (const surface::Timer* timer : form->timers())
            if (timer->enabled() && timer->interval() > 0 && !platform.runtime.scheduler().running(*timer))
                faults.push_back(form->name() + "." + timer->qualifiedName() + " stopped");
    return faults;
}

}  // namespace reliability
