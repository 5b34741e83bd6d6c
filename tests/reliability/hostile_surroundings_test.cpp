// A planted help folder and hostile desktop tools, each run in a probe
// process that is watched from outside: it must finish promptly, keep its
// memory, keep its event loop turning, and keep the tools' output out of its
// own. A probe that hangs or balloons is stopped, and the row fails.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <cstdio>

namespace {

constexpr qint64 HangMs = 15'000;
constexpr long BalloonKib = 1024 * 1024;  // stopped beyond this, well before the machine suffers
constexpr long AllowedGrowthKib = 64 * 1024;
// How much longer than with harmless surroundings the probe's event loop may
// stall: the faults held it for 5 s and more, and a loaded or sanitized CI
// machine adds hundreds of milliseconds of its own. The mail tests bound each
// call far tighter in process.
constexpr qint64 AllowedExtraGapMs = 1000;

struct Watched {
    bool finished = false;
    bool ballooned = false;
    int exitCode = -1;
    qint64 elapsedMs = 0;
    long peakKib = 0;  // the larger of what was seen from outside and what the probe reports
    qint64 longestGapMs = -1;
    QString out;
    QString err;

    QString value(const QString& key) const
    {
        for (const QString& line : out.split('\n'))
            if (line.startsWith(key + ' ')) return line.mid(key.size() + 1);
        return {};
    }
};

long residentKib(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

Watched runWatched(const QStringList& args, const QProcessEnvironment& env)
{
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(LAUNCH_PROBE), args);
    Watched run;
    if (!probe.waitForStarted(5000)) return run;
    const qint64 pid = probe.processId();
    while (!probe.waitForFinished(10)) {
        run.peakKib = std::max(run.peakKib, residentKib(pid));
        if (run.peakKib > BalloonKib) run.ballooned = true;
        if (run.ballooned || clock.elapsed() > HangMs) {
            probe.kill();
            probe.waitForFinished(5000);
            run.elapsedMs = clock.elapsed();
            return run;
        }
    }
    run.elapsedMs = clock.elapsed();
    run.finished = probe.exitStatus() == QProcess::NormalExit;
    run.exitCode = probe.exitCode();
    run.out = QString::fromLocal8Bit(probe.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(probe.readAllStandardError());
    run.peakKib = std::max(run.peakKib, run.value("peak-kib").toLong());
    run.longestGapMs = run.value("longest-gap-ms").toLongLong();
    return run;
}

void printBaseline(const Watched& baseline)
{
    std::printf("baseline: peak %ld KiB, longest event-loop gap %lld ms\n", baseline.peakKib,
                static_cast<long long>(baseline.longestGapMs));
}

// Prints a row's figures and checks what every row must keep to: it
// finished, with the exit code expected, and kept its memory and its event
// loop near the baseline's. False when the probe had to be stopped.
bool checkRun(const char* name, const Watched& run, const Watched& baseline, int exitCode)
{
    std::printf("%s: %s after %lld ms, peak %ld KiB, longest event-loop gap %lld ms\n", name,
                run.finished ? "finished" : (run.ballooned ? "stopped, ballooning" : "stopped, hanging"),
                static_cast<long long>(run.elapsedMs), run.peakKib, static_cast<long long>(run.longestGapMs));
    if (!run.finished) {
        ADD_FAILURE() << (run.ballooned ? "ballooned" : "hung");
        return false;
    }
    EXPECT_EQ(run.exitCode, exitCode) << run.out.toStdString() << run.err.toStdString();
    EXPECT_LT(run.peakKib, baseline.peakKib + AllowedGrowthKib);
    EXPECT_LT(run.longestGapMs, baseline.longestGapMs + AllowedExtraGapMs);
    return true;
}

void writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    file.close();
    if (executable) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// ---- The help document --------------------------------------------------

struct HelpRow {
    const char* name;
    QByteArray page;  // the help document, after its first line
    QStringList clicks;
};

class HostileHelp : public ::testing::Test {
protected:
    HostileHelp()
    {
        EXPECT_TRUE(::mkfifo(path("pipe").toLocal8Bit().constData(), 0600) == 0);
        EXPECT_TRUE(QFile::link("/dev/zero", path("zero.png")));
        QFile big(path("big.html"));
        EXPECT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(200LL * 1024 * 1024));  // sparse: no disk used
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    Watched show(const QByteArray& page, const QStringList& clicks)
    {
        writeFile(path("Clock.hlp"), "<p>HELP PAGE</p>" + page);
        return runWatched(QStringList{"help-in", dir_.path()} + clicks, QProcessEnvironment::systemEnvironment());
    }

    QTemporaryDir dir_;
};

TEST_F(HostileHelp, PlantedPicturesAndLinksNeitherHangNorBalloonNorLeaveThePage)
{
    const Watched baseline = show("<p><a href=\"#top\">a place in the page</a></p>", {"#top"});
    ASSERT_TRUE(baseline.finished) << baseline.err.toStdString();
    printBaseline(baseline);

    const HelpRow rows[] = {
        {"a picture read from /dev/zero", "<img src=\"/dev/zero\">", {}},
        {"a picture behind a link to /dev/zero", "<img src=\"zero.png\">", {}},
        {"a picture that is a pipe", "<img src=\"pipe\">", {}},
        {"a link to a pipe", "<p><a href=\"pipe\">pipe</a></p>", {"pipe"}},
        {"a link to /dev/zero", "<p><a href=\"/dev/zero\">zero</a></p>", {"/dev/zero"}},
        {"a link to a 200 MB file", "<p><a href=\"big.html\">big</a></p>", {"big.html"}},
    };
    const QString document = QUrl::fromLocalFile(QFileInfo(path("Clock.hlp")).canonicalFilePath()).toString();
    for (const HelpRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Watched run = show(row.page, row.clicks);
        if (!checkRun(row.name, run, baseline, 0)) continue;
        EXPECT_FALSE(run.out.contains("no link")) << run.out.toStdString();
        EXPECT_EQ(run.value("source"), document);
        EXPECT_EQ(run.value("backward"), "0");
        EXPECT_TRUE(run.value("text").startsWith("HELP PAGE")) << run.value("text").toStdString();
    }
}

// ---- The mail tools ------------------------------------------------------

struct MailRow {
    const char* name;
    QByteArray xdgEmail;  // the scripts' bodies; a tool with none is not installed
    QByteArray xdgMime;
    QByteArray xdgOpen;
    int delayMs;  // before signing on: how long the program has been running
    int exitCode;
};

// The desktop's tools on a private PATH, and XDG data folders of their own
// holding the mail program's desktop file.
class HostileMail : public ::testing::Test {
protected:
    Watched mailWith(const MailRow& row)
    {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.filePath("bin"));
        QDir().mkpath(dir_.filePath("data/applications"));
        writeFile(dir_.filePath("data/applications/mailer.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Mailer\nExec=mailer %u\n");
        const std::pair<const char*, QByteArray> tools[] = {
            {"xdg-email", row.xdgEmail}, {"xdg-mime", row.xdgMime}, {"xdg-open", row.xdgOpen}};
        for (const auto& [name, body] : tools)
            if (!body.isEmpty()) writeFile(dir_.filePath("bin/") + name, "#!/bin/sh\n" + body, true);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", dir_.filePath("bin"));
        env.insert("XDG_DATA_HOME", dir_.filePath("data"));
        env.insert("XDG_DATA_DIRS", dir_.filePath("no-system-data"));
        env.insert("PROBE_DELAY_MS", QString::number(row.delayMs));
        env.insert("PROBE_SETTLE_MS", "1000");  // time for a tool left running to do its worst
        return runWatched({"mail", "support@example.org"}, env);
    }

    QTemporaryDir dir_;
};

TEST_F(HostileMail, ToolsThatStallFloodOrComplainHoldNothingUp)
{
    const QByteArray complain = "echo \"complaint from $0\" >&2\necho \"chatter from $0\"\n";
    const QByteArray answer = "echo mailer.desktop\n";
    const MailRow baselineRow{"a quiet xdg-email", ":\n", "", "", 0, 0};
    const Watched baseline = mailWith(baselineRow);
    ASSERT_TRUE(baseline.finished);
    printBaseline(baseline);

    const MailRow rows[] = {
        {"xdg-mime that takes 5 s", "", "/bin/sleep 5\n" + answer, ":\n", 0, 3},
        {"xdg-mime that prints without end", "", "exec /usr/bin/yes mailer.desktop\n", ":\n", 0, 3},
        {"xdg-mime that prints without end, asked ahead", "", "exec /usr/bin/yes mailer.desktop\n", ":\n", 1500, 3},
        {"xdg-email that complains", complain, "", "", 0, 0},
        {"xdg-mime and xdg-open that complain", "", "echo \"complaint from $0\" >&2\n" + answer, complain, 500, 0},
    };
    for (const MailRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Watched run = mailWith(row);
        if (!checkRun(row.name, run, baseline, row.exitCode)) continue;
        EXPECT_FALSE(run.err.contains("complaint")) << run.err.toStdString();
        EXPECT_FALSE(run.out.contains("chatter")) << run.out.toStdString();
    }
}

}  // namespace
