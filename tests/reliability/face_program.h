#pragma once

#include <string>

#include "shell/shell.h"
#include "support/driver.h"

namespace reliability {

// The whole program on the fake platform, started at a given moment.
struct FaceProgram : testing_support::OnFakePlatform, testing_support::Driver {
    explicit FaceProgram(std::int64_t startMs) : Driver(p)
    {
        p.clock.setMs(startMs);
        shell.start();
    }

    // Every enabled timer of every open window is still scheduled.
    bool timersRunning()
    {
        for (const surface::Form* form : p.runtime.openForms())
            for (const surface::Timer* t : form->timers())
                if (t->enabled() && t->interval() > 0 && !p.runtime.scheduler().running(*t)) return false;
        return true;
    }
    std::string text(const std::string& window, const std::string& control) const;

    shell::Shell shell{p.runtime};
};

// The caption of a label or the text of a text box, by name; "" for none.
inline std::string FaceProgram::text(const std::string& window, const std::string& control) const
{
    const surface::Form* form = p.runtime.find(window);
    const surface::Control* c = form ? form->find(control) : nullptr;
    if (const auto* label = dynamic_cast<const surface::Label*>(c)) return label->caption();
    if (const auto* box = dynamic_cast<const surface::TextBox*>(c)) return box->text();
    return "";
}

inline std::int64_t localMs(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return surface::TimeReading{y, mo, d, h, mi, s, ms}.localMs();
}

}  // namespace reliability
