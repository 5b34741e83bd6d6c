// The help viewer: where it looks for the help document and what it shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "surface/qt/help_viewer.h"

namespace {

using surface::qt::HelpViewer;

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Runs the test from a folder of its own, holding a planted Clock.hlp.
class HelpViewerTest : public ::testing::Test {
protected:
    HelpViewerTest() : savedDir_(QDir::currentPath())
    {
        writeFile(cwd_.filePath("Clock.hlp"), "<p>PLANTED IN THE CURRENT FOLDER</p>");
        QDir::setCurrent(cwd_.path());
    }
    ~HelpViewerTest() override { QDir::setCurrent(savedDir_); }

    static QString shownText(const HelpViewer& viewer)
    {
        return viewer.window() ? viewer.window()->toPlainText() : QString();
    }

    QString savedDir_;
    QTemporaryDir cwd_;
    QTemporaryDir empty_;
    QTemporaryDir data_;
};

TEST_F(HelpViewerTest, MissingDocumentIsReportedWithTheFoldersSearched)
{
    HelpViewer viewer({empty_.path()});
    viewer.showHelp("Clock.hlp", 3);

    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.shownPath().isEmpty());
    const QString text = shownText(viewer);
    EXPECT_TRUE(text.contains("Clock.hlp")) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::cleanPath(empty_.path()))) << text.toStdString();
}

TEST_F(HelpViewerTest, NeverOpensTheCopyInTheCurrentFolder)
{
    struct Row {
        const char* what;
        QStringList folders;
    };
    const Row rows[] = {
        {"relative folders are ignored", {".", "", "./"}},
        {"the current folder is not searched by default", HelpViewer::programFolders()},
    };
    for (const Row& row : rows) {
        HelpViewer viewer(row.folders);
        viewer.showHelp("Clock.hlp", 3);
        EXPECT_NE(viewer.shownPath(), QDir(cwd_.path()).filePath("Clock.hlp")) << row.what;
        EXPECT_FALSE(shownText(viewer).contains("PLANTED")) << row.what;
        for (const QString& folder : viewer.folders()) EXPECT_TRUE(QDir::isAbsolutePath(folder)) << row.what;
    }
}

TEST_F(HelpViewerTest, NamesThatAreNotBareAreNotFollowed)
{
    QDir(data_.path()).mkdir("sub");
    writeFile(data_.filePath("sub/Clock.hlp"), "<p>nested</p>");
    HelpViewer viewer({data_.path()});
    for (const char* name : {"sub/Clock.hlp", "../Clock.hlp", ".."}) {
        EXPECT_TRUE(viewer.locate(name).isEmpty()) << name;
    }
}

TEST_F(HelpViewerTest, ShowsTheDocumentAtItsContentsInOneWindow)
{
    writeFile(data_.filePath("Clock.hlp"), "<h1><a name=\"contents\"></a>Guide</h1><p>First page</p>");
    HelpViewer viewer({empty_.path(), data_.path()});

    viewer.showHelp("Clock.hlp", 3);
    QTextBrowser* first = viewer.window();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(viewer.shownPath(), QDir(data_.path()).filePath("Clock.hlp"));
    EXPECT_TRUE(shownText(viewer).contains("First page"));
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose));

    first->close();
    viewer.showHelp("Clock.hlp", 3);
    EXPECT_EQ(viewer.window(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->textCursor().position(), 0);
}

// The program's own help document, as the build places it, is found and
// opens with its table of contents.
TEST_F(HelpViewerTest, ProgramHelpDocumentOpensAtItsContents)
{
    HelpViewer viewer;
    viewer.showHelp("Clock.hlp", 3);
    ASSERT_FALSE(viewer.shownPath().isEmpty()) << shownText(viewer).toStdString();
    const QString text = shownText(viewer);
    EXPECT_TRUE(text.startsWith("Marlix Clock Help")) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains("Contents"));
}

}  // namespace
