#pragma once

#include "surface/core/services.h"

namespace surface::qt {

// A modal Qt message box with one OK button. Its nested event loop keeps
// every window's timers ticking while it is open.
class QtMessageBox : public MessageBoxService {
public:
    void show(const std::string& text, const std::string& title, MessageIcon icon) override;
};

}  // namespace surface::qt
