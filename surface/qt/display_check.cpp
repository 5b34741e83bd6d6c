/*
 * Diverts standard error into an in-memory file while a Qt program starts, so that a failed start
 * prints one plain line instead of library chatter. The constructor swaps the descriptor and
 * installs the message handler; a fatal message prints the prepared line and ends the process.
 * Otherwise done() restores both and replays what was held. The static handler reaches the current
 * check through the file-level variables.
 */
#include "display_check.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace surface::qt {

namespace {
DisplayCheck* active = nullptr;
int activeStderr = -1;
std::string activeLine;

// What a start may write before it is known to succeed or fail: the rest is dropped.
constexpr std::size_t HeldLimit = 64 * 1024;

// An unset variable and an empty one both come back as "", so callers test only for emptiness.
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
}  // namespace

DisplayCheck::DisplayCheck(std::string program) : program_(std::move(program))
{
    // Hold what Qt and the display libraries write to stderr: most of it only
    // explains a failure that the one line says better.
    std::fflush(stderr);
    held_ = memfd_create("marlix-start", MFD_CLOEXEC);
    // Without a held file or a saved descriptor, realStderr_ stays -1 and messages go straight to
    // stderr.
    realStderr_ = held_ < 0 ? -1 : dup(STDERR_FILENO);
    if (realStderr_ >= 0 && dup2(held_, STDERR_FILENO) < 0) {
        close(realStderr_);
        realStderr_ = -1;
    }
    active = this;
    activeStderr = realStderr_ >= 0 ? realStderr_ : STDERR_FILENO;
    activeLine = noDisplayMessage(program_) + "\n";
    previous_ = qInstallMessageHandler(&DisplayCheck::handle);
}

DisplayCheck::~DisplayCheck()
{
    done();
}

void DisplayCheck::done()
{
    // A second call, such as the destructor's after an explicit done(), stops here.
    if (active != this) return;
    qInstallMessageHandler(previous_);
    active = nullptr;
    std::fflush(stderr);
    if (realStderr_ >= 0) {
        dup2(realStderr_, STDERR_FILENO);
        close(realStderr_);
        realStderr_ = -1;
        char buffer[4096];
        std::size_t passed = 0;
        // Descriptor 2 shared this file's offset, so it stands at the end of what was written.
        lseek(held_, 0, SEEK_SET);
        // The limit is tested before each read: full 4096-byte reads stop after 16, at 65536
        // bytes.
        for (ssize_t n; passed < HeldLimit && (n = ::read(held_, buffer, sizeof buffer)) > 0;) {
            writeAll(STDERR_FILENO, buffer, static_cast<std::size_t>(n));
            passed += static_cast<std::size_t>(n);
        }
    }
    if (held_ >= 0) close(held_);
    held_ = -1;
}

std::string DisplayCheck::noDisplayMessage(const std::string& program)
{
    const std::string x11 = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    std::string where = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    // With only DISPLAY=:1 set, the brackets hold "tried DISPLAY=:1".
    if (!x11.empty() || !wayland.empty()) {
        where = "tried";
        if (!x11.empty()) where += " DISPLAY=" + x11;
        if (!wayland.empty()) where += " WAYLAND_DISPLAY=" + wayland;
    }
    return program + ": no display could be opened (" + where + ")";
}

void DisplayCheck::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The only fatal message of a start is the failure to open the display.
        writeAll(activeStderr, activeLine.data(), activeLine.size());
        // Skips destructors, so done() never replays the held text.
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
