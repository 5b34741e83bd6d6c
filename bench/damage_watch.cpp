// damage-watch: prints one line per change of the pixels on the X server's
// screen: the wall-clock time in milliseconds (with microseconds) at which
// the change was reported. Meant for
// an X server that runs one client, so that every change is that client's.
// Runs until killed or until the server goes away; flushes each line.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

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
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "damage-watch: cannot open display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "damage-watch: the server has no DAMAGE extension\n");
        return 2;
    }
    // The extension answers only clients that asked for its version first.
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    // Drawing into any window shows as damage to the root's area. One event
    // when the damaged region stops being empty; subtracting it re-arms.
    xcb_damage_create(c, damage, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(c);

    const int notify = ext->first_event + XCB_DAMAGE_NOTIFY;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        if ((event->response_type & 0x7F) != notify) continue;
        const double at = wallMs();
        xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
        xcb_flush(c);
        std::printf("%.3f\n", at);
        std::fflush(stdout);
    }
    return 0;
}
