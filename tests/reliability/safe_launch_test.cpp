// Starting the mail program uses an argument list, never a shell, and the
// help document is never taken from the current directory, even when a file
// of that name is planted there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "surface/qt/help/help_viewer.h"

namespace {

// Looks along the PATH of the test process, not the one handed to the probe. The result is empty
// when nothing is found, and both tracing tests branch on that.
QString strace()
{
    return QStandardPaths::findExecutable(QStringLiteral("strace"));
}

struct ProbeRun {
    int exitCode;
    QString out;
    std::string trace;  // the strace log, when traced
};

// Runs the probe in `dir` with `env`, under strace when `traceCalls` names the calls to trace.
ProbeRun runProbe(const QString& dir, const QStringList& args, const QProcessEnvironment& env,
                  const QString& traceCalls)
{
    QProcess p;
    // A relative file name used by the probe resolves inside `dir`, which is where the tests plant
    // files and look for stray ones.
    p.setWorkingDirectory(dir);
    QProcessEnvironment traceEnv = env;
    // In the sanitizer build: the leak checker cannot work under ptrace, and stops the probe if asked to.
    if (!traceCalls.isEmpty()) traceEnv.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    p.setProcessEnvironment(traceEnv);
    const QString log = dir + "/strace.log";
    // -f follows child processes, so programs the probe starts are logged too. -s 4096 raises the
    // length at which strace cuts strings, so long paths stay whole and can be compared. -o keeps
    // the trace out of the probe's own output.
    if (traceCalls.isEmpty())
        p.start(QStringLiteral(LAUNCH_PROBE), args);
    else
        p.start(strace(), QStringList{"-f", "-qq", "-s", "4096", "-e", "trace=" + traceCalls, "-o", log,
                                      QStringLiteral(LAUNCH_PROBE)} +
                              args);
    p.waitForFinished(60'000);
    ProbeRun run{p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed(), {}};
    // Without tracing there is no log in the folder, the stream does not open and `trace` stays
    // empty.
    std::ifstream in(log.toStdString());
    std::stringstream s;
    s << in.rdbuf();
    run.trace = s.str();
    return run;
}

// Takes the first quoted argument of every execve call in the log, in log order. Attempts that
// failed are included, since the result of the call is not looked at.
std::vector<std::string> executedPrograms(const std::string& trace)
{
    std::vector<std::string> programs;
    static const std::regex execve(R"re(execve\("([^"]*)")re");
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), execve); it != std::sregex_iterator(); ++it)
        programs.push_back((*it)[1]);
    return programs;
}

// The whole last path component must match: "/bin/sh" and plain "sh" count, while "/bin/xdg-email"
// does not.
bool isShell(const std::string& program)
{
    static const std::regex shells(R"((^|/)(sh|bash|dash|zsh|ksh|csh|tcsh|busybox)$)");
    return std::regex_search(program, shells);
}

// The recorder ends each argument with a newline, so "a\n" splits into "a" and an empty string,
// and the latter is dropped. A file that cannot be opened gives an empty list, which then fails
// the comparison with the expected argument.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

// Addresses that a shell would read as more than an address.
struct AddressRow {
    const char* address;
    const char* argument;  // what the mail tool must get, as one argument
};

// Each pwned-* name tells which piece of shell syntax would have created the file, had a shell
// read the address.
const AddressRow Addresses[] = {
    {"support@example.com; touch pwned-semicolon", "support@example.com; touch pwned-semicolon"},
    {"a@b.c $(touch pwned-dollar) `touch pwned-backtick` | tee pwned-pipe > pwned-redirect",
     "a@b.c $(touch pwned-dollar) `touch pwned-backtick` | tee pwned-pipe > pwned-redirect"},
    {"'\"*?~ &&touch pwned-and", "'\"*?~ &&touch pwned-and"},
    {"--utf8 --help", "mailto:--utf8%20--help"},  // an option-like address goes as a link
};

TEST(SafeLaunch, MailProgramGetsTheAddressAsOneArgumentWithoutAShell)
{
    const bool traced = !strace().isEmpty();
    if (!traced) std::printf("strace is not installed: checking the arguments only, not the programs started\n");
    for (const AddressRow& row : Addresses) {
        SCOPED_TRACE(row.address);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The desktop's mail tool, stood in for by the probe, which records its arguments.
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/bin"));
        // The probe chooses its recording role from the last component of argv[0], so the link
        // must carry exactly this name.
        ASSERT_TRUE(QFile::link(QStringLiteral(LAUNCH_PROBE), dir.path() + "/bin/xdg-email"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The private folder comes first, so the link is found before an installed xdg-email.
        env.insert("PATH", dir.path() + "/bin:/usr/bin:/bin");
        env.insert("PROBE_RECORD", dir.path() + "/arguments");

        const ProbeRun run = runProbe(dir.path(), {"mail", row.address}, env, traced ? "execve" : "");
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
        // The tool runs detached: wait for what it recorded.
        for (int i = 0; i < 100 && !QFile::exists(dir.path() + "/arguments"); ++i) QThread::msleep(50);
        // Comparing the whole list also catches an address split at its spaces, which would be
        // recorded as several lines.
        EXPECT_EQ(readLines(dir.path() + "/arguments"), QStringList{QString::fromUtf8(row.argument)});
        EXPECT_TRUE(QDir(dir.path()).entryList({"pwned*"}).isEmpty());

        if (traced) {
            const std::vector<std::string> programs = executedPrograms(run.trace);
            // With an empty list the loop below would pass without having checked anything.
            ASSERT_FALSE(programs.empty()) << run.trace;
            for (const std::string& program : programs) EXPECT_FALSE(isShell(program)) << program;
            // Shows that the trace reached the start of the mail tool itself, and that it was the
            // linked one.
            EXPECT_NE(std::find(programs.begin(), programs.end(), (dir.path() + "/bin/xdg-email").toStdString()),
                      programs.end());
        }
    }
}

// Plants a help document in a temporary folder. The file object is local to the constructor, so
// the content is closed and on disk before a test body runs.
class PlantedHelp : public ::testing::Test {
protected:
    PlantedHelp()
    {
        EXPECT_TRUE(dir.isValid());
        QFile planted(dir.path() + "/Clock.hlp");
        EXPECT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("<h1>planted</h1>");
    }
    QTemporaryDir dir;
};

TEST_F(PlantedHelp, RelativeFoldersAreRefusedAndTheCurrentDirectoryIsNotSearched)
{
    const QString before = QDir::currentPath();
    // The current directory belongs to the whole process, so it is put back at the end. The checks
    // in between are EXPECTs, which do not return early and skip that.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    surface::qt::HelpViewer relative({"", ".", "./", "share", "../x"});
    EXPECT_TRUE(relative.folders().isEmpty());
    EXPECT_EQ(relative.locate("Clock.hlp"), QString());

    // Built while the planted folder is current, so a default folder derived from the current
    // directory would show up here.
    surface::qt::HelpViewer standard;
    for (const QString& folder : standard.folders()) {
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
        EXPECT_NE(QDir::cleanPath(folder), QDir::cleanPath(dir.path())) << folder.toStdString();
    }
    // Holds both when no document is found and when one is found in another folder.
    EXPECT_NE(standard.locate("Clock.hlp"), dir.path() + "/Clock.hlp");
    EXPECT_EQ(standard.locate("./Clock.hlp"), QString());
    EXPECT_EQ(standard.locate("../Clock.hlp"), QString());
    QDir::setCurrent(before);
}

TEST_F(PlantedHelp, TheViewerNeverOpensThePlantedFile)
{
    if (strace().isEmpty()) GTEST_SKIP() << "strace is not installed: cannot watch which files the viewer opens";
    const ProbeRun run = runProbe(dir.path(), {"help"}, QProcessEnvironment::systemEnvironment(), "openat,execve");
    EXPECT_EQ(run.exitCode, 0);
    // The probe prints the path the viewer shows.
    EXPECT_FALSE(run.out.startsWith(dir.path())) << run.out.toStdString();
    ASSERT_FALSE(run.trace.empty());
    // The quotes belong to the pattern: they match an open by the bare name, but not an absolute
    // path that ends in /Clock.hlp. The next check covers the planted file's absolute path.
    EXPECT_EQ(run.trace.find("\"Clock.hlp\""), std::string::npos) << "opened by a relative name";
    EXPECT_EQ(run.trace.find((dir.path() + "/Clock.hlp").toStdString()), std::string::npos);
    for (const std::string& program : executedPrograms(run.trace)) EXPECT_FALSE(isShell(program)) << program;
}

}  // namespace
