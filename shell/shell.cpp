/*
 * Connects the windows to the commands they share. The constructor registers a factory for each
 * window, and whenever one runs, wire attaches the click and unload handlers that the tables give
 * for that window's name. Those handlers later call back into Shell to switch faces, show a notice
 * or exit, which it does by asking the runtime to close and show windows by name. The handlers
 * hold a pointer to the Shell, so it must live as long as windows can be created or send events.
 */
#include "shell.h"

#include "face_table.h"
#include "settings.h"
#include "switch_table.h"
#include "window_names.h"

namespace shell {

using surface::Form;

namespace {

enum class Command { About, VersionNotice, KeyBoardNotice, Contact, Exit };

// Shared commands by window and control or menu entry; "*" is every window.
struct CommandBinding {
    const char* form;
    const char* control;
    Command command;
};

// A control name may be a menu entry or a picture; wire tries the menus first. If two rows matched
// one control, the later row would replace the handler of the earlier.
const CommandBinding Bindings[] = {
    {"*", "mnuAbout", Command::About},
    {names::ClockMedium, "Image1", Command::VersionNotice},
    {names::ClockSmall, "Image1", Command::VersionNotice},
    {names::ClockSmall, "Image2", Command::VersionNotice},
    {names::ClockLarge, "Image2", Command::VersionNotice},
    {names::SimpleClock, "Image1", Command::VersionNotice},
    {names::NumberSystems, "Image1", Command::VersionNotice},
    {names::Parameter, "Image1", Command::VersionNotice},
    {names::BigNumbers, "Image1", Command::VersionNotice},
    {names::StopWatch, "Image1", Command::VersionNotice},
    {names::Grid, "Image1", Command::VersionNotice},
    {names::Color, "Image2", Command::VersionNotice},
    {names::SmallColor, "Image2", Command::VersionNotice},
    {names::Binary, "mnuKestrin", Command::VersionNotice},
    {names::KeyBoard, "mnuKestrin", Command::KeyBoardNotice},
    {names::ClockLarge, "mnuContact", Command::Contact},
    {names::ClockLarge, "mnuExit", Command::Exit},
};

}  // namespace

// Without the full stop the text ends with the web address itself.
std::string versionNoticeText(bool fullStop)
{
    std::string text = "You can find the latest FREE version of ";
    text += settings::ApplicationTitle;
    text += " at ";
    text += settings::ProductWebAddress;
    if (fullStop) text += ".";
    return text;
}

Shell::Shell(surface::Runtime& runtime) : runtime_(runtime)
{
    for (const FaceTableRow& row : faceTable()) {
        const FormFactory make = row.make;
        // No window is built here. Each time the runtime asks for one, the form is wired before it
        // is handed over, so its handlers are in place before the runtime has it.
        runtime_.registerForm(row.name, [this, make](surface::Runtime& rt) {
            std::unique_ptr<Form> form = make(rt);
            wire(*form);
            return form;
        });
    }
}

void Shell::start()
{
    runtime_.dispatch([this] { runtime_.show(names::ClockLarge); });
}

// Face switches are attached first and shared commands second, so a command bound to the same menu
// entry would replace the switch.
void Shell::wire(Form& form)
{
    for (const SwitchEntry& entry : switchTable()) {
        if (entry.form != form.name()) continue;
        // A form without the entry is passed over silently. The handler takes copies of both names
        // and looks the switch up again when clicked.
        if (surface::MenuItem* item = form.findMenu(entry.entry))
            item->onClick = [this, f = entry.form, e = entry.entry] { runSwitch(f, e); };
    }

    for (const CommandBinding& binding : Bindings) {
        // The std::string makes the test for the asterisk compare text; two plain pointers would
        // compare addresses.
        if (std::string(binding.form) != "*" && binding.form != form.name()) continue;
        std::function<void()> action;
        switch (binding.command) {
            case Command::About: action = [this] { runtime_.show(names::About); }; break;
            case Command::VersionNotice: action = [this] { versionNotice(); }; break;
            case Command::KeyBoardNotice: action = [this] { keyboardNotice(); }; break;
            case Command::Contact: action = [this] { runtime_.show(names::EMail); }; break;
            case Command::Exit: action = [this] { exitCommand(); }; break;
        }
        // Menu handlers take no argument but control handlers receive an index, so the control
        // branch wraps the action and drops the index. A name found in neither place is ignored.
        if (surface::MenuItem* item = form.findMenu(binding.control))
            item->onClick = action;
        else if (surface::Control* control = form.find(binding.control))
            control->onClick = [action](int) { action(); };
    }

    wireUnload(form);
}

void Shell::wireUnload(Form& form)
{
    for (const UnloadHandler& handler : unloadHandlers()) {
        if (handler.form != form.name()) continue;
        // The handler is captured by reference, which holds because unloadHandlers returns a
        // static table that is never changed. Windows without a row there keep the onQueryUnload
        // they came with.
        form.onQueryUnload = [this, &handler] {
            for (const UnloadStep& step : handler.steps) {
                // The kind decides how the argument is read: a window name for Close and Show, a
                // menu entry of this same window for Switch, and nothing for Exit.
                switch (step.kind) {
                    case UnloadStep::Kind::Close: runtime_.close(step.argument); break;
                    case UnloadStep::Kind::Switch: runSwitch(handler.form, step.argument); break;
                    case UnloadStep::Kind::Show: runtime_.show(step.argument); break;
                    case UnloadStep::Kind::Exit: exitCommand(); break;
                }
            }
        };
    }
}

// The two names are read only for the lookup. After that the work runs from the static table, so
// it does not depend on strings held by a window that is being closed. An unknown pair closes and
// shows nothing.
void Shell::runSwitch(const std::string& form, const std::string& entry)
{
    const SwitchEntry* sw = findSwitch(form, entry);
    if (!sw) return;
    for (const std::string& name : sw->closes) runtime_.close(name);
    runtime_.show(sw->target);
}

void Shell::exitCommand()
{
    // The names are copied first because closing windows can change the runtime's list of open
    // forms while it is being walked.
    std::vector<std::string> openNow;
    for (const Form* form : runtime_.openForms()) openNow.push_back(form->name());
    // The outer loop runs over the open windows, so they close in the runtime's order and not in
    // that of exitCloseList.
    for (const std::string& name : openNow)
        for (const std::string& candidate : exitCloseList())
            if (name == candidate) runtime_.close(name);
    // The Large clock is not in exitCloseList, so it closes here, after the others.
    runtime_.close(names::ClockLarge);
}

void Shell::versionNotice()
{
    runtime_.platform().messages.show(versionNoticeText(true), "LATEST MARLIX CLOCK VERSION",
                                      surface::MessageIcon::Information);
}

void Shell::keyboardNotice()
{
    runtime_.platform().messages.show(versionNoticeText(false), "", surface::MessageIcon::None);
}

}  // namespace shell
