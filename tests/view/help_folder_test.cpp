// The help folder: files are read beneath it only, whatever is swapped in
// under the viewer while it opens them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "surface/qt/help/help_folder.h"

namespace {

using surface::qt::HelpFolder;

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// A folder inside the help folder and, beside it, a link to a folder
// outside; a second thread swaps the two names as fast as it can while the
// viewer reads the page by its name in the folder.
TEST(HelpFolderRace, ASwappedFolderNeverShowsAFileFromOutside)
{
    QTemporaryDir dir;
    const QString help = dir.filePath("help");
    ASSERT_TRUE(QDir().mkpath(help + "/sub"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("outside")));
    writeFile(help + "/sub/page.html", "INSIDE");
    writeFile(dir.filePath("outside/page.html"), "OUTSIDE");
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), help + "/swap"));

    const QByteArray sub = QFile::encodeName(help + "/sub");
    const QByteArray swap = QFile::encodeName(help + "/swap");
    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread swapper([&] {
        while (!stop)
            if (renameat2(AT_FDCWD, sub.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE) == 0) ++swaps;
    });
    // Reading starts once the names are changing under it.
    while (swaps < 10) std::this_thread::yield();

    const HelpFolder folder(help);
    constexpr int Tries = 400;
    int inside = 0, outside = 0, refused = 0;
    for (int i = 0; i < Tries; ++i) {
        // Spread over the swaps: each read at another moment of one.
        std::this_thread::sleep_for(std::chrono::microseconds(i % 50));
        const std::optional<QByteArray> page = folder.read(help + "/sub/page.html");
        if (!page)
            ++refused;
        else if (*page == "INSIDE")
            ++inside;
        else if (*page == "OUTSIDE")
            ++outside;
    }
    stop = true;
    swapper.join();
    std::printf("%d reads during %d swaps: %d inside, %d refused, %d from outside\n", Tries, swaps.load(), inside,
                refused, outside);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(inside + refused, Tries);
}

TEST(HelpFolderPaths, OnlyRegularFilesBeneathTheFolderWithNoLinkOnTheWayAreRead)
{
    QTemporaryDir dir;
    const QString help = dir.filePath("help");
    ASSERT_TRUE(QDir().mkpath(help + "/sub"));
    writeFile(help + "/page.html", "PAGE");
    writeFile(help + "/sub/deeper.html", "DEEPER");
    writeFile(dir.filePath("secret.html"), "SECRET");
    ASSERT_TRUE(QFile::link(dir.filePath("secret.html"), help + "/outward.html"));
    ASSERT_TRUE(QFile::link(help + "/page.html", help + "/inward.html"));
    ASSERT_TRUE(QFile::link(help + "/sub", help + "/linked"));

    struct Row {
        const char* file;     // beneath the folder, or absolute when it starts with "/"
        const char* content;  // empty: refused
    };
    const Row rows[] = {
        {"page.html", "PAGE"},  {"sub/deeper.html", "DEEPER"}, {"sub/../page.html", "PAGE"},
        {"../secret.html", ""}, {"sub/../../secret.html", ""}, {"outward.html", ""},
        {"inward.html", ""},    {"linked/deeper.html", ""},    {"sub", ""},
        {"missing.html", ""},   {"/etc/passwd", ""},           {"/dev/zero", ""},
    };
    const HelpFolder folder(help);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const QString file = row.file[0] == '/' ? QString::fromLatin1(row.file) : help + '/' + row.file;
        const std::optional<QByteArray> read = folder.read(file);
        EXPECT_EQ(read.value_or(QByteArray()), QByteArray(row.content));
        EXPECT_EQ(folder.holds(file), *row.content != '\0');
    }
    EXPECT_FALSE(folder.read("page.html")) << "a relative name";
    EXPECT_FALSE(HelpFolder("help").read(help + "/page.html")) << "a relative folder";
}

}  // namespace
