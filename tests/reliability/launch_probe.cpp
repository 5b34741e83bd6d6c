// launch-probe: runs the program's mail and help services on their own so a
// test can watch, with strace, what they start and what they open, and how
// long they hold up the event loop and how much memory they take.
//   launch-probe mail ADDRESS          sign on, compose and send to ADDRESS
//   launch-probe help                  ask for the help document; prints its path
//   launch-probe help-in FOLDER HREF.. show the help document of FOLDER, click
//                                      each link in turn; prints what is shown
// The services run from the event loop, PROBE_DELAY_MS (default 0) after it
// starts; the loop goes on PROBE_SETTLE_MS (default 0) after them. At the end
// the probe prints the longest gap between the 10 ms ticks of a timer, from
// the moment the services start, and its
// peak resident memory:
//   longest-gap-ms N
//   peak-kib N
// Started under the name "xdg-email", it stands in for the desktop's mail
// tool instead: it writes each argument it got, one a line, to the file
// named by PROBE_RECORD, and exits.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "support/anchor_click.h"
#include "surface/qt/help/help_viewer.h"
#include "surface/qt/services/mail_xdg.h"

namespace {

int recordArguments(int argc, char* argv[])
{
    const char* path = std::getenv("PROBE_RECORD");
    if (!path) return 1;
    std::ofstream out(std::string(path) + ".part");
    for (int i = 1; i < argc; ++i) out << argv[i] << "\n";
    out.close();
    std::rename((std::string(path) + ".part").c_str(), path);  // whole or not at all
    return 0;
}

int envMs(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : 0;
}

long peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The longest time between two ticks of a 10 ms timer.
class LoopWatch {
public:
    LoopWatch()
    {
        since_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { longest_ = std::max(longest_, since_.restart()); });
        timer_.start(10);
    }
    // Measures from now: the program's own start-up is no part of it.
    void restart()
    {
        longest_ = 0;
        since_.restart();
    }
    qint64 longestMs() const { return std::max(longest_, since_.elapsed()); }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

int mail(const char* address)
{
    surface::qt::XdgMail mail;
    try {
        const long session = mail.signOn(false, true);
        mail.compose(session);
        mail.send(session, address, true);
    } catch (const surface::MailError& e) {
        std::printf("mail error %d\n", e.number);
        return 3;
    }
    return 0;
}

// Shows the help document of `folder`, then clicks each link, letting the
// window draw between clicks.
void helpIn(surface::qt::HelpViewer& viewer, QStringList hrefs, std::function<void()> done)
{
    if (hrefs.isEmpty()) {
        QTextBrowser* browser = viewer.window();
        std::printf("source %s\nbackward %d\ntext %s\n", browser->source().toString().toLocal8Bit().constData(),
                    browser->backwardHistoryCount(),
                    browser->toPlainText().section('\n', 0, 0).left(80).toLocal8Bit().constData());
        done();
        return;
    }
    const QString href = hrefs.takeFirst();
    if (!test_support::clickLink(*viewer.window(), href)) std::printf("no link %s\n", href.toLocal8Bit().constData());
    QTimer::singleShot(50, [&viewer, hrefs, done] { helpIn(viewer, hrefs, done); });
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* slash = std::strrchr(argv[0], '/');
    if (std::strcmp(slash ? slash + 1 : argv[0], "xdg-email") == 0) return recordArguments(argc, argv);
    if (argc < 2) return 2;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const std::string mode = argv[1];
    if (!(mode == "mail" && argc == 3) && mode != "help" && !(mode == "help-in" && argc >= 3)) return 2;

    LoopWatch watch;
    int result = 0;
    const auto finish = [] { QTimer::singleShot(envMs("PROBE_SETTLE_MS"), [] { QApplication::exit(); }); };
    std::unique_ptr<surface::qt::HelpViewer> viewer;
    QTimer::singleShot(envMs("PROBE_DELAY_MS"), [&] {
        watch.restart();
        if (mode == "mail") {
            result = mail(argv[2]);
            finish();
        } else if (mode == "help") {
            viewer = std::make_unique<surface::qt::HelpViewer>();
            viewer->showHelp("Clock.hlp", 3);
            std::printf("%s\n", viewer->shownPath().toLocal8Bit().constData());
            finish();
        } else {
            viewer = std::make_unique<surface::qt::HelpViewer>(QStringList{QString::fromLocal8Bit(argv[2])});
            viewer->showHelp("Clock.hlp", 3);
            QStringList hrefs;
            for (int i = 3; i < argc; ++i) hrefs << QString::fromLocal8Bit(argv[i]);
            QTimer::singleShot(50, [&viewer, hrefs, finish] { helpIn(*viewer, hrefs, finish); });
        }
    });
    QApplication::exec();
    std::printf("longest-gap-ms %lld\npeak-kib %ld\n", static_cast<long long>(watch.longestMs()), peakKib());
    return result;
}
