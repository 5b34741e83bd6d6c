/*
 * Owns the windows and runs every event through dispatchAt(), which counts nesting in depth_ so
 * that clean-up waits for the outermost event. show() builds a form and lists it in open_; close()
 * takes it off that list at once but parks the object in graveyard_. finishEvent() then frees the
 * parked forms and, if open_ is empty, ends the program for good. Due timers come from the
 * scheduler one at a time and fire as events.
 */
#include "runtime.h"

#include <algorithm>
#include <utility>

namespace surface {

Runtime::Runtime(Platform& platform, std::int64_t timerPhaseMs) : platform_(platform), scheduler_(timerPhaseMs) {}

Runtime::~Runtime()
{
    // Let go of every window without running handlers: the program is gone.
    scheduler_.onChanged = nullptr;
    for (Form* form : open_) stopTimers(*form);
}

void Runtime::registerForm(const std::string& name, Factory factory)
{
    factories_[name] = std::move(factory);
}

Form* Runtime::find(const std::string& name) const
{
    const auto it = std::find_if(open_.begin(), open_.end(), [&](const Form* f) { return f->name() == name; });
    return it == open_.end() ? nullptr : *it;
}

bool Runtime::isClosing(const std::string& name) const
{
    return std::find(closing_.begin(), closing_.end(), name) != closing_.end();
}

void Runtime::show(const std::string& name)
{
    if (Form* open = find(name)) {
        for (RuntimeListener* l : listeners_) l->formShown(*open);
        return;
    }
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) return;

    std::unique_ptr<Form> created = factory->second(*this);
    Form& form = *created;
    owned_.push_back(std::move(created));
    // Listed before Load() runs, so a handler that shows this same name finds the form instead of
    // building a second one.
    open_.push_back(&form);
    form.Load();
    form.setLoaded(true);
    for (RuntimeListener* l : listeners_) l->formLoaded(form);
    for (RuntimeListener* l : listeners_) l->formShown(form);
    // A timer switched on during Load() may be running already; Scheduler::start() drops its old
    // entry first, so it is not entered twice.
    startTimers(form);
}

void Runtime::close(const std::string& name)
{
    Form* form = find(name);
    if (!form || isClosing(name)) return;  // rules 3 and 4

    closing_.push_back(name);
    // The handler may call close() for this same name: the entry in closing_ makes that inner call
    // return at once.
    if (form->onQueryUnload) form->onQueryUnload();

    // The scheduler keeps bare Timer pointers, so they must be gone before the form that lists the
    // timers is destroyed.
    stopTimers(*form);
    for (RuntimeListener* l : listeners_) l->formClosing(*form);
    form->setObserver(nullptr);
    form->setLoaded(false);
    open_.erase(std::find(open_.begin(), open_.end(), form));
    const auto owned = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == form; });
    // Destroyed after the event: a handler of this very window may still be on the stack.
    graveyard_.push_back(std::move(*owned));
    owned_.erase(owned);
    closing_.erase(std::find(closing_.begin(), closing_.end(), name));
    for (RuntimeListener* l : listeners_) l->formUnloaded(name);
}

void Runtime::dispatch(const std::function<void()>& event)
{
    dispatchAt(event, std::nullopt);
}

void Runtime::dispatchAt(const std::function<void()>& event, const std::optional<TimeReading>& time)
{
    if (ended_) return;
    eventTime_ = time;
    ++depth_;
    event();
    --depth_;
    // The event that was running around this one reads the clock again.
    eventTime_.reset();
    // An event run inside another, such as a tick during a modal box, brings depth_ from 2 back to
    // 1 and frees nothing; only the outer one reaches 0.
    if (depth_ == 0) finishEvent();
}

TimeReading Runtime::now()
{
    if (eventTime_) return *eventTime_;
    const TimeReading t = clock().now();
    // Kept only inside an event, whose end clears it; kept outside one, it would give later
    // callers an old time.
    if (depth_ > 0) eventTime_ = t;
    return t;
}

void Runtime::finishEvent()
{
    graveyard_.clear();
    if (open_.empty() && !ended_) {
        ended_ = true;
        scheduler_.onChanged = nullptr;
        for (RuntimeListener* l : listeners_) l->programEnded();
    }
}

void Runtime::fireDue(std::int64_t nowMs)
{
    fireDue(nowMs, std::nullopt);
}

void Runtime::fireDue(const TimeReading& now)
{
    fireDue(now.localMs(), now);
}

void Runtime::fireDue(std::int64_t nowMs, std::optional<TimeReading> reading)
{
    // A tick may end the program or stop other timers, so both are looked up afresh on each turn.
    // takeDue() has already moved the timer past nowMs, so one entry is not taken twice for the
    // same reading.
    while (!ended_) {
        Timer* timer = scheduler_.takeDue(nowMs);
        if (!timer) break;
        if (onTick) onTick(*timer);
        // Only the first tick: a later one may run after a modal box of this one.
        dispatchAt([timer] { timer->fire(); }, std::exchange(reading, std::nullopt));
    }
}

void Runtime::timerSwitched(Timer& timer)
{
    if (!reaches(&timer.form())) return;  // an open window's timers start as it opens
    if (!timer.enabled())
        scheduler_.stop(timer);
    else if (timer.interval() > 0 && !scheduler_.running(timer))
        scheduler_.start(timer, now().localMs());
}

void Runtime::clockJumped()
{
    scheduler_.realign(now().localMs());
}

void Runtime::addListener(RuntimeListener* listener)
{
    listeners_.push_back(listener);
}

void Runtime::removeListener(RuntimeListener* listener)
{
    std::erase(listeners_, listener);
}

void Runtime::startTimers(Form& form)
{
    const std::int64_t nowMs = now().localMs();
    for (Timer* t : form.timers())
        if (t->enabled() && t->interval() > 0) scheduler_.start(*t, nowMs);
}

void Runtime::stopTimers(Form& form)
{
    for (Timer* t : form.timers()) scheduler_.stop(*t);
}

}  // namespace surface
