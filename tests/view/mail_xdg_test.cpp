// The Linux mail system against stand-in xdg tools on a private PATH.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <string>
#include <vector>

#include "surface/qt/services/mail_xdg.h"

namespace {

using surface::qt::XdgMail;

enum Tool : unsigned { XdgEmail = 1, XdgMime = 2, XdgOpen = 4, DesktopFile = 8, MimeSaysNothing = 16 };

// A folder of stand-in tools as the only PATH, and XDG data folders of its
// own. Each tool writes its arguments, one per line, to TOOL.args.
class XdgMailTest : public ::testing::Test {
protected:
    XdgMailTest()
    {
        saved_ = {{"PATH", qgetenv("PATH")},
                  {"XDG_DATA_HOME", qgetenv("XDG_DATA_HOME")},
                  {"XDG_DATA_DIRS", qgetenv("XDG_DATA_DIRS")}};
        bin_ = dir_.filePath("bin");
        QDir().mkpath(bin_);
        QDir().mkpath(dir_.filePath("data/applications"));
        qputenv("PATH", bin_.toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dir_.filePath("no-system-data").toLocal8Bit());
    }
    ~XdgMailTest() override
    {
        for (const auto& [name, value] : saved_) qputenv(name, value);
    }

    void install(unsigned tools)
    {
        for (const char* name : {"xdg-email", "xdg-open", "xdg-mime"}) {
            QFile::remove(path(QString(name) + ".args"));
            QFile::remove(path(QString(name) + ".done"));
        }
        if (tools & XdgEmail) writeTool("xdg-email", "");
        if (tools & XdgOpen) writeTool("xdg-open", "");
        if (tools & XdgMime) writeTool("xdg-mime", (tools & MimeSaysNothing) ? "" : "echo mailer.desktop\n");
        if (tools & DesktopFile) {
            QFile desktop(dir_.filePath("data/applications/mailer.desktop"));
            ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
            desktop.write("[Desktop Entry]\nType=Application\nName=Mailer\nExec=mailer %u\n");
        }
    }

    void writeTool(const QString& name, const QByteArray& output)
    {
        const QString args = dir_.filePath(name + ".args");
        const QString done = dir_.filePath(name + ".done");
        QFile tool(QDir(bin_).filePath(name));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + args.toLocal8Bit() + "'\n" +
                   output + ": > '" + done.toLocal8Bit() + "'\n");
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The arguments a tool was started with, once it has finished.
    QStringList argumentsOf(const QString& name)
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(dir_.filePath(name + ".done")) && waited.elapsed() < 5000) QThread::msleep(20);
        QFile args(dir_.filePath(name + ".args"));
        if (!args.open(QIODevice::ReadOnly)) return {"(not started)"};
        QStringList lines = QString::fromUtf8(args.readAll()).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Waits until the xdg-mime query that the mail system asks ahead has
    // answered, as it has long before anyone first opens the mail window; a
    // loaded machine may otherwise take longer than a sign-on waits for it.
    void awaitQueryAskedAhead(unsigned tools)
    {
        if ((tools & XdgMime) && !(tools & XdgEmail)) argumentsOf("xdg-mime");
    }

