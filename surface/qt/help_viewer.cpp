/*
 * Finds a help document by its bare name in an ordered list of folders and shows it in one reused
 * window, or fills that window with a page saying where it looked. A request runs from showHelp
 * through locate, which asks HelpFolder about each folder in turn, to the browser. Both the folder
 * list and the window are made on first use.
 */
#include "help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "help_folder.h"

namespace surface::qt {

namespace {

constexpr auto DataSubfolder = "marlix-clock";

void addFolder(QStringList& folders, const QString& folder)
{
    // A relative folder would depend on where the program was started from.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return;
    // Cleaning comes before the comparison, so /usr/share/x/ and /usr/share/x count as one folder,
    // which keeps its earlier place in the search order.
    const QString clean = QDir::cleanPath(folder);
    if (!folders.contains(clean)) folders.append(clean);
}

// A help request names a document, not a path.
bool isBareName(const QString& file)
{
    return !file.isEmpty() && file != "." && file != ".." && !file.contains('/') && !file.contains('\\');
}

// File and folder names go into a page set as HTML: a < or & in one must show as text, not act as
// markup.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

}  // namespace

// Only sets the flag: the folders are worked out at the first call of folders(), since
// applicationDirPath() needs the application object to exist.
HelpViewer::HelpViewer() : findProgramFolders_(true) {}

HelpViewer::HelpViewer(QStringList folders)
{
    for (const QString& folder : folders) addFolder(folders_, folder);
}

const QStringList& HelpViewer::folders() const
{
    // Runs once; the flag is cleared even if no folder is found, so an empty list is not looked up
    // again.
    if (findProgramFolders_) {
        findProgramFolders_ = false;
        for (const QString& folder : programFolders()) addFolder(folders_, folder);
    }
    return folders_;
}

HelpViewer::~HelpViewer()
{
    delete browser_.data();
}

QStringList HelpViewer::programFolders()
{
    QStringList folders;
    // A program run from its build tree (bin/ beside CMake's cache) finds the copy
    // in that tree's share/; an installed program has no cache beside its folder
    // and never looks there.
    const QDir buildTop(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    // The order is the precedence, as locate takes the first match: build tree, then the standard
    // data locations, then the install folder.
    if (buildTop.exists(QStringLiteral("CMakeCache.txt")))
        addFolder(folders, buildTop.filePath(QStringLiteral("share/") + DataSubfolder));
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        addFolder(folders, base + '/' + DataSubfolder);
    addFolder(folders, QStringLiteral(MARLIX_DATA_INSTALL_DIR));
    return folders;
}

QString HelpViewer::locate(const QString& file) const
{
    if (!isBareName(file)) return {};
    for (const QString& folder : folders()) {
        const QFileInfo candidate(QDir(folder), file);
        // A file that admit refuses, or that this user may not read, does not end the search: a
        // later folder can still supply the document.
        if (!HelpFolder(folder).admit(candidate.absoluteFilePath()).isEmpty() && candidate.isReadable())
            return candidate.absoluteFilePath();
    }
    return {};
}

HelpBrowser* HelpViewer::ensureWindow()
{
    if (!browser_) {
        browser_ = new HelpBrowser;
        browser_->setWindowTitle(QStringLiteral(MARLIX_APPLICATION_TITLE " Help"));
        browser_->setWindowIcon(QIcon(QStringLiteral(":/pictures/icon-clock.svg")));
        // The help window does not count when Qt decides whether the last window has closed, so
        // leaving it open does not keep the program running.
        browser_->setAttribute(Qt::WA_QuitOnClose, false);
        browser_->resize(620, 700);
    }
    return browser_;
}

void HelpViewer::showHelp(const std::string& file, int /*command*/)
{
    // Every request opens the document at its contents, at the top.
    const QString name = QString::fromStdString(file);
    const QString path = locate(name);
    // A document that is found but cannot be shown ends on the same page as one not found;
    // shownPath_ is set only after a successful showing.
    if (path.isEmpty() || !ensureWindow()->showDocument(path))
        showMissing(name);
    else
        shownPath_ = path;
    QTextBrowser* browser = ensureWindow();
    browser->show();
    browser->raise();
    browser->activateWindow();
}

void HelpViewer::showMissing(const QString& file)
{
    QString html = QStringLiteral(
                       "<h2>Help is not available</h2><p>The help document <b>%1</b> was not found. "
                       "It was looked for in these folders:</p><ul>")
                       .arg(escaped(file.isEmpty() ? QStringLiteral("(no name)") : file));
    for (const QString& folder : folders()) html += QStringLiteral("<li><tt>%1</tt></li>").arg(escaped(folder));
    if (folders().isEmpty()) html += QStringLiteral("<li>(no folders)</li>");
    html +=
        QStringLiteral("</ul><p>Reinstalling " MARLIX_APPLICATION_TITLE " puts the help document back in place.</p>");
    ensureWindow()->setHtml(html);
    shownPath_.clear();
}

}  // namespace surface::qt
