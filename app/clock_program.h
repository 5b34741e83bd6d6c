#pragma once

#include <functional>

namespace shell {
class Shell;
}

namespace app {

// Runs the clock: the Qt application, the program's services and the window
// runtime, starting on the Large clock. `started`, when given, runs once the
// Large clock is shown and before the event loop (the benchmark's build opens
// another face from it). Returns the program's exit status.
int runClock(int argc, char* argv[], const std::function<void(shell::Shell&)>& started = {});

}  // namespace app
