#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form.h"
#include "scheduler.h"
#include "services.h"

namespace surface {

// Told when windows open and close, for the view and the event record.
class RuntimeListener {
public:
    virtual ~RuntimeListener() = default;
    virtual void formLoaded(Form&) {}
    virtual void formShown(Form&) {}    // made visible (also when already open)
    virtual void formClosing(Form&) {}  // about to be destroyed; last chance to let go of it
    virtual void formUnloaded(const std::string&) {}
    virtual void programEnded() {}
};

// The window runtime: creates windows from their factories, shows and closes
// them by the close rules, keeps the open-window list, runs every event and
// ends the program once an event leaves no window open.
class Runtime {
public:
    using Factory = std::function<std::unique_ptr<Form>(Runtime&)>;

    Runtime(Platform& platform, std::int64_t timerPhaseMs = 0);
    ~Runtime();

    Platform& platform() const { return platform_; }
    Clock& clock() const { return platform_.clock; }
    Scheduler& scheduler() { return scheduler_; }

    void registerForm(const std::string& name, Factory factory);
    bool knows(const std::string& name) const { return factories_.count(name) != 0; }

    // Rule 1: a window not open is created with its designed properties, its
    // Load handler runs, and it is made visible; an open one is made visible.
    void show(const std::string& name);
    // Rules 2 to 4: an open window not already closing is marked closing, its
    // QueryUnload handler runs, and then it is destroyed.
    void close(const std::string& name);

    Form* find(const std::string& name) const;
    bool isOpen(const std::string& name) const { return find(name) != nullptr; }
    bool isClosing(const std::string& name) const;
    const std::vector<Form*>& openForms() const { return open_; }  // in load order
    bool ended() const { return ended_; }
    // Events may still reach `form`: it is the open window of its name and
    // the program runs. False for a form already closed or replaced.
    bool reaches(const Form* form) const { return form && !ended_ && find(form->name()) == form; }

    // Runs one event (a click, a close, a tick) to its end. Windows closed
    // during it are destroyed after it, and the program ends if none is open.
    void dispatch(const std::function<void()>& event);
    // Fires every timer due at `nowMs`, each as an event of its own.
    void fireDue(std::int64_t nowMs);
    // The same, for a reading just taken: the first tick reads it as its
    // time instead of reading the clock again.
    void fireDue(const TimeReading& now);
    // A timer of an open window was enabled or disabled: it starts or stops.
    void timerSwitched(Timer& timer);
    // Told of each timer just before it ticks.
    std::function<void(const Timer&)> onTick;

    // The time as the current event sees it: the clock is read at most once
    // per event, so all the procedures of one tick read the same second and a
    // tick costs one reading. Outside an event, and after an event nested in
    // this one (a modal box), the clock is read afresh.
    TimeReading now();
    // The clock was set: timers re-align without firing.
    void clockJumped();

    void addListener(RuntimeListener* listener);
    void removeListener(RuntimeListener* listener);

private:
    void startTimers(Form& form);
    void stopTimers(Form& form);
    void finishEvent();
    void dispatchAt(const std::function<void()>& event, const std::optional<TimeReading>& time);
    // Fires every timer due at `nowMs`; the first tick reads `reading`, if given, as its time.
    void fireDue(std::int64_t nowMs, std::optional<TimeReading> reading);

    Platform& platform_;
    Scheduler scheduler_;
    std::map<std::string, Factory> factories_;
    std::vector<Form*> open_;
    std::vector<std::unique_ptr<Form>> owned_;
    std::vector<std::string> closing_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    std::vector<RuntimeListener*> listeners_;
    std::optional<TimeReading> eventTime_;
    int depth_ = 0;
    bool ended_ = false;
};

}  // namespace surface
