// Marlix Clock: starts the Qt application, the program's services and the
// window runtime, and shows the Large clock.
#include <signal.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/switch_table.h"
#include "shell/window_names.h"
#include "surface/core/runtime.h"
#include "surface/qt/application_style.h"
#include "surface/qt/caret_blink_timeout.h"
#include "surface/qt/display_check.h"
#include "surface/qt/display_transfer.h"
#include "surface/qt/help_launcher.h"
#include "surface/qt/mail_xdg.h"
#include "surface/qt/qt_locale.h"
#include "surface/qt/qt_message_box.h"
#include "surface/qt/qt_view.h"
#include "surface/qt/startup_preload.h"
#include "surface/qt/system_clock.h"
#include "surface/qt/timer_driver.h"

namespace {
// MARLIX_START_FACE=<window name> (frmClockMed, frmParameter, frmColor, ...)
// opens that face at start, through the Large clock's own menu switch, as if
// the user had picked it. For benchmarks and demonstrations; unset, the
// program starts on the Large clock alone.
void openStartFace(shell::Shell& shell)
{
    const char* face = std::getenv("MARLIX_START_FACE");
    if (!face || !*face) return;
    for (const shell::SwitchEntry& entry : shell::switchTable()) {
        if (entry.form != shell::names::ClockLarge || entry.target != face) continue;
        shell.runtime().dispatch([&shell, &entry] { shell.runSwitch(entry.form, entry.entry); });
        return;
    }
}

// A write to a pipe whose reader has gone (standard error piped to a program
// that ended) fails instead of ending the program. A handler, not SIG_IGN:
// programs started from here begin with the default again.
void onBrokenPipe(int) {}
}  // namespace

int main(int argc, char* argv[])
{
    signal(SIGPIPE, onBrokenPipe);
    surface::qt::DisplayCheck displayCheck{std::filesystem::path(argv[0]).filename().string()};
    surface::qt::chooseDisplayTransfer();
    surface::qt::StartupPreload preload;
    QApplication app(argc, argv);
    displayCheck.done();
    surface::qt::widenDisplaySendBuffer();
    surface::qt::useApplicationStyle();
    QApplication::setApplicationName(QString::fromUtf8(shell::settings::ApplicationTitle));
    // No display name: the platform would append it to every window title, and
    // the captions are the titles.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(shell::settings::DesktopId));
    // The program ends by its own rule, when no window is open after an event.
    QApplication::setQuitOnLastWindowClosed(false);
    surface::qt::CaretBlinkTimeout caretBlink;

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

    shell.start();
    openStartFace(shell);
    return QApplication::exec();
}
