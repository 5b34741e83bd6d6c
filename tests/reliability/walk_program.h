#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "support/fake_platform.h"
#include "window_model.h"

namespace reliability {

// One thing a user (or the machine) can do to the running program.
struct Action {
    enum class Kind { Menu, CloseBox, Click, DoubleClick, Tick, Jump };
    Kind kind;
    std::string window;
    std::string target;       // menu entry or control
    std::int64_t amount = 0;  // ms for a tick or a jump
    std::string describe() const;
};

// Watches the runtime for windows loaded and destroyed and notes every breach
// of one-instance-per-window and destroy-once.
class InstanceWatch : public surface::RuntimeListener {
public:
    void formLoaded(surface::Form& form) override;
    void formUnloaded(const std::string& name) override;
    std::vector<std::string> takeEvents();
    std::vector<std::string> faults;

private:
    std::set<std::string> live_;
    std::vector<std::string> events_;
};

// The real program on the fake platform, side by side with the model. Each
// step acts on both and returns what differs (empty when all is well).
class WalkProgram {
public:
    WalkProgram();
    ~WalkProgram();
    WalkProgram(const WalkProgram&) = delete;
    WalkProgram& operator=(const WalkProgram&) = delete;

    // What a user could do now: menu entries, close boxes, clicks on the
    // controls that take them. Ticks and jumps are not listed.
    std::vector<Action> userActions(bool menusAndCloseBoxesOnly = false) const;
    std::vector<std::string> step(const Action& action);
    bool ended() const { return platform.runtime.ended(); }
    std::vector<std::string> realOpen();

    testing_support::FakePlatform platform;
    shell::Shell shell{platform.runtime};
    WindowModel model;
    InstanceWatch watch;

private:
    void act(const Action& action);
    std::vector<std::string> check();
};

}  // namespace reliability
