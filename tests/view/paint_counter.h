#pragma once

#include <QEvent>
#include <QObject>

namespace view_tests {

// Counts the paints of the widget it filters the events of.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace view_tests
