#include "display_check.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace surface::qt {

namespace {
DisplayCheck* active = nullptr;
int activeStderr = -1;
int activeHeld = -1;
std::string activeLine;
std::string activeDescriptorLine;

// Signals that end a start that crashes: what was held is shown before the
// program ends as it would have. SIGTRAP is the event library's abort.
constexpr int CrashSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

// A start that fails with fewer descriptors than this left to open failed
// for want of them: the display connection and the event loop's wake-ups
// alone take several. Safe in a signal handler: only system calls.
constexpr int DescriptorsToSpare = 8;

bool descriptorsExhausted()
{
    int opened[DescriptorsToSpare];
    int count = 0;
    while (count < DescriptorsToSpare && (opened[count] = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0) ++count;
    const bool exhausted = count < DescriptorsToSpare && (errno == EMFILE || errno == ENFILE);
    for (int i = 0; i < count; ++i) ::close(opened[i]);
    return exhausted;
}
struct sigaction previousActions[std::size(CrashSignals)];

// What a start may write before it is known to succeed or fail: the rest is dropped.
constexpr std::size_t HeldLimit = 64 * 1024;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0) return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Puts stderr back and passes on what the start wrote, up to the limit.
// Safe in a signal handler: only system calls.
void releaseHeld(int realStderr, int held)
{
    if (realStderr < 0) return;
    dup2(realStderr, STDERR_FILENO);
    char buffer[4096];
    std::size_t passed = 0;
    lseek(held, 0, SEEK_SET);
    for (ssize_t n; passed < HeldLimit && (n = ::read(held, buffer, sizeof buffer)) > 0;) {
        writeAll(STDERR_FILENO, buffer, static_cast<std::size_t>(n));
        passed += static_cast<std::size_t>(n);
    }
}

void onCrash(int signal)
{
    if (descriptorsExhausted()) {
        writeAll(activeStderr, activeDescriptorLine.data(), activeDescriptorLine.size());
        _exit(1);
    }
    if (activeHeld >= 0) releaseHeld(activeStderr, activeHeld);
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void watchCrashes(bool on)
{
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i) {
        if (on) {
            struct sigaction action {};
            action.sa_handler = onCrash;
            sigemptyset(&action.sa_mask);
            sigaction(CrashSignals[i], &action, &previousActions[i]);
        } else {
            sigaction(CrashSignals[i], &previousActions[i], nullptr);
        }
    }
}
}  // namespace

DisplayCheck::DisplayCheck(std::string program) : program_(std::move(program))
{
    // Hold what Qt and the display libraries write to stderr: most of it only
    // explains a failure that the one line says better.
    std::fflush(stderr);
    held_ = memfd_create("marlix-start", MFD_CLOEXEC);
    realStderr_ = held_ < 0 ? -1 : dup(STDERR_FILENO);
    if (realStderr_ >= 0 && dup2(held_, STDERR_FILENO) < 0) {
        close(realStderr_);
        realStderr_ = -1;
    }
    active = this;
    activeStderr = realStderr_ >= 0 ? realStderr_ : STDERR_FILENO;
    activeHeld = held_;
    watchCrashes(true);
    watching_ = true;
    activeLine = noDisplayMessage(program_) + "\n";
    activeDescriptorLine = tooManyFilesMessage(program_) + "\n";
    previous_ = qInstallMessageHandler(&DisplayCheck::handle);
}

DisplayCheck::~DisplayCheck()
{
    done();
    if (watching_) watchCrashes(false);
}

void DisplayCheck::done()
{
    if (active != this) return;
    qInstallMessageHandler(previous_);
    active = nullptr;
    std::fflush(stderr);
    if (realStderr_ >= 0) {
        releaseHeld(realStderr_, held_);
        close(realStderr_);
        realStderr_ = -1;
    }
    activeStderr = STDERR_FILENO;
    activeHeld = -1;
    if (held_ >= 0) close(held_);
    held_ = -1;
}

std::string DisplayCheck::noDisplayMessage(const std::string& program)
{
    const std::string x11 = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    std::string where = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (!x11.empty() || !wayland.empty()) {
        where = "tried";
        if (!x11.empty()) where += " DISPLAY=" + x11;
        if (!wayland.empty()) where += " WAYLAND_DISPLAY=" + wayland;
    }
    return program + ": no display could be opened (" + where + ")";
}

std::string DisplayCheck::tooManyFilesMessage(const std::string& program)
{
    rlimit limit{};
    std::string which;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        which = " (the limit is " + std::to_string(limit.rlim_cur) + ")";
    return program + ": too many open files" + which;
}

void DisplayCheck::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The only fatal message of a start is the failure to open the
        // display, which the descriptor limit can be the cause of.
        const std::string& line = descriptorsExhausted() ? activeDescriptorLine : activeLine;
        writeAll(activeStderr, line.data(), line.size());
        std::_Exit(1);
    }
    const QtMessageHandler previous = active ? active->previous_ : nullptr;
    if (previous) {
        previous(type, context, message);
    } else {
        const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    }
}

}  // namespace surface::qt
