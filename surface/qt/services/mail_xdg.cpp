#include "mail_xdg.h"

#include <QStandardPaths>
#include <QUrl>

#include "desktop_launch.h"

namespace surface::qt {

namespace {

// How long a sign-on waits for xdg-mime before it takes the answer of the
// query before: well under a clock tick, so no face stalls.
constexpr int QueryWaitMs = 40;

[[noreturn]] void fail()
{
    throw MailError{MailFailure};
}

QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

}  // namespace

XdgMail::XdgMail()
{
    // xdg-mime may take a second to answer: it is asked ahead, so that the
    // first sign-on finds an answer waiting.
    const QString xdgMime = tool("xdg-mime");
    if (tool("xdg-email").isEmpty() && !xdgMime.isEmpty()) mailtoQuery_.start(xdgMime);
}

bool XdgMail::findHandler(Handler& found)
{
    const QString xdgEmail = tool("xdg-email");
    if (!xdgEmail.isEmpty()) {
        found = {Route::XdgEmail, xdgEmail};
        return true;
    }
    const QString xdgMime = tool("xdg-mime");
    const QString xdgOpen = tool("xdg-open");
    if (xdgMime.isEmpty() || xdgOpen.isEmpty()) return false;
    mailtoQuery_.start(xdgMime);
    const QString desktopFile = mailtoQuery_.answer(QueryWaitMs).value_or(QString());
    // A registration whose desktop file is gone names a program that cannot be started.
    if (desktopFile.isEmpty() || QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile).isEmpty())
        return false;
    found = {Route::MailtoHandler, xdgOpen};
    return true;
}

long XdgMail::signOn(bool /*downloadMail*/, bool /*logonDialog*/)
{
    // Nothing to download and no log-on: the mail program keeps its own accounts.
    Handler handler;
    if (!findHandler(handler)) fail();
    sessions_[++lastSession_] = handler;
    return lastSession_;
}

void XdgMail::signOff(long session)
{
    if (sessions_.erase(session) == 0) fail();
}

const XdgMail::Handler& XdgMail::handlerOf(long session) const
{
    const auto it = sessions_.find(session);
    if (it == sessions_.end()) fail();
    return it->second;
}

void XdgMail::compose(long session)
{
    // The new message is made by the mail program when it is handed over.
    handlerOf(session);
}

void XdgMail::send(long session, const std::string& recipient, bool showDialog)
{
    // Only the user sends, from the mail program's own window.
    if (!showDialog) fail();
    const Launch launch = launchFor(session, QString::fromStdString(recipient));
    if (!startQuietly(launch.program, launch.arguments)) fail();
}

XdgMail::Launch XdgMail::launchFor(long session, const QString& address) const
{
    const Handler& handler = handlerOf(session);
    if (handler.route == Route::MailtoHandler) return {handler.program, {mailtoUri(address)}};
    // xdg-email reads an argument starting with "-" as an option: such an address goes as a mailto: link.
    if (address.isEmpty() || address.startsWith('-')) return {handler.program, {mailtoUri(address)}};
    return {handler.program, {address}};
}

QString XdgMail::mailtoUri(const QString& address)
{
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@"));
}

}  // namespace surface::qt
