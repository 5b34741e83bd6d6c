#include "help_folder.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace surface::qt {

struct HelpFolder::Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { ::close(fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    const int fd;
};

namespace {

// Beneath the folder, through no link of any kind: a name that resolves
// elsewhere, at any moment of the walk, fails the open.
constexpr __u64 Beneath = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;

int openBeneath(int folder, const QByteArray& relative)
{
    open_how how{};
    // A pipe must not block the open, and no terminal is taken on.
    how.flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    how.resolve = Beneath;
    for (;;) {
        const long fd = ::syscall(SYS_openat2, folder, relative.constData(), &how, sizeof how);
        if (fd >= 0) return static_cast<int>(fd);
        // ENOSYS: a kernel without openat2, which reads nothing rather than
        // fall back on a check that can be raced.
        if (errno != EINTR) return -1;
    }
}

}  // namespace

HelpFolder::HelpFolder(const QString& folder)
{
    if (!QDir::isAbsolutePath(folder)) return;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    folder_ = std::make_shared<const Descriptor>(fd);
    root_ = QDir::cleanPath(folder);
}

QString HelpFolder::relative(const QString& file) const
{
    // A relative name would be read from wherever the program was started.
    if (root_.isEmpty() || !QDir::isAbsolutePath(file)) return {};
    const QString clean = QDir::cleanPath(file);
    const QString prefix = root_.endsWith('/') ? root_ : root_ + '/';
    if (!clean.startsWith(prefix) || clean.size() == prefix.size()) return {};
    return clean.mid(prefix.size());
}

int HelpFolder::openFile(const QString& file, qint64* size) const
{
    const QString name = relative(file);
    if (name.isEmpty()) return -1;
    const int fd = openBeneath(folder_->fd, QFile::encodeName(name));
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= MaxFileBytes) {
        if (size) *size = status.st_size;
        return fd;
    }
    ::close(fd);
    return -1;
}

bool HelpFolder::holds(const QString& file) const
{
    const int fd = openFile(file, nullptr);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::optional<QByteArray> HelpFolder::read(const QString& file) const
{
    qint64 size = 0;
    const int fd = openFile(file, &size);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> content;
    // One byte more than the size tells a file that grew while it was read.
    QByteArray data(size + 1, Qt::Uninitialized);
    qint64 got = 0;
    bool failed = false;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        failed = n < 0;
        if (n <= 0) break;
        got += n;
    }
    if (!failed && got <= size) {
        data.truncate(got);
        content = std::move(data);
    }
    ::close(fd);
    return content;
}

}  // namespace surface::qt
