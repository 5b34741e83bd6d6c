// The help viewer: where it looks for the help document, what it shows and
// which links it follows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <vector>

#include "support/anchor_click.h"
#include "surface/qt/help/help_viewer.h"

namespace {

using surface::qt::HelpViewer;

// The fatal assertion ends this helper but not the test that called it, so a failed write shows up
// again in the caller's own checks. Opening for writing empties an existing file but creates no
// folders, so callers make subfolders first.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Runs the test from a folder of its own, holding a planted Clock.hlp.
class HelpViewerTest : public ::testing::Test {
protected:
    // The old current folder is read before the body changes it. The temporary folders are
    // members, so they already exist when the body writes into cwd_.
    HelpViewerTest() : savedDir_(QDir::currentPath())
    {
        writeFile(cwd_.filePath("Clock.hlp"), "<p>PLANTED IN THE CURRENT FOLDER</p>");
        QDir::setCurrent(cwd_.path());
    }
    // This body runs before the members are destroyed, so the process has left cwd_ by the time
    // that folder is removed.
    ~HelpViewerTest() override { QDir::setCurrent(savedDir_); }

    // Gives the page as plain text without its markup, or an empty string while the viewer has no
    // window, so it can be called in failure messages too.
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
    // An empty path means that no document is on show; the window still exists and holds the
    // report.
    EXPECT_TRUE(viewer.shownPath().isEmpty());
    const QString text = shownText(viewer);
    EXPECT_TRUE(text.contains("Clock.hlp")) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::cleanPath(empty_.path()))) << text.toStdString();
}

// The fixture has put a readable Clock.hlp in the current folder, so any lookup relative to that
// folder would find it and show the planted text.
TEST_F(HelpViewerTest, NeverOpensTheCopyInTheCurrentFolder)
{
    struct Row {
        const char* what;
        QStringList folders;
    };
    // ".", "" and "./" would each lead to the current folder if joined to the file name as they
    // stand. The second row checks the default list for the same leak.
    const Row rows[] = {
        {"relative folders are ignored", {".", "", "./"}},
        {"the current folder is not searched by default", HelpViewer::programFolders()},
    };
    for (const Row& row : rows) {
        HelpViewer viewer(row.folders);
        viewer.showHelp("Clock.hlp", 3);
        EXPECT_NE(viewer.shownPath(), QDir(cwd_.path()).filePath("Clock.hlp")) << row.what;
        EXPECT_FALSE(shownText(viewer).contains("PLANTED")) << row.what;
        // A folder list left empty passes here as well; what matters is that no relative entry
        // survives.
        for (const QString& folder : viewer.folders()) EXPECT_TRUE(QDir::isAbsolutePath(folder)) << row.what;
    }
}

TEST_F(HelpViewerTest, NamesThatAreNotBareAreNotFollowed)
{
    QDir(data_.path()).mkdir("sub");
    // The nested file really exists, so an empty result for "sub/Clock.hlp" means that the name
    // was refused, not that the file was missing.
    writeFile(data_.filePath("sub/Clock.hlp"), "<p>nested</p>");
    HelpViewer viewer({data_.path()});
    for (const char* name : {"sub/Clock.hlp", "../Clock.hlp", ".."}) {
        EXPECT_TRUE(viewer.locate(name).isEmpty()) << name;
    }
}

