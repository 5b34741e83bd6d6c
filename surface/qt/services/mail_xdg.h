#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "mailto_query.h"
#include "surface/core/services.h"

namespace surface::qt {

// The desktop's own mail program, reached through the freedesktop tools:
// `xdg-email` where it is installed, otherwise the program registered for
// mailto: links, started by `xdg-open`. Signing on finds one of them; sending
// opens the mail program's compose window on a new message, which the user
// completes and sends there. No call waits on a desktop tool for more than
// a few tens of milliseconds, and the tools' output never reaches this
// program's own. Programs are started with an argument list,
// never through a shell, so no address can change what runs.
class XdgMail : public surface::MailService {
public:
    XdgMail();

    long signOn(bool downloadMail, bool logonDialog) override;
    void signOff(long session) override;
    void compose(long session) override;
    void send(long session, const std::string& recipient, bool showDialog) override;

    // What a message to `address` starts, once signed on with `session`.
    struct Launch {
        QString program;
        QStringList arguments;
    };
    Launch launchFor(long session, const QString& address) const;

    // "mailto:" and the address, percent-encoded but for its "@".
    static QString mailtoUri(const QString& address);

private:
    enum class Route { XdgEmail, MailtoHandler };
    struct Handler {
        Route route;
        QString program;  // absolute path of the tool to start
    };
    bool findHandler(Handler& found);
    const Handler& handlerOf(long session) const;

    std::map<long, Handler> sessions_;
    long lastSession_ = 0;
    MailtoQuery mailtoQuery_;
};

}  // namespace surface::qt
