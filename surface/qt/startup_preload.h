#pragma once

#include <thread>

namespace surface::qt {

// Made before the application connects to its display: meanwhile, on threads
// of their own, reads the machine's font configuration and connects to the
// session bus. Both are waited for before the first window can appear: a
// window with a menu bar needs font metrics to know its height, and showing a
// window's child widgets starts the toolkit's accessibility bridge, which
// connects to the session bus (and, where there is none, waits while one is
// started). Done alongside the display connection, both are ready or nearly
// so when the first window asks. Waits for the threads when destroyed.
class StartupPreload {
public:
    StartupPreload();
    ~StartupPreload();
    StartupPreload(const StartupPreload&) = delete;
    StartupPreload& operator=(const StartupPreload&) = delete;

private:
    std::thread fonts_;
    std::thread sessionBus_;
};

}  // namespace surface::qt
