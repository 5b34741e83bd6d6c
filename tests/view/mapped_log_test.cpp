// A log appended through a mapping of its file: what a killed process
// appended is in the file, a log opened again goes on after its last line,
// and a log longer than its first room still keeps every line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "surface/qt/mapped_log.h"

namespace view_tests {
namespace {

using surface::qt::MappedLog;

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a reader keeps: the file less the zero bytes at its end.
std::string lines(const std::string& path)
{
    std::string text = contents(path);
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

class MappedLogTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path = dir.filePath(QStringLiteral("ticks.log")).toStdString();
};

TEST_F(MappedLogTest, LinesAppendedByAKilledProcessAreInTheFile)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto log = MappedLog::open(path.c_str());
        if (!log || !log->append("1 frmA Timer1\n") || !log->append("2 frmA Timer1\n")) _exit(2);
        _exit(0);  // no destructor runs, as when the process is killed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(lines(path), "1 frmA Timer1\n2 frmA Timer1\n");

    // Opened again: after the last line, not after the unused room.
    {
        auto log = MappedLog::open(path.c_str());
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->append("3 frmB Timer1\n"));
    }
    EXPECT_EQ(contents(path), "1 frmA Timer1\n2 frmA Timer1\n3 frmB Timer1\n") << "closed, it holds its lines alone";
}

TEST_F(MappedLogTest, ALogLongerThanItsRoomKeepsEveryLine)
{
    std::string expected;
    {
        auto log = MappedLog::open(path.c_str(), 100);
        ASSERT_TRUE(log);
        for (int n = 0; n < 2000; ++n) {
            const std::string line = std::to_string(1'700'000'000'000LL + n) + " frmParameter Timer1\n";
            ASSERT_TRUE(log->append(line));
            expected += line;
        }
    }
    EXPECT_EQ(contents(path), expected);
}

TEST_F(MappedLogTest, NoLogWhereTheFileCannotBeMade)
{
    EXPECT_FALSE(MappedLog::open(dir.filePath(QStringLiteral("missing/ticks.log")).toUtf8().constData()));
    EXPECT_FALSE(MappedLog::open(dir.path().toUtf8().constData())) << "a folder";
}

}  // namespace
}  // namespace view_tests
