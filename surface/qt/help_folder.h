#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace surface::qt {

// The folder a help document lives in, and the only files the help viewer
// reads: regular files inside it, after every symbolic link is resolved, and
// small. Devices, pipes, folders and anything that leaves the folder are
// never opened, so a planted document cannot make the viewer read without
// end, wait on a pipe or show a file from elsewhere.
class HelpFolder {
public:
    HelpFolder() = default;
    explicit HelpFolder(const QString& folder);

    // The largest file read, in bytes.
    static constexpr qint64 MaxFileBytes = 2 * 1024 * 1024;

    // The folder's canonical path, or empty when it does not exist.
    const QString& path() const { return root_; }
    // The canonical path of `file` when it may be read, else empty.
    QString admit(const QString& file) const;
    // The content of `file` when it may be read.
    std::optional<QByteArray> read(const QString& file) const;

private:
    QString root_;
};

}  // namespace surface::qt
