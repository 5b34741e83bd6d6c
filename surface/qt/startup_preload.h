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
// Where no bus address is given, the bus library may start a bus by forking a
// helper. A copy forked while another thread holds a lock (the allocator's,
// say) finds it taken for good and can hang, and the program with it, waiting
// for the address. So until the bus library has forked, or connected without
// forking, nothing else of the program runs: the constructor waits for that
// (a few milliseconds, and never long) before it starts the font thread and
// returns.
class StartupPreload {
public:
    StartupPreload();
    ~StartupPreload();
    StartupPreload(const StartupPreload&) = delete;
    StartupPreload& operator=(const StartupPreload&) = delete;

    // Whether connecting to the session bus at `address` (the environment's
    // value, null when unset) may fork a process to start a bus, and so
    // whether the rest of the start waits for that fork.
    static bool connectingMayFork(const char* address);

private:
    std::thread fonts_;
    std::thread sessionBus_;
};

}  // namespace surface::qt
