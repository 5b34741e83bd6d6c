#include "activation_change.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace surface::qt {

bool passActivationChange(QWidget& widget, QEvent& event)
{
    if (event.type() != QEvent::WindowActivate && event.type() != QEvent::WindowDeactivate) return false;
    // A copy of the list: a child may come or go while it handles the event.
    const QObjectList children = widget.children();
    for (QObject* child : children) {
        auto* inside = qobject_cast<QWidget*>(child);
        if (inside && inside->isVisible() && !inside->isWindow()) QCoreApplication::sendEvent(inside, &event);
    }
    return true;
}

}  // namespace surface::qt