    QTemporaryDir dir_;
    QString bin_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

struct SignOnCase {
    const char* name;
    unsigned tools;
    bool signsOn;
};

TEST_F(XdgMailTest, SignOnNeedsAMailHandlerThatCanBeStarted)
{
    const std::vector<SignOnCase> cases = {
        {"no tools", 0, false},
        {"xdg-email", XdgEmail, true},
        {"registered mailto handler", XdgMime | XdgOpen | DesktopFile, true},
        {"registration without its desktop file", XdgMime | XdgOpen, false},
        {"no handler registered", XdgMime | XdgOpen | DesktopFile | MimeSaysNothing, false},
        {"handler but no xdg-open", XdgMime | DesktopFile, false},
    };
    for (const SignOnCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(bin_).removeRecursively();
        QDir().mkpath(bin_);
        QFile::remove(path("data/applications/mailer.desktop"));
        install(c.tools);

        XdgMail mail;
        awaitQueryAskedAhead(c.tools);
        if (c.signsOn) {
            EXPECT_NE(mail.signOn(false, true), 0);
        } else {
            try {
                mail.signOn(false, true);
                ADD_FAILURE() << "signed on without a mail handler";
            } catch (const surface::MailError& e) {
                EXPECT_NE(e.number, surface::MailLoginCancelled);
            }
        }
    }
    // The registration was asked for in the one way the tools know.
    EXPECT_EQ(argumentsOf("xdg-mime"), (QStringList{"query", "default", "x-scheme-handler/mailto"}));
}

struct SendCase {
    const char* name;
    unsigned tools;
    const char* tool;  // the one that gets the message
    std::string address;
    QStringList arguments;
};

TEST_F(XdgMailTest, SendHandsTheAddressOverAsOneLiteralArgument)
{
    const std::string hostile = "a@b.org; echo owned > '" + path("owned").toStdString() + "' $(echo x) `id` | & \" *";
    const std::vector<SendCase> cases = {
        {"xdg-email", XdgEmail, "xdg-email", "support@marlix-clock.example.org", {"support@marlix-clock.example.org"}},
        {"xdg-email, shell characters", XdgEmail, "xdg-email", hostile, {QString::fromStdString(hostile)}},
        {"xdg-email, option-like address",
         XdgEmail,
         "xdg-email",
         "--attach=/etc/passwd",
         {"mailto:--attach%3D%2Fetc%2Fpasswd"}},
        {"xdg-open",
         XdgMime | XdgOpen | DesktopFile,
         "xdg-open",
         "support@marlix-clock.example.org",
         {"mailto:support@marlix-clock.example.org"}},
        {"xdg-open, link characters",
         XdgMime | XdgOpen | DesktopFile,
         "xdg-open",
         "a@b.org?attach=x&cc=c@d.org",
         {"mailto:a@b.org%3Fattach%3Dx%26cc%3Dc@d.org"}},
    };
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(bin_).removeRecursively();
        QDir().mkpath(bin_);
        install(c.tools);

        XdgMail mail;
        awaitQueryAskedAhead(c.tools);
        const long session = mail.signOn(false, true);
        mail.compose(session);
        mail.send(session, c.address, true);

        EXPECT_EQ(argumentsOf(c.tool), c.arguments);
    }
    EXPECT_FALSE(QFileInfo::exists(path("owned")));  // no shell ever ran the address
}

TEST_F(XdgMailTest, CallsWithoutAnOpenSessionFail)
{
    install(XdgEmail);
    XdgMail mail;
    const long session = mail.signOn(false, true);
    mail.signOff(session);

    EXPECT_THROW(mail.compose(session), surface::MailError);
    EXPECT_THROW(mail.send(session, "a@b.org", true), surface::MailError);
    EXPECT_THROW(mail.compose(0), surface::MailError);
    EXPECT_THROW(mail.signOff(session), surface::MailError);
    EXPECT_FALSE(QFileInfo::exists(path("xdg-email.done")));  // nothing was started
}

// An xdg-mime that answers late or never holds up no call: sign-on gives up
// within a few tens of milliseconds, as it would had no handler been named,
// and a late answer still serves the next sign-on.
TEST_F(XdgMailTest, NoCallWaitsForASlowXdgMime)
{
    struct Row {
        const char* name;
        QByteArray script;
        bool laterSignOnSucceeds;
    };
    // Within a tick, which a loaded or sanitized machine meets; the fault
    // held the event loop for 5 s.
    constexpr qint64 HeldAtMostMs = 1000;
    const Row rows[] = {
        {"answers after 0.3 s", "/bin/sleep 0.3\necho mailer.desktop\n", true},
        {"answers after 5 s", "/bin/sleep 5\necho mailer.desktop\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(bin_).removeRecursively();
        QDir().mkpath(bin_);
        install(XdgOpen | DesktopFile);
        writeTool("xdg-mime", row.script);

        XdgMail mail;
        QElapsedTimer held;
        held.start();
        EXPECT_THROW(mail.signOn(false, true), surface::MailError);
        EXPECT_THROW(mail.compose(1), surface::MailError);
        EXPECT_THROW(mail.send(1, "a@b.org", true), surface::MailError);
        EXPECT_LT(held.elapsed(), HeldAtMostMs);

        QElapsedTimer waited;
        waited.start();
        // Long enough for the 0.3-s answer on a loaded machine, well short of the 5-s one.
        while (waited.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        held.restart();
        if (row.laterSignOnSucceeds)
            EXPECT_NE(mail.signOn(false, true), 0);
        else
            EXPECT_THROW(mail.signOn(false, true), surface::MailError);
        EXPECT_LT(held.elapsed(), HeldAtMostMs);
    }
}

}  // namespace
