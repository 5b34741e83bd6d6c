/*
 * Turns named user actions into calls on the simulated platform's runtime and clock. The opening
 * helpers set the clock first and show the window afterwards, so a form loads at the chosen time.
 * Showing, clicking and typing go through the runtime's dispatch, and the code relies on that work
 * being finished when dispatch returns. Windows are looked up by name on each call; the action
 * methods report a miss as false, while window throws and variable records a test failure.
 */
#include "driver.h"

#include <gtest/gtest.h>

#include "shell/switch_table.h"
#include "shell/window_names.h"

namespace testing_support {

std::vector<std::string> everyFace()
{
    std::vector<std::string> faces = {shell::names::ClockLarge};
    // The switch table holds entries of several forms, so only those belonging to the Large clock
    // count, in table order.
    for (const shell::SwitchEntry& e : shell::switchTable())
        if (e.form == shell::names::ClockLarge) faces.push_back(e.target);
    return faces;
}

surface::Form& Driver::open(const std::string& window)
{
    sim_.runtime.dispatch([&] { sim_.runtime.show(window); });
    // The parameter hides the method of the same name, hence the explicit this. The lookup throws
    // if the show left no such window open.
    return this->window(window);
}

surface::Form& Driver::openAt(const std::string& window, int hour, int minute, int second, int millisecond, Day day)
{
    sim_.clock.set(day.year, day.month, day.day, hour, minute, second, millisecond);
    return open(window);
}

surface::Form& Driver::openBefore(const std::string& window, int hour, int minute, int second, Day day,
                                  int secondsBefore)
{
    const std::int64_t at = surface::TimeReading{day.year, day.month, day.day, hour, minute, second}.localMs();
    // Subtracting from the millisecond count carries across midnight: 00:00:01 less 2 seconds
    // becomes 23:59:59 on the previous day.
    sim_.clock.setMs(at - secondsBefore * 1000);
    return open(window);
}

surface::Form& Driver::tickTo(const std::string& window, int hour, int minute, int second, Day day, int secondsBefore)
{
    surface::Form& form = openBefore(window, hour, minute, second, day, secondsBefore);
    // The window must already be open here, or it would miss the ticks on the way to the target
    // time.
    sim_.advanceToTime(hour, minute, second);
    return form;
}

bool Driver::selectFromLarge(const std::string& face)
{
    if (face == shell::names::ClockLarge) return true;
    const shell::SwitchEntry* entry = shell::findSwitchTo(shell::names::ClockLarge, face);
    return entry && click(shell::names::ClockLarge, entry->entry);
}

bool Driver::openAlone(const std::string& face)
{
    return selectFromLarge(face) && openWindows() == std::vector<std::string>{face};
}

bool Driver::click(const std::string& window, const std::string& name)
{
    surface::Form* form = sim_.runtime.find(window);
    if (!form) return false;
    // A menu entry with a handler wins over a control of the same name; one without a handler
    // falls through to the control lookup.
    if (surface::MenuItem* item = form->findMenu(name); item && item->onClick) {
        sim_.runtime.dispatch([item] { item->onClick(); });
        return true;
    }
    surface::Control* control = form->find(name);
    if (!control || !control->onClick) return false;
    sim_.runtime.dispatch([control] { control->onClick(control->index()); });
    return true;
}

bool Driver::dblClick(const std::string& window, const std::string& name)
{
    surface::Form* form = sim_.runtime.find(window);
    surface::Control* control = form ? form->find(name) : nullptr;
    if (!control || !control->onDblClick) return false;
    sim_.runtime.dispatch([control] { control->onDblClick(control->index()); });
    return true;
}

bool Driver::type(const std::string& window, const std::string& box, const std::string& text)
{
    surface::Form* form = sim_.runtime.find(window);
    // A closed window, an unknown name and a control of another type all end as a null pointer,
    // and so as false.
    auto* textBox = dynamic_cast<surface::TextBox*>(form ? form->find(box) : nullptr);
    if (!textBox) return false;
    sim_.runtime.dispatch([textBox, &text] { textBox->setText(text); });
    return true;
}

std::vector<std::string> Driver::openWindows() const
{
    std::vector<std::string> names;
    for (const surface::Form* form : sim_.runtime.openForms()) names.push_back(form->name());
    return names;
}

void Driver::jumpToTime(int hour, int minute, int second, int millisecond)
{
    // Starting from the current reading keeps the date, so an earlier time moves the clock back
    // within the same day.
    surface::TimeReading t = sim_.clock.now();
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.millisecond = millisecond;
    sim_.jumpTo(t.localMs());
}

surface::Form& Driver::window(const std::string& name) const
{
    surface::Form* form = sim_.runtime.find(name);
    if (!form) throw std::logic_error(name + " is not open");
    return *form;
}

surface::VariableValue Driver::variable(const std::string& window, const std::string& name) const
{
    for (const surface::Variable& v : this->window(window).variables())
        if (v.name == name) return v.value;
    // This failure does not stop the test, which carries on with a default value.
    ADD_FAILURE() << window << " has no variable " << name;
    return {};
}

}  // namespace testing_support
