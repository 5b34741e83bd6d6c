// map-wait COMMAND [ARGS...]: starts COMMAND and prints how many milliseconds
// passed until it mapped its first top-level window, then its process id, as
// "MS PID"; the command's own output goes to standard error. The command is
// left running for the caller to stop. Exits 1 and prints "timeout PID" when
// no window appears within 30 s. Meant for a bare X server with no window
// manager, where top-level windows are the root's children and nothing else
// maps windows meanwhile.
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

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
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map-wait: cannot open display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        // Our standard output is the caller's answer: the command writes elsewhere.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    constexpr double TimeoutMs = 30000;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (nowMs() - start < TimeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                std::printf("%.1f %d\n", nowMs() - start, static_cast<int>(pid));
                return 0;
            }
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;
        poll(&fd, 1, 20);
    }
    std::printf("timeout %d\n", static_cast<int>(pid));
    return 1;
}
