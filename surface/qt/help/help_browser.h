#pragma once

#include <QHash>
#include <QImage>
#include <QTextBrowser>

#include "help_folder.h"

namespace surface::qt {

// The help window's page view. It reads pages, pictures and style sheets only
// from the help document's own folder (see HelpFolder), follows links to
// places in the page and to pages of that folder, hands web and mail links to
// the desktop, and passes over every other link without leaving the page the
// user is on or touching the history.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser();

    enum class Outcome { Shown, Unreadable, Unshowable };
    // Shows `document` at its top with a history that starts there; its folder
    // bounds every later read. When it cannot be read, or is of a shape the
    // view cannot lay out in a moment (see HelpPageShape), nothing changes.
    Outcome showDocument(const QString& document);

    // Decoded pictures kept at most, in bytes, and the longest side of one.
    static constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;
    static constexpr int MaxPictureSide = 4096;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    // Escape closes the window as its close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow(const QUrl& link);
    QString localPath(const QUrl& name) const;
    // The page `file` of the folder, when it can be read and laid out in a moment.
    std::optional<QByteArray> page(const QString& file) const;
    QImage picture(const QString& file);

    HelpFolder folder_;
    QHash<QString, QImage> pictures_;  // by path in the folder: one copy however often a page names it
    qint64 pictureBytes_ = 0;
};

}  // namespace surface::qt
