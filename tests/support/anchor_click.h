#pragma once
// Clicks a link of a text browser as the user would: a press and a release
// of the left button on the link's text.

#include <QApplication>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace test_support {

// False when the page shows no link to `href` where it can be clicked.
inline bool clickLink(QTextBrowser& browser, const QString& href)
{
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != href) continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            const QPoint at = browser.cursorRect(cursor).center();
            if (!browser.viewport()->rect().contains(at)) return false;
            const QPointF global = browser.viewport()->mapToGlobal(QPointF(at));
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(browser.viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(browser.viewport(), &release);
            return true;
        }
    }
    return false;
}

}  // namespace test_support
