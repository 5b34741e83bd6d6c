#include "help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>

#include "help_folder.h"
#include "surface/qt/build_settings.h"
#include "surface/qt/view/picture_store.h"
#include "surface/qt/view/window_placement.h"

namespace surface::qt {

namespace {

// The program's title, as its windows are named.
QString title()
{
    return QString::fromUtf8(build::ApplicationTitle);
}

constexpr auto DataSubfolder = "marlix-clock";

// The "not found" page names this many folders at most: the data folders
// come from the environment, and a page of thousands would take seconds.
constexpr int FoldersNamed = 5;

void addFolder(QStringList& folders, QSet<QString>& known, const QString& folder)
{
    // A relative folder would depend on where the program was started from.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return;
    const QString clean = QDir::cleanPath(folder);
    if (!known.contains(clean)) {
        known.insert(clean);
        folders.append(clean);
    }
}

void addFolders(QStringList& folders, const QStringList& more)
{
    QSet<QString> known(folders.cbegin(), folders.cend());
    for (const QString& folder : more) addFolder(folders, known, folder);
}

// A help request names a document, not a path.
bool isBareName(const QString& file)
{
    return !file.isEmpty() && file != "." && file != ".." && !file.contains('/') && !file.contains('\\');
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

}  // namespace

HelpViewer::HelpViewer() : findProgramFolders_(true) {}

HelpViewer::HelpViewer(QStringList folders)
{
    addFolders(folders_, folders);
}

const QStringList& HelpViewer::folders() const
{
    if (findProgramFolders_) {
        findProgramFolders_ = false;
        addFolders(folders_, programFolders());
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
    if (buildTop.exists(QStringLiteral("CMakeCache.txt")))
        folders.append(buildTop.filePath(QStringLiteral("share/") + DataSubfolder));
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(base + '/' + DataSubfolder);
    folders.append(QString::fromUtf8(build::DataInstallDir));
    QStringList usable;
    addFolders(usable, folders);
    return usable;
}

QString HelpViewer::locate(const QString& file) const
{
    if (!isBareName(file)) return {};
    for (const QString& folder : folders()) {
        const QString candidate = folder + '/' + file;
        if (HelpFolder(folder).holds(candidate)) return candidate;
    }
    return {};
}

HelpBrowser* HelpViewer::ensureWindow()
{
    if (!browser_) {
        browser_ = new HelpBrowser;
        browser_->setWindowTitle(title() + QStringLiteral(" Help"));
        browser_->setWindowIcon(QIcon(picturePath("icon-clock")));
        browser_->setAttribute(Qt::WA_QuitOnClose, false);
        const QScreen* screen = browser_->screen();
        const QSize area = screen ? screen->availableGeometry().size() : QSize(620, 700);
        browser_->resize(fittingSize(QSize(620, 700), area));
    }
    return browser_;
}

void HelpViewer::showHelp(const std::string& file, int /*command*/)
{
    // Every request opens the document at its contents, at the top.
    const QString name = QString::fromStdString(file);
    const QString path = locate(name);
    const HelpBrowser::Outcome outcome =
        path.isEmpty() ? HelpBrowser::Outcome::Unreadable : ensureWindow()->showDocument(path);
    if (outcome == HelpBrowser::Outcome::Shown)
        shownPath_ = path;
    else if (outcome == HelpBrowser::Outcome::Unshowable)
        showUnshowable(name);
    else
        showMissing(name);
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
    const QStringList& searched = folders();
    for (const QString& folder : searched.mid(0, FoldersNamed))
        html += QStringLiteral("<li><tt>%1</tt></li>").arg(escaped(folder));
    if (searched.size() > FoldersNamed)
        html += QStringLiteral("<li>and %1 more folders</li>").arg(searched.size() - FoldersNamed);
    if (searched.isEmpty()) html += QStringLiteral("<li>(no folders)</li>");
    html += QStringLiteral("</ul><p>Reinstalling %1 puts the help document back in place.</p>").arg(escaped(title()));
    ensureWindow()->setHtml(html);
    shownPath_.clear();
}

void HelpViewer::showUnshowable(const QString& file)
{
    ensureWindow()->setHtml(
        QStringLiteral("<h2>Help cannot be shown</h2><p>The help document <b>%1</b> cannot be shown: its pages nest "
                       "deeper, or run longer without a break, than a help document "
                       "does.</p><p>Reinstalling %2 puts the help document back in place.</p>")
            .arg(escaped(file), escaped(title())));
    shownPath_.clear();
}

}  // namespace surface::qt
