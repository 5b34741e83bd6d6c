/*
 * Shows a box that lives on the stack and returns only once it is closed; an empty title falls
 * back to the application's display name.
 */
#include "qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "surface/qt/view/text_breaks.h"

namespace surface::qt {

void QtMessageBox::show(const std::string& text, const std::string& title, MessageIcon icon)
{
    QMessageBox box;
    box.setText(joinWithinWords(QString::fromStdString(text)));
    box.setWindowTitle(title.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(title));
    box.setIcon(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // The call waits for the event loop that exec runs; with the box as its context, it is dropped
    // if the box goes first.
    if (alert) QTimer::singleShot(0, &box, [this, &box] { alert(box); });
    box.exec();
}

void QtMessageBox::defaultAlert(QWidget& box)
{
    QApplication::alert(&box);
}

}  // namespace surface::qt
