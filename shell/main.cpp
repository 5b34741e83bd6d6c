// Marlix Clock: starts the Qt application, the program's services and the
// window runtime, and shows the Large clock.
#include <QApplication>

#include "shell/settings.h"
#include "shell/shell.h"
#include "surface/core/runtime.h"
#include "surface/qt/null_services.h"
#include "surface/qt/qt_locale.h"
#include "surface/qt/qt_message_box.h"
#include "surface/qt/qt_view.h"
#include "surface/qt/system_clock.h"
#include "surface/qt/timer_driver.h"

namespace {
// Ticks fall this long after each grid point, so a tick reads the new second.
constexpr std::int64_t TimerPhaseMs = 2;
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(shell::settings::ApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromUtf8(shell::settings::ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.MarlixClock"));
    // The program ends by its own rule, when no window is open after an event.
    QApplication::setQuitOnLastWindowClosed(false);

    surface::qt::SystemClock clock;
    surface::qt::QtMessageBox messages;
    surface::qt::NullHelp help;
    surface::qt::NullMail mail;
    surface::qt::QtLocale locale;
    surface::Platform platform{clock, messages, help, mail, locale};

    surface::Runtime runtime(platform, TimerPhaseMs);
    shell::Shell shell(runtime);
    surface::qt::QtView view(runtime);
    surface::qt::TimerDriver timers(runtime);

    shell.start();
    return QApplication::exec();
}
