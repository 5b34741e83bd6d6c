#pragma once

#include <string>

namespace surface {

class Form;

// What a help request asks the viewer to do; only the contents page is used.
inline constexpr int HelpContents = 3;

// A window's common dialog control, as far as the program uses it: the help
// command. Set HelpCommand and HelpFile, then ShowHelp() hands them to the
// platform's help viewer, which shows the file in a window of its own; the
// caller neither waits for it nor gets a result.
class CommonDialog {
public:
    explicit CommonDialog(Form& form) : form_(form) {}

    int HelpCommand = 0;
    std::string HelpFile;

    void ShowHelp() const;

private:
    Form& form_;
};

}  // namespace surface
