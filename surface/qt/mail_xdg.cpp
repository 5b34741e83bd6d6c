#include "mail_xdg.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace surface::qt {

namespace {

// How long the desktop may take to name its mail program.
constexpr int QueryTimeoutMs = 5000;

[[noreturn]] void fail()
{
    throw MailError{MailFailure};
}

// The desktop file registered for mailto: links, or empty.
QString registeredMailtoHandler(const QString& xdgMime)
{
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(xdgMime,
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
    if (!query.waitForFinished(QueryTimeoutMs)) {
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
    const QString name = QString::fromLocal8Bit(query.readAllStandardOutput()).section('\n', 0, 0).trimmed();
    // A desktop file is named, not a path.
    if (!name.endsWith(QStringLiteral(".desktop")) || name.contains('/')) return {};
    return name;
}

}  // namespace

bool XdgMail::findHandler(Handler& found)
{
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (!xdgEmail.isEmpty()) {
        found = {Route::XdgEmail, xdgEmail};
        return true;
    }
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgMime.isEmpty() || xdgOpen.isEmpty()) return false;
    const QString desktopFile = registeredMailtoHandler(xdgMime);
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
    if (!QProcess::startDetached(launch.program, launch.arguments)) fail();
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
