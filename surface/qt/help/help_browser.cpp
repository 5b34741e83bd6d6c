#include "help_browser.h"

#include <QKeyEvent>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "help_page_shape.h"
#include "mailto_link.h"
#include "surface/qt/services/desktop_launch.h"

namespace surface::qt {

namespace {

enum class LinkAction { PassOver, Page, Desktop, Mail };

struct SchemeAction {
    const char* scheme;
    LinkAction action;
};

// Relative links reach here resolved against the page, as file: links.
// Any scheme not listed is passed over.
constexpr SchemeAction LinkActions[] = {
    {"file", LinkAction::Page},
    {"http", LinkAction::Desktop},
    {"https", LinkAction::Desktop},
    {"mailto", LinkAction::Mail},
};

LinkAction actionFor(const QUrl& link)
{
    for (const SchemeAction& entry : LinkActions)
        if (link.scheme().compare(QLatin1String(entry.scheme), Qt::CaseInsensitive) == 0) return entry.action;
    return LinkAction::PassOver;
}

QUrl withoutFragment(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
}

}  // namespace

HelpBrowser::HelpBrowser()
{
    // Links are decided here, never by the browser's own navigation.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { follow(link); });
}

std::optional<QByteArray> HelpBrowser::page(const QString& file) const
{
    std::optional<QByteArray> bytes = folder_.read(file);
    if (bytes && !measureHelpPage(*bytes).ordinary()) return std::nullopt;
    return bytes;
}

HelpBrowser::Outcome HelpBrowser::showDocument(const QString& document)
{
    const HelpFolder folder(QFileInfo(document).absolutePath());
    const std::optional<QByteArray> bytes = folder.read(document);
    if (!bytes) return Outcome::Unreadable;
    if (!measureHelpPage(*bytes).ordinary()) return Outcome::Unshowable;
    if (folder.path() != folder_.path()) {
        pictures_.clear();
        pictureBytes_ = 0;
    }
    folder_ = folder;
    const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(document));
    // Each request reads the document afresh and opens it at its top.
    if (withoutFragment(source()) == url) reload();
    setSource(url);
    clearHistory();
    moveCursor(QTextCursor::Start);
    return Outcome::Shown;
}

void HelpBrowser::follow(const QUrl& link)
{
    switch (actionFor(link)) {
        case LinkAction::Desktop: openWithDesktop(link); return;
        case LinkAction::Mail: openWithDesktop(mailtoForMailer(link)); return;
        case LinkAction::Page:
            // A place in the page shown needs no reading; another page is read
            // first so that one that cannot be read or shown leaves this one in place.
            if (withoutFragment(link) == withoutFragment(source()) || page(link.toLocalFile())) setSource(link);
            return;
        case LinkAction::PassOver: return;
    }
}

QString HelpBrowser::localPath(const QUrl& name) const
{
    QUrl url = name;
    if (url.isRelative()) url = document()->baseUrl().resolved(url);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // An empty value, never an invalid one: for an invalid one the document
    // would go and read the file itself.
    const QString file = localPath(name);
    if (type == QTextDocument::ImageResource) return picture(file);
    // Looked at again as read: the page may have changed since it was chosen.
    if (type == QTextDocument::HtmlResource) return page(file).value_or(QByteArray());
    std::optional<QByteArray> sheet = folder_.read(file);
    // A style sheet could keep the blanks of every page from breaking lines.
    if (sheet && sheet->toLower().contains("white-space")) return QByteArray();
    return sheet.value_or(QByteArray());
}

QImage HelpBrowser::picture(const QString& file)
{
    const QString key = folder_.relative(file);
    if (key.isEmpty()) return {};
    if (const auto kept = pictures_.constFind(key); kept != pictures_.cend()) return *kept;
    std::optional<QByteArray> bytes = folder_.read(file);
    if (!bytes) return {};
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer);
    // The size is read from the header: a small file that unpacks into a
    // huge picture is refused before it is unpacked.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxPictureSide || size.height() > MaxPictureSide) return {};
    const qint64 cost = qint64(size.width()) * size.height() * 4;
    if (pictureBytes_ + cost > MaxPictureBytes) return {};
    const QImage image = reader.read();
    pictureBytes_ += cost;
    pictures_.insert(key, image);
    return image;
}

void HelpBrowser::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

}  // namespace surface::qt
