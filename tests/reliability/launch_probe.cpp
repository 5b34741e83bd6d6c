// launch-probe: runs the program's mail and help services on their own so a
// test can watch, with strace, what they start and what they open.
//   launch-probe mail ADDRESS   sign on, compose and send to ADDRESS
//   launch-probe help           ask for the help document; prints its path
// Started under the name "xdg-email", it stands in for the desktop's mail
// tool instead: it writes each argument it got, one a line, to the file
// named by PROBE_RECORD, and exits.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "surface/qt/help_viewer.h"
#include "surface/qt/mail_xdg.h"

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

}  // namespace

int main(int argc, char* argv[])
{
    const char* slash = std::strrchr(argv[0], '/');
    if (std::strcmp(slash ? slash + 1 : argv[0], "xdg-email") == 0) return recordArguments(argc, argv);
    if (argc < 2) return 2;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (std::strcmp(argv[1], "mail") == 0 && argc == 3) {
        surface::qt::XdgMail mail;
        try {
            const long session = mail.signOn(false, true);
            mail.compose(session);
            mail.send(session, argv[2], true);
        } catch (const surface::MailError& e) {
            std::printf("mail error %d\n", e.number);
            return 3;
        }
        return 0;
    }
    if (std::strcmp(argv[1], "help") == 0) {
        surface::qt::HelpViewer viewer;
        viewer.showHelp("Clock.hlp", 3);
        std::printf("%s\n", viewer.shownPath().toLocal8Bit().constData());
        return 0;
    }
    return 2;
}
