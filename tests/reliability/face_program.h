#pragma once

#include <map>
#include <string>

#include "faces/switch_rows.h"
#include "faces/window_names.h"
#include "shell/shell.h"
#include "support/fake_platform.h"

namespace reliability {

// The Large clock's menu entry that brings up each other face.
inline const std::map<std::string, std::string>& entryFromLarge()
{
    static const std::map<std::string, std::string> entries = [] {
        std::map<std::string, std::string> fromLarge;
        for (const faces::SwitchRow& row : faces::switchRows())
            if (row.source == std::string(faces::names::ClockLarge)) fromLarge[row.target] = row.entry;
        return fromLarge;
    }();
    return entries;
}

// The whole program on the fake platform, started at a given moment.
struct FaceProgram {
    explicit FaceProgram(std::int64_t startMs)
    {
        p.clock.setMs(startMs);
        shell.start();
    }

    // Clicks a menu entry or a control of an open window; false when there is none.
    bool click(const std::string& window, const std::string& name)
    {
        surface::Form* form = p.runtime.find(window);
        if (!form) return false;
        if (surface::MenuItem* item = form->findMenu(name); item && item->onClick) {
            p.runtime.dispatch([item] { item->onClick(); });
            return true;
        }
        surface::Control* control = form->find(name);
        if (!control || !control->onClick) return false;
        p.runtime.dispatch([control] { control->onClick(control->index()); });
        return true;
    }
    bool dblClick(const std::string& window, const std::string& name)
    {
        surface::Form* form = p.runtime.find(window);
        surface::Control* control = form ? form->find(name) : nullptr;
        if (!control || !control->onDblClick) return false;
        p.runtime.dispatch([control] { control->onDblClick(control->index()); });
        return true;
    }
    // The face alone on screen, reached from the Large clock as a user would.
    bool openAlone(const std::string& face)
    {
        if (face == "frmClockLrg") return true;
        return click("frmClockLrg", entryFromLarge().at(face)) && p.runtime.openForms().size() == 1 &&
               p.runtime.isOpen(face);
    }
    // The system clock set by `deltaMs`; the timers re-align.
    void jump(std::int64_t deltaMs)
    {
        p.clock.setMs(p.clock.ms() + deltaMs);
        p.runtime.clockJumped();
    }
    // Every enabled timer of every open window is still scheduled.
    bool timersRunning()
    {
        for (const surface::Form* form : p.runtime.openForms())
            for (const surface::Timer* t : form->timers())
                if (t->timerEnabled() && t->interval() > 0 && !p.runtime.scheduler().running(*t)) return false;
        return true;
    }
    std::string text(const std::string& window, const std::string& control) const;

    testing_support::FakePlatform p;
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
