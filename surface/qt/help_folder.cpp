#include "help_folder.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace surface::qt {

HelpFolder::HelpFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (QDir::isAbsolutePath(folder) && info.isDir()) root_ = info.canonicalFilePath();
}

QString HelpFolder::admit(const QString& file) const
{
    // A relative name would be read from wherever the program was started.
    if (root_.isEmpty() || !QDir::isAbsolutePath(file)) return {};
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (!canonical.startsWith(root_ + '/')) return {};
    // The canonical path holds no link: this looks at the file itself.
    const QFileInfo target(canonical);
    if (!target.isFile() || target.size() > MaxFileBytes) return {};
    return canonical;
}

std::optional<QByteArray> HelpFolder::read(const QString& file) const
{
    const QString canonical = admit(file);
    if (canonical.isEmpty()) return std::nullopt;
    // The file may have been swapped since it was looked at: a pipe must not
    // block the open, a link must not be followed, and what was opened is
    // looked at again.
    const int fd =
        ::open(QFile::encodeName(canonical).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> content;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= MaxFileBytes) {
        // One byte more than the size tells a file that grew while it was read.
        QByteArray data(status.st_size + 1, Qt::Uninitialized);
        qint64 got = 0;
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += n;
        }
        if (got <= status.st_size) {
            data.truncate(got);
            content = std::move(data);
        }
    }
    ::close(fd);
    return content;
}

}  // namespace surface::qt
