#pragma once

#include <functional>

#include "surface/core/services.h"

class QWidget;

namespace surface::qt {

// A modal Qt message box with one OK button. Its nested event loop keeps
// every window's timers ticking while it is open.
class QtMessageBox : public MessageBoxService {
public:
    void show(const std::string& text, const std::string& title, MessageIcon icon) override;

    // Called with each box once it is on screen: a box a timer opened (the
    // alarm) may find the user in another program, so the desktop is asked to
    // draw their eye to it. Replaceable for tests.
    std::function<void(QWidget&)> alert = defaultAlert;
    static void defaultAlert(QWidget& box);
};

}  // namespace surface::qt
