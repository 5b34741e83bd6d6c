/*
 * Keeps a window's controls and menus and passes their changes to the observer. Controls are owned
 * by controls_, while drawOrder_ and byName_ hold plain pointers into it, so the three must stay
 * in step. Without an observer a change still takes effect in the model but nothing is told to
 * repaint.
 */
#include "form.h"

#include <algorithm>

#include "format.h"
#include "runtime.h"

namespace surface {

Form::Form(Runtime& runtime, std::string name, WindowDesign design)
    : design_(std::move(design)), runtime_(runtime), name_(std::move(name))
{
}

Form::~Form() = default;

void Form::adopt(std::unique_ptr<Control> control)
{
    Control* raw = control.get();
    // A second control with the same qualified name replaces the first in the lookup, though both
    // stay owned and drawn.
    byName_[raw->qualifiedName()] = raw;
    // Timers have no look, so they stay out of the drawing order and zIndex gives -1 for them.
    if (raw->kind() != ControlKind::Timer) drawOrder_.push_back(raw);
    controls_.push_back(std::move(control));
}

MenuItem& Form::addMenu(std::string name, std::string caption)
{
    menus_.push_back(std::make_unique<MenuItem>(*this, nullptr, std::move(name), std::move(caption)));
    return *menus_.back();
}

Control* Form::find(const std::string& qualifiedName) const
{
    const auto it = byName_.find(qualifiedName);
    return it == byName_.end() ? nullptr : it->second;
}

namespace {
MenuItem* findIn(const std::vector<std::unique_ptr<MenuItem>>& items, const std::string& name)
{
    for (const auto& item : items) {
        if (item->name() == name) return item.get();
        // Searches depth first: an entry's whole sub-menu is searched before its next sibling, and
        // the first match wins.
        if (MenuItem* found = findIn(item->children(), name)) return found;
    }
    return nullptr;
}
}  // namespace

MenuItem* Form::findMenu(const std::string& name) const
{
    return findIn(menus_, name);
}

std::vector<Timer*> Form::timers() const
{
    std::vector<Timer*> result;
    for (const auto& c : controls_)
        if (c->kind() == ControlKind::Timer) result.push_back(static_cast<Timer*>(c.get()));
    return result;
}

int Form::zIndex(const Control& control) const
{
    const auto it = std::find(drawOrder_.begin(), drawOrder_.end(), &control);
    return it == drawOrder_.end() ? -1 : static_cast<int>(it - drawOrder_.begin());
}

TimeReading Form::now() const
{
    return runtime_.now();
}

std::string Form::accessibleDescription() const
{
    if (!design_.tellsTime) return {};
    return "The time is " + formatTime(now(), "h:mm:ss AM/PM");
}

void Form::controlChanged(const Control& control, const Rect& oldClientArea)
{
    if (observer_) observer_->controlChanged(control, oldClientArea);
}

void Form::textChanged(const TextBox& box)
{
    if (observer_) observer_->textChanged(box);
}

void Form::menuChanged(const MenuItem& item)
{
    if (observer_) observer_->menuChanged(item);
}

void Form::bringToFront(Control& control)
{
    const auto it = std::find(drawOrder_.begin(), drawOrder_.end(), &control);
    if (it == drawOrder_.end() || it == drawOrder_.begin()) return;
    // Moves one control to the front and keeps the order of the rest: with a, b, c, d, raising c
    // gives c, a, b, d.
    std::rotate(drawOrder_.begin(), it, it + 1);
    if (observer_) {
        observer_->orderChanged();
        observer_->controlChanged(control, control.clientBounds());
    }
}

}  // namespace surface
