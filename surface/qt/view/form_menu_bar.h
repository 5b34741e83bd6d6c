#pragma once

#include <QAction>
#include <QWidget>
#include <functional>
#include <unordered_map>

#include "surface/core/menu.h"

namespace surface::qt {

// A form's menu bar as Qt actions: captions keep their '&' access keys, an
// entry with entries under it opens a sub-menu, and a checked entry shows
// a check mark.
class FormMenuBar {
public:
    // Adds the top-level entries to `bar`, a menu bar or a widget that shows
    // its actions as one. `triggered` runs when the user picks an entry
    // without entries under it.
    FormMenuBar(QWidget& bar, const std::vector<std::unique_ptr<MenuItem>>& items,
                std::function<void(MenuItem&)> triggered);

    // The form is going away: picking an entry does nothing from now on.
    void detach() { detached_ = true; }

    // The entry's caption or check mark changed in the model.
    void update(const MenuItem& item);
    QAction* actionFor(const MenuItem& item) const;

private:
    void addItems(QWidget& parent, const std::vector<std::unique_ptr<MenuItem>>& items);

    std::function<void(MenuItem&)> triggered_;
    std::unordered_map<const MenuItem*, QAction*> actions_;
    bool detached_ = false;
};

}  // namespace surface::qt
