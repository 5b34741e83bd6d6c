#include "help_instance.h"

#include <errno.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace surface::qt {

namespace {

// The address of `name` in the abstract namespace: a leading NUL, no file.
socklen_t abstractAddress(const QByteArray& name, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::size_t length = std::min<std::size_t>(name.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.constData(), length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

bool peerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// Hands `request` to the viewer holding the name; false when none of this user took it.
bool handTo(const sockaddr_un& address, socklen_t length, const QByteArray& request)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    bool handed = false;
    // A holder too busy to take the connection at once counts as none.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && peerIsThisUser(fd))
        handed = ::send(fd, request.constData(), request.size(), MSG_NOSIGNAL) == request.size();
    ::close(fd);
    return handed;
}

}  // namespace

HelpInstance::HelpInstance(pid_t clock) : name_("marlix-clock-help." + QByteArray::number(clock)) {}

HelpInstance::~HelpInstance()
{
    if (listening_ >= 0) ::close(listening_);
}

bool HelpInstance::handedOver(const QString& file)
{
    const QByteArray request = file.toUtf8() + '\n';
    if (request.size() > MaxRequestBytes) return false;
    sockaddr_un address{};
    const socklen_t length = abstractAddress(name_, address);
    // Twice: a holder may end between our failing to take the name and handing it the request.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return false;
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && ::listen(fd, 8) == 0) {
            listening_ = fd;
            return false;
        }
        const bool taken = errno == EADDRINUSE;
        ::close(fd);
        if (!taken) return false;
        if (handTo(address, length, request)) return true;
    }
    // Held by a socket of another user, or a holder that does not answer:
    // this viewer shows the document alone.
    return false;
}

void HelpInstance::serve(std::function<void(const QString&)> request)
{
    if (listening_ < 0) return;
    request_ = std::move(request);
    auto* notifier = new QSocketNotifier(listening_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { accept(); });
}

void HelpInstance::accept()
{
    const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    if (!peerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    // The request is read as it comes, never waited for.
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    auto received = std::make_shared<QByteArray>();
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier, fd, received] {
        char buffer[MaxRequestBytes];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (n > 0) received->append(buffer, n);
        const qsizetype end = received->indexOf('\n');
        if (n > 0 && end < 0 && received->size() < MaxRequestBytes) return;
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(fd);
        if (end >= 0 && request_) request_(QString::fromUtf8(received->left(end)));
    });
}

}  // namespace surface::qt
