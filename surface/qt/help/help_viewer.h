#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

#include "help_browser.h"
#include "surface/core/services.h"

namespace surface::qt {

// Shows the program's help document in a window of its own. The document is
// looked up by its bare name among the program's own data folders only (the
// build tree's share folder and the installed data folders), never in the
// current directory; what the document may then read and link to is the
// HelpBrowser's matter. The window is no window of the forms runtime: it does
// not keep the program running, and one window serves every request.
class HelpViewer : public surface::HelpService {
public:
    HelpViewer();
    // For tests: search only these folders.
    explicit HelpViewer(QStringList folders);
    ~HelpViewer() override;
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    void showHelp(const std::string& file, int command) override;

    // The folders searched, in order: absolute paths only. The program's own
    // are looked up at the first request, not at start.
    const QStringList& folders() const;
    // The document's full path, or empty when none of the folders holds it.
    QString locate(const QString& file) const;

    // The viewer window, once a request has opened it.
    QTextBrowser* window() const { return browser_; }
    // The document shown, or empty when the last request found none.
    const QString& shownPath() const { return shownPath_; }

    static QStringList programFolders();

private:
    HelpBrowser* ensureWindow();
    void showMissing(const QString& file);
    void showUnshowable(const QString& file);

    mutable QStringList folders_;
    mutable bool findProgramFolders_ = false;
    QPointer<HelpBrowser> browser_;
    QString shownPath_;
};

}  // namespace surface::qt
