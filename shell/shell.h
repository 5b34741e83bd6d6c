#pragma once

#include <memory>
#include <string>

#include "surface/core/runtime.h"

namespace shell {

// Start-up, face switching, exit and the commands every face shares. It
// registers the sixteen windows with the runtime and, as each is created,
// gives its menu entries and pictures their shared commands and its
// QueryUnload handler from the tables of switch_table.cpp.
class Shell {
public:
    explicit Shell(surface::Runtime& runtime);

    // Shows the Large clock, as when the user launches the program.
    void start();

    void runSwitch(const std::string& form, const std::string& entry);
    void exitCommand();
    void versionNotice();
    void keyboardNotice();

    surface::Runtime& runtime() const { return runtime_; }

private:
    void wire(surface::Form& form);
    void wireUnload(surface::Form& form);

    surface::Runtime& runtime_;
};

// The text of the version notice, with or without its final full stop.
std::string versionNoticeText(bool fullStop);

}  // namespace shell
