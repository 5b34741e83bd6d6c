// marlix-clock-help CLOCK_PID DOCUMENT: the help viewer, a program of its own
// so that nothing a help document does to it can stop the clock. Started by
// the clock (see HelpLauncher), it shows DOCUMENT, a bare name looked up in
// the program's data folders, in the help window; a viewer already serving
// that clock is asked to show it instead. It ends when its window closes or
// the clock ends.
#include <errno.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTextBrowser>
#include <cstdlib>

#include "surface/qt/build_settings.h"
#include "surface/qt/help/help_instance.h"
#include "surface/qt/help/help_viewer.h"
#include "surface/qt/help/viewer_limits.h"

namespace {

// A descriptor that becomes readable when the clock ends, or -1 when the
// clock is gone already or cannot be watched.
int watchClock(pid_t clock)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, clock, 0));
}

// The help command the viewer runs: the document at its contents.
constexpr int HelpContents = 3;

}  // namespace

int main(int argc, char* argv[])
{
    // Before anything is read: the limits hold for every document.
    surface::qt::ViewerLimits::apply();
    ::signal(SIGPIPE, SIG_IGN);
    if (argc != 3) return 2;
    const pid_t clock = static_cast<pid_t>(std::atol(argv[1]));
    if (clock <= 0) return 2;
    const QString document = QString::fromLocal8Bit(argv[2]);

    surface::qt::HelpInstance instance(clock);
    if (instance.handedOver(document)) return 0;
    const int clockEnds = watchClock(clock);
    if (clockEnds < 0 && errno == ESRCH) return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(surface::qt::build::ApplicationTitle));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(surface::qt::build::DesktopId));
    surface::qt::HelpViewer viewer;
    viewer.showHelp(document.toStdString(), HelpContents);
    // Here the window is the whole program: closing it ends the viewer.
    viewer.window()->setAttribute(Qt::WA_QuitOnClose, true);
    instance.serve([&viewer](const QString& file) { viewer.showHelp(file.toStdString(), HelpContents); });
    if (clockEnds >= 0) {
        auto* clockWatch = new QSocketNotifier(clockEnds, QSocketNotifier::Read, &app);
        QObject::connect(clockWatch, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    }
    return QApplication::exec();
}
