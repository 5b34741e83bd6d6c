#pragma once

#include <thread>

namespace surface::qt {

// Made before the application connects to its display: meanwhile, on threads
// of their own, reads the machine's font configuration and connects to the
// session bus. Both are waited for before the first window can appear: a
// window with a menu bar needs font metrics to know its height, and showing a
// window's child widgets starts the toolkit's accessibility bridge, which
// connects to the session bus. Done alongside the display connection, both
// are ready or nearly so when the first window asks. Waits for the threads
// when destroyed.
//
// The bus is connected ahead only when its address is given. Without one, the
// bus library starts a bus by forking a helper that runs on in the forked
// copy; forked while this program's other threads allocate memory, the copy
// can find an allocator lock taken for good and hang, and the program with it,
// waiting for the address. The bridge then connects when it needs to.
class StartupPreload {
public:
    StartupPreload();
    ~StartupPreload();
    StartupPreload(const StartupPreload&) = delete;
    StartupPreload& operator=(const StartupPreload&) = delete;

    // Whether connecting to the session bus at `address` (the environment's
    // value, null when unset) may fork a process to start a bus.
    static bool connectingMayFork(const char* address);

private:
    std::thread fonts_;
    std::thread sessionBus_;
};

}  // namespace surface::qt
