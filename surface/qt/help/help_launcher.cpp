/*
 * Looks up the viewer program once, at construction, then starts it afresh for each help request
 * with two arguments: this process's id and the document name. The last started id is cleared
 * first, so it stays 0 when there is no viewer or the start fails.
 */
#include "help_launcher.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "surface/qt/build_settings.h"
#include "surface/qt/services/desktop_launch.h"

namespace surface::qt {

namespace {

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    // Folders can carry the execute permission too, so that test alone would accept one.
    return info.isFile() && info.isExecutable();
}

}  // namespace

HelpLauncher::HelpLauncher() : viewer_(installedViewer()) {}

HelpLauncher::HelpLauncher(QString viewer) : viewer_(std::move(viewer)) {}

QString HelpLauncher::installedViewer()
{
    const QString here = QCoreApplication::applicationDirPath();
    // Order matters: the first candidate wins when both are programs.
    for (const QString& candidate : {here + QLatin1Char('/') + QString::fromUtf8(build::ViewerFromProgram),
                                     here + QLatin1Char('/') + QString::fromUtf8(build::ViewerName)})
        if (isProgram(candidate)) return QFileInfo(candidate).absoluteFilePath();
    return {};
}

void HelpLauncher::showHelp(const std::string& file, int /*command*/)
{
    // Every request opens the document at its contents: the command is not passed on.
    lastStarted_ = 0;
    if (viewer_.isEmpty()) return;
    qint64 pid = 0;
    if (startQuietly(viewer_, {QString::number(::getpid()), QString::fromStdString(file)}, &pid)) lastStarted_ = pid;
}

}  // namespace surface::qt
