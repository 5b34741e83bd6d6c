/*
 * Builds a QAction tree from the menu model by recursion and keeps a map from each item to its
 * action, through which later model changes reach the screen.
 */
#include "form_menu_bar.h"

#include <QMenu>

namespace surface::qt {

FormMenuBar::FormMenuBar(QWidget& bar, const std::vector<std::unique_ptr<MenuItem>>& items,
                         std::function<void(MenuItem&)> triggered)
    : triggered_(std::move(triggered))
{
    addItems(bar, items);
}

void FormMenuBar::addItems(QWidget& parent, const std::vector<std::unique_ptr<MenuItem>>& items)
{
    for (const auto& owned : items) {
        MenuItem& item = *owned;
        QAction* action = nullptr;
        if (item.isSubMenu()) {
            auto* menu = new QMenu(QString::fromStdString(item.caption()), &parent);
            addItems(*menu, item.children());
            action = menu->menuAction();
        } else {
            action = new QAction(QString::fromStdString(item.caption()), &parent);
            // The slot captures this object and the item by reference; after detach() it no longer
            // touches the item, but still reads detached_ here.
            QObject::connect(action, &QAction::triggered, action, [this, &item, action] {
                if (detached_) return;
                // Qt flips a checkable action by itself; the model decides.
                action->setChecked(item.checked());
                // Called last, so a check mark the handler changes through update() is not
                // overwritten.
                triggered_(item);
            });
        }
        parent.addAction(action);
        // Must precede update(), which finds the action through this map and otherwise returns
        // without setting the check mark.
        actions_[&item] = action;
        update(item);
    }
}

void FormMenuBar::update(const MenuItem& item)
{
    QAction* action = actionFor(item);
    if (!action) return;
    action->setText(QString::fromStdString(item.caption()));
    // An unchecked entry is not checkable, so Qt does not toggle it when picked.
    action->setCheckable(item.checked());
    action->setChecked(item.checked());
}

QAction* FormMenuBar::actionFor(const MenuItem& item) const
{
    const auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

}  // namespace surface::qt
