/*
 * Starts other programs detached from this one; openWithDesktop looks up the opener and hands it
 * the link through startQuietly.
 */
#include "desktop_launch.h"

#include <QProcess>
#include <QStandardPaths>

namespace surface::qt {

bool startQuietly(const QString& program, const QStringList& arguments, qint64* pid)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The started program outlives the local QProcess, which only carries its settings.
    return process.startDetached(pid);
}

bool openWithDesktop(const QUrl& link)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !opener.isEmpty() && startQuietly(opener, {link.toString(QUrl::FullyEncoded)});
}

}  // namespace surface::qt
