#include "clock_program.h"

#include <signal.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "shell/settings.h"
#include "shell/shell.h"
#include "surface/core/runtime.h"
#include "surface/qt/help/help_launcher.h"
#include "surface/qt/process/caret_blink_timeout.h"
#include "surface/qt/process/display_check.h"
#include "surface/qt/process/display_transfer.h"
#include "surface/qt/process/timer_driver.h"
#include "surface/qt/services/mail_xdg.h"
#include "surface/qt/services/qt_locale.h"
#include "surface/qt/services/qt_message_box.h"
#include "surface/qt/services/system_clock.h"
#include "surface/qt/view/application_style.h"
#include "surface/qt/view/qt_view.h"

namespace app {

namespace {
// A write to a pipe whose reader has gone (standard error piped to a program
// that ended) fails instead of ending the program. A handler, not SIG_IGN:
// programs started from here begin with the default again.
void onBrokenPipe(int) {}
}  // namespace

// The start runs in five steps, each needing the one before; the order
// within the first two is the toolkit's, and is said where it matters.
int runClock(int argc, char* argv[], const std::function<void(shell::Shell&)>& started)
{
    // 1. The process, before the toolkit: a closed pipe for output must not
    // end it, and what the display connection reads as it opens (how a start
    // without a display is told, how pictures are sent) is set before it does.
    signal(SIGPIPE, onBrokenPipe);
    surface::qt::DisplayCheck displayCheck{std::filesystem::path(argv[0]).filename().string()};
    surface::qt::chooseDisplayTransfer();

    // 2. The application, connected to its display, and that connection's
    // send buffer wide enough for a large repaint.
    QApplication app(argc, argv);
    displayCheck.done();
    surface::qt::widenDisplaySendBuffer();

    // 3. What every window takes as it is made, so before the first one: the
    // style, the names the desktop knows the program by, the rule that the
    // program ends by its own close rules, the resting caret.
    surface::qt::useApplicationStyle();
    QApplication::setApplicationName(QString::fromUtf8(shell::settings::ApplicationTitle));
    // No display name: the platform would append it to every window title, and
    // the captions are the titles.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(shell::settings::DesktopId));
    // The program ends by its own rule, when no window is open after an event.
    QApplication::setQuitOnLastWindowClosed(false);
    surface::qt::CaretBlinkTimeout caretBlink;

    // 4. The services the faces reach, the window runtime over them, the
    // shell's windows in it, the view that shows them and the driver that
    // runs their timers.
    surface::qt::SystemClock clock;
    surface::qt::QtMessageBox messages;
    surface::qt::HelpLauncher help;
    surface::qt::XdgMail mail;
    surface::qt::QtLocale locale;
    surface::Platform platform{clock, messages, help, mail, locale};
    surface::Runtime runtime(platform);
    shell::Shell shell(runtime);
    surface::qt::QtView view(runtime);
    surface::qt::TimerDriver timers(runtime);

    // 5. The Large clock, then the event loop.
    shell.start();
    if (started) started(shell);
    return QApplication::exec();
}

}  // namespace app
