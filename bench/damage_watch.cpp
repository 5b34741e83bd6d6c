// damage-watch: prints one line per change of the pixels on the X server's
// screen: the wall-clock time in milliseconds (with microseconds) at which
// the change was reported. Meant for
// an X server that runs one client, so that every change is that client's.
// Runs until killed or until the server goes away; flushes each line.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include "root_damage.h"

namespace {

double wallMs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

}  // namespace

int main()
{
    const std::optional<RootDamage> watch = watchRootDamage("damage-watch");
    if (!watch) return 2;
    xcb_connection_t* c = watch->connection;
    xcb_flush(c);

    const int notify = watch->notifyEvent;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        if ((event->response_type & 0x7F) != notify) continue;
        const double at = wallMs();
        xcb_damage_subtract(c, watch->damage, XCB_NONE, XCB_NONE);
        xcb_flush(c);
        std::printf("%.3f\n", at);
        std::fflush(stdout);
    }
    return 0;
}
