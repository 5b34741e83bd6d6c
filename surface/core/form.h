#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "controls.h"
#include "menu.h"
#include "time.h"

namespace surface {

class Runtime;

enum class BorderStyle { None, FixedSingle, FixedDialog };
enum class StartPosition { Default, CenterScreen, CenterOwner, Manual };

// The designed properties of a window.
struct WindowDesign {
    std::string caption;
    BorderStyle border = BorderStyle::FixedSingle;
    bool minButton = false;
    bool maxButton = false;
    bool controlBox = true;
    bool showInTaskbar = true;
    StartPosition start = StartPosition::Default;
    Point place;  // for StartPosition::Manual, in twips from the screen's top-left
    Twips clientWidth = 0;
    Twips clientHeight = 0;
    Colour backColor = colours::ButtonFace;
    std::string icon = "icon-clock";
    // A face: screen readers hear the time it shows as its description. The
    // shared windows (About, e-mail, Set Timer) show no time and say none.
    bool tellsTime = true;
    // Escape closes the window as its close box (or its Close button) does.
    bool closesOnEscape = false;
};

// A window-level variable as the state dump shows it.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const TimeOfDay&) const = default;
};
using VariableValue = std::variant<std::int64_t, double, bool, std::string, TimeOfDay>;
struct Variable {
    std::string name;
    VariableValue value;
};

// Told what to repaint when a form's look changes. The Qt view is one.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(const Control& control, const Rect& oldClientArea) = 0;
    virtual void textChanged(const TextBox& box) = 0;
    virtual void menuChanged(const MenuItem& item) = 0;
    virtual void orderChanged() = 0;
};

// A window: its design, its controls in drawing order, its menu bar, its
// window-level variables and its handlers. A face derives from it, builds its
// controls in the constructor and overrides the handlers it has.
class Form {
public:
    // A window built by a derived class sets its design in its constructor;
    // a plain one takes it here.
    Form(Runtime& runtime, std::string name, WindowDesign design = {});
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return runtime_; }
    // The window's designed properties: set by its constructor, fixed once
    // it is shown.
    const WindowDesign& design() const { return design_; }

    // Handlers. `Load` runs after the controls have their designed
    // properties; `QueryUnload` when the window is being closed.
    virtual void Load() {}
    std::function<void()> onQueryUnload;
    virtual std::vector<Variable> variables() const { return {}; }
    // What a screen reader says the window shows: on a face by default the
    // time read now, as "The time is 3:07:09 PM"; nothing on a window that
    // tells no time. A face may tell more.
    virtual std::string accessibleDescription() const;

    // Controls, added front to back: the first added is drawn on top.
    template <class T>
    T& add(std::string name, int index = -1)
    {
        auto owned = std::make_unique<T>(*this, std::move(name), index);
        T& control = *owned;
        adopt(std::move(owned));
        return control;
    }
    MenuItem& addMenu(std::string name, std::string caption);

    Control* find(const std::string& qualifiedName) const;
    MenuItem* findMenu(const std::string& name) const;
    const std::vector<Control*>& drawOrder() const { return drawOrder_; }  // front first
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<MenuItem>>& menus() const { return menus_; }
    std::vector<Timer*> timers() const;
    int zIndex(const Control& control) const;  // 0 for the frontmost, -1 for none

    // The time as read now from the program's clock.
    TimeReading now() const;

    // Called by controls and menus; forwarded to the observer.
    void controlChanged(const Control& control, const Rect& oldClientArea);
    void textChanged(const TextBox& box);
    void menuChanged(const MenuItem& item);
    void bringToFront(Control& control);

    void setObserver(FormObserver* observer) { observer_ = observer; }
    bool loaded() const { return loaded_; }
    void setLoaded(bool loaded) { loaded_ = loaded; }

private:
    const WindowDesign design_;
    void adopt(std::unique_ptr<Control> control);

    Runtime& runtime_;
    std::string name_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> drawOrder_;
    std::map<std::string, Control*> byName_;
    std::vector<std::unique_ptr<MenuItem>> menus_;
    FormObserver* observer_ = nullptr;
    bool loaded_ = false;
};

}  // namespace surface
