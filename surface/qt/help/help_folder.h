#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace surface::qt {

// The folder a help document lives in, and the only files the help viewer
// reads: small regular files beneath it, reached without any symbolic link.
// Each file is opened relative to the folder by the kernel's rule (openat2
// with RESOLVE_BENEATH and no links), so a path that leaves the folder, by
// "..", by a link, or by a folder swapped for a link while it is opened, is
// refused in the open itself. Devices, pipes and folders are never read, so
// a planted document cannot make the viewer read without end or wait on a
// pipe. A kernel without openat2 reads nothing.
class HelpFolder {
public:
    HelpFolder() = default;
    explicit HelpFolder(const QString& folder);

    // The largest file read, in bytes.
    static constexpr qint64 MaxFileBytes = 2 * 1024 * 1024;

    // The folder's absolute path as given, cleaned, or empty when it is not
    // an absolute path of a folder that opens.
    const QString& path() const { return root_; }
    // The path of `file` relative to the folder, or empty when `file` is not
    // an absolute path beneath it.
    QString relative(const QString& file) const;
    // Whether `file` may be read, without reading it.
    bool holds(const QString& file) const;
    // The content of `file` when it may be read.
    std::optional<QByteArray> read(const QString& file) const;

private:
    struct Descriptor;
    // An open descriptor of `file` when it is a small regular file beneath
    // the folder, else -1; `size` gets its size.
    int openFile(const QString& file, qint64* size) const;

    QString root_;
    std::shared_ptr<const Descriptor> folder_;
};

}  // namespace surface::qt
