/*
 * Turns the running program's state into one JSON text, built by joining strings with no JSON
 * library. stateDocument takes the time from the runtime's clock and asks windowEntry for each
 * open form; that in turn gathers the controls, the menu entries and the variables. Every level
 * collects its members in a Fields object and hands the finished text up as a value for the level
 * above. The runtime and its forms are only read, and nothing is kept between calls.
 */
#include "state_dump.h"

#include <cstdio>

#include "event_log.h"

namespace scenario {

using namespace surface;

namespace {

std::string boolean(bool b)
{
    return b ? "true" : "false";
}
std::string colour(Colour c)
{
    return jsonString(c.text());
}

// Builds one JSON object, its members in the order they were added. Names go through jsonString,
// but the value is inserted as it stands, so the caller must pass finished JSON: a quoted string,
// a number, true or false, or a nested object. A name added twice appears twice. With nothing
// added, object() gives {}.
class Fields {
public:
    void add(const std::string& name, const std::string& json)
    {
        text_ += (text_.empty() ? "" : ",") + jsonString(name) + ":" + json;
    }
    std::string object() const { return "{" + text_ + "}"; }

private:
    std::string text_;
};

std::string controlEntry(const Form& form, const Control& control)
{
    Fields f;
    const Rect b = control.bounds();
    // The kind decides the static_cast, which checks nothing at run time, so each case must cast
    // to the class that reports that kind.
    switch (control.kind()) {
        case ControlKind::Shape: {
            const auto& s = static_cast<const Shape&>(control);
            f.add("kind", "\"shape\"");
            f.add("Visible", boolean(s.visible()));
            f.add("FillColor", colour(s.fillColor()));
            f.add("BorderColor", colour(s.borderColor()));
            f.add("Left", std::to_string(b.left));
            f.add("Top", std::to_string(b.top));
            f.add("Width", std::to_string(b.width));
            f.add("Height", std::to_string(b.height));
            break;
        }
        case ControlKind::Label: {
            const auto& l = static_cast<const Label&>(control);
            f.add("kind", "\"label\"");
            f.add("Visible", boolean(l.visible()));
            f.add("Caption", jsonString(l.caption()));
            f.add("BackColor", colour(l.backColor()));
            f.add("ForeColor", colour(l.foreColor()));
            break;
        }
        case ControlKind::Line:
            f.add("kind", "\"line\"");
            f.add("Visible", boolean(control.visible()));
            break;
        case ControlKind::TextBox: {
            const auto& t = static_cast<const TextBox&>(control);
            f.add("kind", "\"textbox\"");
            f.add("Visible", boolean(t.visible()));
            f.add("Text", jsonString(t.text()));
            f.add("BackColor", colour(t.backColor()));
            f.add("ForeColor", colour(t.foreColor()));
            f.add("Enabled", boolean(t.enabled()));
            break;
        }
        case ControlKind::Button:
            f.add("kind", "\"button\"");
            f.add("Visible", boolean(control.visible()));
            f.add("Caption", jsonString(static_cast<const Button&>(control).caption()));
            break;
        case ControlKind::Picture:
            f.add("kind", "\"picture\"");
            f.add("Visible", boolean(control.visible()));
            break;
        case ControlKind::Timer: {
            const auto& t = static_cast<const Timer&>(control);
            f.add("kind", "\"timer\"");
            f.add("Interval", std::to_string(t.interval()));
            f.add("Enabled", boolean(t.enabled()));
            // Returns before the Z member is added, so a timer's entry has neither Z nor Visible.
            return f.object();
        }
    }
    f.add("Z", std::to_string(form.zIndex(control)));
    return f.object();
}

// Flattens the menu tree: a submenu's entries land in the same object as their parent, right after
// it, with no mark of their depth. An empty list of children ends the recursion.
void addMenus(Fields& controls, const std::vector<std::unique_ptr<MenuItem>>& items)
{
    for (const auto& item : items) {
        Fields f;
        f.add("kind", "\"menu\"");
        f.add("Caption", jsonString(item->caption()));
        f.add("Checked", boolean(item->checked()));
        controls.add(item->name(), f.object());
        addMenus(controls, item->children());
    }
}

std::string variableValue(const VariableValue& value)
{
    struct Visitor {
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const
        {
            char buffer[32];
            // At most 15 significant digits, without trailing zeros: 0.1 + 0.2 is written as 0.3,
            // and 2.0 as 2, which looks the same as an integer variable.
            std::snprintf(buffer, sizeof buffer, "%.15g", v);
            return buffer;
        }
        std::string operator()(bool v) const { return boolean(v); }
        std::string operator()(const std::string& v) const { return jsonString(v); }
        std::string operator()(const TimeOfDay& v) const
        {
            char buffer[16];
            // Pads each part to two digits, so 9:5:7 becomes "09:05:07".
            std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", v.hour, v.minute, v.second);
            return jsonString(buffer);
        }
    };
    return std::visit(Visitor{}, value);
}

std::string windowEntry(const Form& form)
{
    Fields controls;
    for (const auto& control : form.controls()) controls.add(control->qualifiedName(), controlEntry(form, *control));
    // Menu entries share the object with the controls and follow them, under their plain names
    // rather than qualified ones.
    addMenus(controls, form.menus());

    Fields variables;
    for (const Variable& v : form.variables()) variables.add(v.name, variableValue(v.value));

    Fields w;
    w.add("name", jsonString(form.name()));
    w.add("caption", jsonString(form.design().caption));
    // A constant, since stateDocument passes in only the forms the runtime lists as open.
    w.add("visible", "true");
    w.add("controls", controls.object());
    w.add("variables", variables.object());
    return w.object();
}

}  // namespace

std::string stateDocument(const Runtime& runtime, bool ended, const std::vector<std::string>& events)
{
    const TimeReading t = runtime.clock().now();
    char time[32];
    // Local time without a zone offset; the milliseconds take three digits, so 45 is written as
    // .045.
    std::snprintf(time, sizeof time, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.millisecond);

    std::string windows;
    for (const Form* form : runtime.openForms()) windows += (windows.empty() ? "" : ",") + windowEntry(*form);
    std::string eventList;
    // Each event must already be JSON, as it is joined in unquoted and in the order given. With no
    // events the list becomes [].
    for (const std::string& e : events) eventList += (eventList.empty() ? "" : ",") + e;

    Fields doc;
    doc.add("time", jsonString(time));
    doc.add("ended", boolean(ended));
    doc.add("windows", "[" + windows + "]");
    doc.add("events", "[" + eventList + "]");
    return doc.object();
}

}  // namespace scenario
