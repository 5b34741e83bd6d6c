// damage-watch: prints one line per change of the pixels on the X server's
// screen: the wall-clock time in milliseconds at which the server made the
// change, then the time this watcher read the report (both with
// microseconds). Meant for an X server that runs one client, so that every
// change is that client's. Runs until killed or until the server goes away;
// flushes each line.
//
// The server's stamp on each report tells when the pixels changed however
// late this watcher gets to run, which on a busy machine is later than the
// change by as much as the client's own lag.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include "root_damage.h"
#include "server_time.h"

namespace {

double msOf(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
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
        const double readMonotonic = msOf(CLOCK_MONOTONIC);
        const double readWall = msOf(CLOCK_REALTIME);
        const auto* report = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
        const double changedWall = stampToWallMs(report->timestamp, readWall, readMonotonic);
        xcb_damage_subtract(c, watch->damage, XCB_NONE, XCB_NONE);
        xcb_flush(c);
        std::printf("%.3f %.3f\n", changedWall, readWall);
        std::fflush(stdout);
    }
    return 0;
}