TEST_F(HelpViewerTest, ShowsTheDocumentAtItsContentsInOneWindow)
{
    writeFile(data_.filePath("Clock.hlp"), "<h1><a name=\"contents\"></a>Guide</h1><p>First page</p>");
    // The document lies in the second folder, so the search has to go on past the first, which
    // holds nothing.
    HelpViewer viewer({empty_.path(), data_.path()});

    viewer.showHelp("Clock.hlp", 3);
    QTextBrowser* first = viewer.window();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(viewer.shownPath(), QDir(data_.path()).filePath("Clock.hlp"));
    EXPECT_TRUE(shownText(viewer).contains("First page"));
    EXPECT_TRUE(first->isVisible());
    // Without this attribute an open help window does not keep the application running once its
    // other windows have closed.
    EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose));

    // Closing must hide the window and not destroy it: the next call has to bring back the same
    // object, again at the start of the text.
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
    // No folders are passed, so the viewer uses its defaults. The current folder is still the
    // temporary one, so the real document has to come from elsewhere.
    HelpViewer viewer;
    viewer.showHelp("Clock.hlp", 3);
    ASSERT_FALSE(viewer.shownPath().isEmpty()) << shownText(viewer).toStdString();
    const QString text = shownText(viewer);
    EXPECT_TRUE(text.startsWith("Marlix Clock Help")) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains("Contents"));
}

// Pages the page view would take seconds to minutes to lay out, or crash
// on, are refused at once with the "cannot be shown" page; pages of the
// shape help has show whole.
struct ShapeRow {
    const char* name;
    QByteArray page;
    // True when the page must appear to its end, false when the refusal page must take its place.
    bool shown;
};

// Reserving the full size first avoids regrowing the array during up to 100,000 appends. Zero
// times gives an empty array.
QByteArray repeated(const QByteArray& part, int times)
{
    QByteArray all;
    all.reserve(part.size() * times);
    for (int i = 0; i < times; ++i) all += part;
    return all;
}

// Each level costs 15 bytes to open and 18 to close, so depth 3000 makes a page of only 99,004
// bytes. It is the nesting, not the size, that makes such a page costly.
QByteArray nestedTables(int depth)
{
    return repeated("<table><tr><td>", depth) + "deep" + repeated("</td></tr></table>", depth);
}

