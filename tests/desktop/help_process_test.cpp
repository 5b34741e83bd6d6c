// Help runs in a viewer program of its own: whatever the help document does
// to the viewer, the clock keeps ticking on time, the viewer shows its
// refusal without spinning, and a second Help raises the viewer already
// open instead of starting another.
#include <gtest/gtest.h>

#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "shell/shell.h"
#include "shell/window_names.h"
#include "surface/core/controls.h"
#include "surface/core/runtime.h"
#include "surface/qt/help/help_launcher.h"
#include "surface/qt/process/timer_driver.h"
#include "surface/qt/services/qt_locale.h"
#include "surface/qt/services/system_clock.h"
#include "surface/qt/view/qt_view.h"
#include "tools/scenario/sim_platform.h"

namespace {

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Processor time a process has taken, in seconds; -1 once it has ended.
double processorSeconds(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // The fields after the command's name, which is in brackets and may hold blanks.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stol(field);
    if (line.find(") Z ") != std::string::npos) return -1;  // a zombie has ended
    return static_cast<double>(ticks) / sysconf(_SC_CLK_TCK);
}

struct HostileDocument {
    const char* name;
    QByteArray page;
};

QByteArray repeated(const QByteArray& part, int times)
{
    QByteArray all;
    for (int i = 0; i < times; ++i) all += part;
    return all;
}

void PrintTo(const HostileDocument& row, std::ostream* os)
{
    *os << row.name;
}

// The program on the machine's clock with the Qt view and the timer driver,
// as it runs; help goes to a copy of the viewer outside the build tree, so
// that it looks for its document in the data folders of the environment,
// which hold the hostile one.
class HelpProcessTest : public ::testing::TestWithParam<HostileDocument> {
protected:
    // Lays out the copy of the viewer and the data folders; the viewer's path.
    QString prepare()
    {
        const QString viewer = dir_.filePath("libexec/marlix-clock-help");
        QDir().mkpath(dir_.filePath("libexec"));
        EXPECT_TRUE(QFile::copy(surface::qt::HelpLauncher::installedViewer(), viewer));
        QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(dir_.filePath("data/marlix-clock"));
        QFile document(dir_.filePath("data/marlix-clock/Clock.hlp"));
        EXPECT_TRUE(document.open(QIODevice::WriteOnly));
        document.write(GetParam().page);
        document.close();
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        savedDataDirs_ = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dir_.filePath("none").toLocal8Bit());
        return viewer;
    }
    ~HelpProcessTest() override
    {
        for (qint64 pid : started_) ::kill(static_cast<pid_t>(pid), SIGKILL);
        qputenv("XDG_DATA_HOME", savedDataHome_);
        qputenv("XDG_DATA_DIRS", savedDataDirs_);
    }

    void clickHelp()
    {
        surface::Form* large = runtime_.find(shell::names::ClockLarge);
        ASSERT_NE(large, nullptr);
        surface::MenuItem* entry = large->findMenu("mnuHelp");
        ASSERT_NE(entry, nullptr);
        runtime_.dispatch([entry] { entry->onClick(); });
        started_.push_back(help_.lastStarted());
    }

    QTemporaryDir dir_;
    QByteArray savedDataHome_, savedDataDirs_;
    surface::qt::HelpLauncher help_{prepare()};
    std::vector<qint64> started_;
    surface::qt::SystemClock clock_;
    sim::SimMessageBox messages_;
    sim::SimMail mail_;
    surface::qt::QtLocale locale_;
    surface::Platform platform_{clock_, messages_, help_, mail_, locale_};
    surface::Runtime runtime_{platform_};
    shell::Shell shell_{runtime_};
    surface::qt::QtView view_{runtime_};
    surface::qt::TimerDriver timers_{runtime_};
};

TEST_P(HelpProcessTest, TheClockKeepsTickingAndOneViewerServesBothRequests)
{
    shell_.start();
    surface::Form* large = runtime_.find(shell::names::ClockLarge);
    ASSERT_NE(large, nullptr);
    auto* timer = dynamic_cast<surface::Timer*>(large->find("Timer1"));
    ASSERT_NE(timer, nullptr);
    std::vector<std::int64_t> ticks;  // the clock's reading at each tick, in ms
    timer->onTimer = [this, &ticks, tick = timer->onTimer] {
        ticks.push_back(clock_.now().localMs());
        tick();
    };
    runFor(1500);
    const std::size_t before = ticks.size();
    clickHelp();
    ASSERT_GT(started_.back(), 0) << "the viewer did not start";
    runFor(2500);
    clickHelp();
    runFor(1500);
    // The second viewer hands its request over and ends; a loaded machine
    // may take a few seconds to start and end it.
    for (int waited = 0; waited < 10'000 && processorSeconds(started_[1]) >= 0; waited += 100) runFor(100);

    // Every second once, each tick just after its second turned, before Help and after.
    ASSERT_GE(ticks.size(), 5u);
    std::int64_t lateBefore = 0, lateAfter = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        std::int64_t& late = i < before ? lateBefore : lateAfter;
        late = std::max(late, ticks[i] % 1000);
        if (i > 0) {
            EXPECT_EQ(ticks[i] / 1000 - ticks[i - 1] / 1000, 1) << "tick " << i;
        }
    }
    std::printf("%s: %zu ticks, latest %lld ms into its second before Help, %lld ms after\n", GetParam().name,
                ticks.size(), static_cast<long long>(lateBefore), static_cast<long long>(lateAfter));
    // A clock the document held up would be seconds late; a loaded machine
    // delays a tick by far less.
    EXPECT_LT(lateAfter, 500);

    // The first viewer shows its refusal and idles; the second handed its request over and ended.
    const double first = processorSeconds(started_[0]);
    EXPECT_GE(first, 0) << "the first viewer ended";
    EXPECT_LT(first, 1.5) << "the first viewer spins";
    EXPECT_LT(processorSeconds(started_[1]), 0) << "a second viewer stayed";
}

INSTANTIATE_TEST_SUITE_P(Documents, HelpProcessTest,
                         ::testing::Values(HostileDocument{"nested_tables", repeated("<table><tr><td>", 30) + "x" +
                                                                                repeated("</td></tr></table>", 30)},
                                           HostileDocument{"deeply_nested_tables", repeated("<table><tr><td>", 3000)},
                                           HostileDocument{"long_word",
                                                           "<p>" + QByteArray(2 * 1024 * 1024 - 100, 'w') + "</p>"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
