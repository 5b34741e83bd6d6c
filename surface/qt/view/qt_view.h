#pragma once

#include <QPointer>
#include <unordered_map>

#include "form_window.h"
#include "surface/core/runtime.h"

namespace surface::qt {

// Gives every open form a window on screen: made when the form loads, shown
// and raised when it is shown, hidden and let go when it closes. The
// application quits when the program ends.
class QtView : public RuntimeListener {
public:
    explicit QtView(Runtime& runtime);
    ~QtView() override;
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;

    FormWindow* windowOf(const Form& form) const;

    // Off for the scenario runner, which renders windows without showing them.
    void setShowWindows(bool show) { showWindows_ = show; }

    void formLoaded(Form& form) override;
    void formShown(Form& form) override;
    void formClosing(Form& form) override;
    void programEnded() override;

private:
    Runtime& runtime_;
    std::unordered_map<const Form*, QPointer<FormWindow>> windows_;
    bool showWindows_ = true;
    PlaceMemory places_;
};

}  // namespace surface::qt