std::vector<ShapeRow> shapeRows()
{
    QByteArray highBytes(512 * 1024, '\0');
    // Cycles through 0x80 to 0xFF, so the page has no ASCII blank or tag anywhere and is not valid
    // UTF-8.
    for (int i = 0; i < highBytes.size(); ++i) highBytes[i] = char(0x80 + i % 128);
    QByteArray cjk;  // a paragraph of 3,000 ideographs, no blank between them
    // The characters run from U+4E00 to U+4FF3 and repeat. Each takes three bytes in UTF-8, which
    // makes 9,000 bytes in all.
    for (int i = 0; i < 3000; ++i) cjk += QString(QChar(0x4E00 + i % 500)).toUtf8();
    // Size alone must not decide: the last row is 24,000 paragraphs of 46 bytes, over 1.1 million
    // bytes, and must show, while 30 nested tables take 994 bytes and must not. The ideographs
    // have no blanks either, but lines may break between them, unlike in the long word. Rows to be
    // shown finish with END, so a page cut short is noticed.
    return {
        {"30 nested tables", nestedTables(30), false},
        {"3000 nested tables", nestedTables(3000), false},
        {"30 nested tables in capitals and blanks", repeated("< TABLE ><TR><TD>", 30) + "deep", false},
        {"100000 nested b and i", repeated("<b><i>", 100'000) + "deep", false},
        {"100000 nested lists", repeated("<ul><li>", 100'000) + "deep", false},
        {"an unbreakable word of 2 MiB", "<p>" + QByteArray(2 * 1024 * 1024 - 100, 'w') + "</p>", false},
        {"512 KiB of bytes 0x80 to 0xFF", highBytes, false},
        {"a long line kept whole by nobr", "<nobr>" + repeated("word ", 2000) + "</nobr>", false},
        {"6 nested tables", nestedTables(6) + "<p>END</p>", true},
        {"200 paragraphs and list items left open",
         repeated("<p>text <b>bold</b> more", 100) + "<ul>" + repeated("<li>item", 100) + "</ul><p>END", true},
        {"lists nested 8 deep", repeated("<ul><li>level", 8) + repeated("</li></ul>", 8) + "<p>END</p>", true},
        {"a 300-character link", "<p><a href=\"#x\">" + QByteArray(300, 'u') + "</a></p><p>END</p>", true},
        {"a paragraph of 3000 ideographs", "<p>" + cjk + "</p><p>END</p>", true},
        {"a megabyte of ordinary paragraphs",
         repeated("<p>Some help text, with <b>bold</b> words.</p>", 24'000) + "<p>END</p>", true},
    };
}

TEST_F(HelpViewerTest, PagesOfAShapeTheViewCannotLayOutAreRefusedAtOnce)
{
    for (const ShapeRow& row : shapeRows()) {
        SCOPED_TRACE(row.name);
        writeFile(data_.filePath("Clock.hlp"), row.page);
        // A new viewer for each row keeps the page and path of the row before from passing for
        // this one's result.
        HelpViewer viewer({data_.path()});
        QElapsedTimer took;
        took.start();
        viewer.showHelp("Clock.hlp", 3);
        // Asking for the size forces the layout, which might otherwise be put off until after the
        // clock is read.
        viewer.window()->document()->size();  // laid out
        const qint64 ms = took.elapsed();
        const QString text = shownText(viewer);
        if (row.shown) {
            EXPECT_FALSE(viewer.shownPath().isEmpty()) << text.left(200).toStdString();
            EXPECT_TRUE(text.trimmed().endsWith("END")) << text.right(80).toStdString();
        } else {
            EXPECT_TRUE(viewer.shownPath().isEmpty());
            EXPECT_TRUE(text.startsWith("Help cannot be shown")) << text.left(200).toStdString();
            // The time limit holds for refused pages alone; pages that are shown may take longer
            // to lay out.
            EXPECT_LT(ms, 1000);
        }
    }
}

TEST_F(HelpViewerTest, ALinkToAPageOfSuchAShapeLeavesThePageShown)
{
    writeFile(data_.filePath("Clock.hlp"), "<p>FIRST PAGE <a href=\"deep.html\">deep</a></p>");
    // The target exists inside the help folder, so it is the shape of the page, not its place,
    // that has to stop the link.
    writeFile(data_.filePath("deep.html"), nestedTables(3000));
    HelpViewer viewer({data_.path()});
    viewer.showHelp("Clock.hlp", 3);
    ASSERT_TRUE(test_support::clickLink(*viewer.window(), "deep.html"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownText(viewer).startsWith("FIRST PAGE"));
    // The refused page must not leave a history entry either, or Back would have a step that goes
    // nowhere.
    EXPECT_EQ(viewer.window()->backwardHistoryCount(), 0);
}

// Thousands of data folders, from the environment, neither stall the viewer
// nor fill its page: it names the first few and counts the rest.
TEST_F(HelpViewerTest, TheMissingPageNamesAFewOfManyFolders)
{
    QStringList many;
    // These folders are not created; the paths merely lie inside an empty one.
    for (int i = 0; i < 16'000; ++i) many << empty_.filePath(QString::number(i));
    // Started after the list is built, so the time covers the viewer's constructor, the search and
    // the layout of the page.
    QElapsedTimer took;
    took.start();
    HelpViewer viewer(many);
    viewer.showHelp("Clock.hlp", 3);
    viewer.window()->document()->size();
    EXPECT_LT(took.elapsed(), 1000);
    const QString text = shownText(viewer);
    EXPECT_TRUE(text.contains(many[0])) << text.toStdString();
    EXPECT_TRUE(text.contains(many[4]));
    // Five folders are named, many[0] to many[4], which leaves 16,000 - 5 = 15,995 for the count
    // below.
    EXPECT_FALSE(text.contains(many[5]));
    EXPECT_TRUE(text.contains("and 15995 more folders")) << text.toStdString();
}

// A help folder whose second page links everywhere, a secret just outside
// it, and a stand-in `xdg-open` as the only program on PATH, recording the
// arguments it is started with.
class HelpLinkTest : public HelpViewerTest {
protected:
    HelpLinkTest() : savedPath_(qgetenv("PATH"))
    {
        QDir(data_.path()).mkpath("help");
        QDir(data_.path()).mkpath("bin");
        writeFile(data_.filePath("secret.html"), "<p>SECRET FROM OUTSIDE</p>");
        // The link's name lies in the help folder while its target lies outside, so a check of the
        // path text alone would let it through.
        QFile::link(data_.filePath("secret.html"), help("inside.html"));
        writeFile(help("Clock.hlp"), "<p>FIRST PAGE <a href=\"page2.html\">to the second page</a></p>");
        QByteArray links = "<p>SECOND PAGE</p>";
        for (const char* href : {"#end", "file:///etc/passwd", "../secret.html", "sub/../../secret.html", "inside.html",
                                 "data:text/html,<p>SECRET</p>", "javascript:alert('SECRET')",
                                 "ftp://example.org/SECRET", "http://example.org/", "https://example.org/a?b=c",
                                 "mailto:support@example.org", "mailto:a@b.c?attach=/etc/passwd",
                                 "mailto:a@b.c?Subject=Hello%20there&attach=x&body=Hi&cc=e@f.g&to=h@i.j"}) {
            // Escaping lets quotes, "&" and "<" survive inside the attribute. The single arg()
            // call fills both places at once, so a "%20" in the link is not taken for another
            // placeholder.
            const QString escaped = QString::fromLatin1(href).toHtmlEscaped();
            links += QStringLiteral("<p><a href=\"%1\">link to %1</a></p>").arg(escaped).toUtf8();
        }
        writeFile(help("page2.html"), links + "<p><a name=\"end\"></a>END</p>");

        const QString opener = data_.filePath("bin/xdg-open");
        // Writes each argument on a line of its own, so a link split into several arguments would
        // not compare equal to the expected text.
        writeFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + opened().toLocal8Bit() + "'\n");
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The script names its shell by full path, so it still starts with PATH reduced to this
        // one folder.
        qputenv("PATH", data_.filePath("bin").toLocal8Bit());

        viewer_.showHelp("Clock.hlp", 3);
        // Kept for the whole test, which relies on later showHelp calls reusing the same window.
        browser_ = viewer_.window();
        browser_->resize(900, 900);
    }
    ~HelpLinkTest() override { qputenv("PATH", savedPath_); }

    QString help(const QString& name) const { return data_.filePath("help/" + name); }
    QString opened() const { return data_.filePath("xdg-open.args"); }
    // The canonical path resolves symbolic links on the way to the temporary folder. It is empty
    // for a missing file, so the page must have been written first.
    QUrl page(const QString& name) const { return QUrl::fromLocalFile(QFileInfo(help(name)).canonicalFilePath()); }

    // What xdg-open was handed, once it has run; empty when it did not run.
    QString openedLink(int waitMs) const
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(opened()) && waited.elapsed() < waitMs) QThread::msleep(20);
        // The shell creates the output file before printf fills it, so a short pause follows its
        // appearance. With a wait of 0 this pause is the only delay.
        QThread::msleep(20);
        QFile args(opened());
        return args.open(QIODevice::ReadOnly) ? QString::fromUtf8(args.readAll()).trimmed() : QString();
    }

    void click(const QString& href)
    {
        ASSERT_TRUE(test_support::clickLink(*browser_, href)) << href.toStdString();
        // Lets whatever the click queued run before the caller looks at the page.
        QCoreApplication::processEvents();
    }

    QByteArray savedPath_;
    // The help folder does not exist yet when this member is built; the constructor body creates
    // it before the first showHelp.
    HelpViewer viewer_{QStringList{data_.filePath("help")}};
    QTextBrowser* browser_ = nullptr;
};

TEST_F(HelpLinkTest, PagesOfTheFolderAndPlacesInThemAreFollowedWithBack)
{
    ASSERT_EQ(browser_->source(), page("Clock.hlp"));
    click("page2.html");
    EXPECT_EQ(browser_->source(), page("page2.html"));
    EXPECT_TRUE(shownText(viewer_).contains("SECOND PAGE"));
    click("#end");
    EXPECT_EQ(browser_->source().fragment(), "end");
    // Two steps back: from the first page to the second, then to the place within it. A jump
    // inside a page counts as a step of its own.
    EXPECT_EQ(browser_->backwardHistoryCount(), 2);

    browser_->backward();
    EXPECT_EQ(browser_->source(), page("page2.html"));
    browser_->backward();
    EXPECT_EQ(browser_->source(), page("Clock.hlp"));
    EXPECT_TRUE(shownText(viewer_).contains("FIRST PAGE"));
    EXPECT_TRUE(openedLink(0).isEmpty());
}

// Every link that leaves the folder, or names no file, is passed over: the
// page and the history stay as they were, and nothing is handed on.
TEST_F(HelpLinkTest, LinksOutOfTheFolderArePassedOver)
{
    for (const char* href :
         {"file:///etc/passwd", "../secret.html", "sub/../../secret.html", "inside.html",
          "data:text/html,<p>SECRET</p>", "javascript:alert('SECRET')", "ftp://example.org/SECRET"}) {
        SCOPED_TRACE(href);
        // Each round starts again from the first page, and the history count of 1 below holds only
        // if this call adds no step of its own.
        viewer_.showHelp("Clock.hlp", 3);
        click("page2.html");
        click(href);
        EXPECT_EQ(browser_->source(), page("page2.html"));
        const QString text = shownText(viewer_);
        EXPECT_TRUE(text.startsWith("SECOND PAGE")) << text.left(80).toStdString();
        EXPECT_FALSE(text.contains("SECRET FROM OUTSIDE"));
        EXPECT_FALSE(text.contains("root:"));
        EXPECT_EQ(browser_->backwardHistoryCount(), 1);
        browser_->backward();
        EXPECT_EQ(browser_->source(), page("Clock.hlp"));
    }
    // The opener would run as a separate process and might write late, hence the wait. The output
    // file is not removed between rounds, so one check covers all the links above.
    EXPECT_TRUE(openedLink(300).isEmpty()) << "handed to the desktop";
}

TEST_F(HelpLinkTest, WebAndMailLinksGoToTheDesktopsOpener)
{
    click("page2.html");
    struct Row {
        const char* href;
        const char* handed;  // what the opener gets
    };
    // A mail link hands over its address, subject and body, and nothing else
    // of its query: some mail programs attach the file an attach= field names.
    const Row rows[] = {
        {"http://example.org/", "http://example.org/"},
        {"https://example.org/a?b=c", "https://example.org/a?b=c"},
        {"mailto:support@example.org", "mailto:support@example.org"},
        {"mailto:a@b.c?attach=/etc/passwd", "mailto:a@b.c"},
        {"mailto:a@b.c?Subject=Hello%20there&attach=x&body=Hi&cc=e@f.g&to=h@i.j",
         "mailto:a@b.c?subject=Hello%20there&body=Hi"},
    };
    for (const Row& row : rows) {
        const char* href = row.href;
        SCOPED_TRACE(href);
        // Without this, openedLink would find the file of the row before and return its link at
        // once.
        QFile::remove(opened());
        click(href);
        // In the last row "Subject" comes out in lower case, "%20" stays encoded, and attach, cc
        // and to are dropped. The wait ends as soon as the file appears, so five seconds is only
        // the upper bound.
        EXPECT_EQ(openedLink(5000), QString::fromLatin1(row.handed));
        EXPECT_EQ(browser_->source(), page("page2.html"));
        // The one step is the click to the second page before the loop; links handed to the
        // desktop add none.
        EXPECT_EQ(browser_->backwardHistoryCount(), 1);
    }
}

}  // namespace
