#pragma once

#include <thread>

namespace surface::qt {

// Made before the application connects to its display: reads the machine's
// font configuration on a second thread meanwhile. A window with a menu bar
// needs font metrics before it can appear, and reading that configuration is
// most of the wait for the first of them; done alongside the connection, it
// is ready when the first window asks. Waits for the thread when destroyed.
class FontPreload {
public:
    FontPreload();
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

private:
    std::thread thread_;
};

}  // namespace surface::qt
