#pragma once

#include <string>
#include <vector>

#include "faces/switch_rows.h"

namespace shell {

// The windows a face switch closes, in order, before it shows its target:
// the base close list without `without`, then `then`.
struct CloseRule {
    const char* source;
    const char* entry;
    std::vector<const char*> without;
    std::vector<const char*> then;
};

// One face switch: the menu entry of a window, as its switch row gives it,
// the windows it closes in order, and the face it then shows.
struct SwitchEntry {
    std::string form;
    std::string entry;
    std::string target;
    std::vector<std::string> closes;
};

// One step of a window's QueryUnload handler.
struct UnloadStep {
    enum class Kind { Close, Switch, Show, Exit };
    Kind kind;
    std::string argument;  // a window name, or the switch entry of the window itself
};

struct UnloadHandler {
    std::string form;
    std::vector<UnloadStep> steps;
};

const std::vector<std::string>& baseCloseList();
const std::vector<CloseRule>& closeRules();
// Every switch row that has a close rule, with its close list.
const std::vector<SwitchEntry>& switchTable();
const SwitchEntry* findSwitch(const std::string& form, const std::string& entry);
// The entry of `form` that switches to `target`, or null.
const SwitchEntry* findSwitchTo(const std::string& form, const std::string& target);
const std::vector<UnloadHandler>& unloadHandlers();
// The windows the exit command closes, in the order it compares them.
const std::vector<std::string>& exitCloseList();

}  // namespace shell
