#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

namespace surface::qt {

// Watches the start of the application while it connects to the display. When
// no display can be opened, Qt would end the program with an abort, a page of
// its own and the libraries' messages and the advice to reinstall it; instead
// the program says in one line that no display could be opened, or that it
// has too many open files when the descriptor limit is what stopped it, and
// exits with status 1. What a start that succeeds writes to stderr passes on once it is done.
class DisplayCheck {
public:
    explicit DisplayCheck(std::string program);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The application has its display: pass on what was held and stop
    // watching messages. A crash for want of descriptors is still told in
    // its one line, as long as this lives: the toolkit starts threads of its
    // own after the first windows, and the event library ends the program
    // with a trap when a thread's wake-up pipe cannot be made.
    void done();

    // The one line said when no display could be opened.
    static std::string noDisplayMessage(const std::string& program);
    // The one line said instead when the start ran out of file descriptors.
    static std::string tooManyFilesMessage(const std::string& program);

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::string program_;
    QtMessageHandler previous_ = nullptr;
    int realStderr_ = -1;  // stderr itself, while the start writes to `held_`
    int held_ = -1;
    bool watching_ = false;  // for crashes
};

}  // namespace surface::qt
