// map-wait COMMAND [ARGS...]: starts COMMAND and prints how many milliseconds
// passed until it mapped its first top-level window and until the first
// pixels were drawn after that, then its process id, as "MAP_MS FRAME_MS PID";
// the command's own output goes to standard error. The command is left
// running for the caller to stop. Exits 1 and prints "timeout PID" when no
// window is mapped and drawn within 30 s. Meant for a bare X server with no
// window manager, where top-level windows are the root's children and nothing
// else draws meanwhile.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include "root_damage.h"

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map-wait COMMAND [ARGS...]\n");
        return 2;
    }
    const std::optional<RootDamage> watch = watchRootDamage("map-wait");
    if (!watch) return 2;
    xcb_connection_t* c = watch->connection;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, watch->root, XCB_CW_EVENT_MASK, &events);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // all of that in force

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(xcb_get_file_descriptor(c));
        // Our standard output is the caller's answer: the command writes elsewhere.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    constexpr double TimeoutMs = 30000;
    const int damageNotify = watch->notifyEvent;
    double mapped = -1;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (nowMs() - start < TimeoutMs) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
            const int type = event->response_type & 0x7F;
            if (type == XCB_MAP_NOTIFY && mapped < 0 &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect) {
                mapped = nowMs() - start;
            } else if (type == damageNotify) {
                // Anything drawn before the window was mapped is not its first frame.
                xcb_damage_subtract(c, watch->damage, XCB_NONE, XCB_NONE);
                xcb_flush(c);
                if (mapped >= 0) {
                    std::printf("%.1f %.1f %d\n", mapped, nowMs() - start, static_cast<int>(pid));
                    return 0;
                }
            }
        }
        if (xcb_connection_has_error(c) || waitpid(pid, nullptr, WNOHANG) == pid) break;
        poll(&fd, 1, 20);
    }
    std::printf("timeout %d\n", static_cast<int>(pid));
    return 1;
}
