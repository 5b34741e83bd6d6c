#pragma once

#include <QMargins>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "surface/core/runtime.h"

namespace surface::qt {

class FormCanvas;
class FormMenuBar;
class WrappingMenuBar;

// What the view keeps of the windows it showed, within one run: the frame of
// the face that stood last, for the next window whose place is the system's,
// and the window manager's frame around a titled window, known once one stood.
struct PlaceMemory {
    std::optional<QRect> faceFrame;
    std::optional<QMargins> titleFrame;
};

// The top-level window of one open form: its frame as designed, its menu bar
// and, under it, the canvas of exactly the designed client size. It repaints
// only what the form says has changed.
class FormWindow : public QWidget, public FormObserver {
    Q_OBJECT
public:
    FormWindow(Form& form, Runtime& runtime);
    ~FormWindow() override;

    // The window of an open form, if the view made one.
    static FormWindow* of(const Form& form);

    // The form is being destroyed: let go of it; the window no longer reaches it.
    void detach();
    Form* form() const { return form_; }
    FormCanvas* canvas() const { return canvas_; }
    // The menu bar, whose actions are the form's top-level menu entries.
    WrappingMenuBar* menuBar() const { return bar_; }

    // Shows the window (placed as designed the first time, by `memory` where
    // the system places it) and brings it to the front.
    void showAndRaise(const PlaceMemory& memory = {});
    // Notes in `memory` where this window stands, if it is on screen.
    void noteWhereItStands(PlaceMemory& memory) const;

    void controlChanged(const Control& control, const Rect& oldClientArea) override;
    void textChanged(const TextBox& box) override;
    void menuChanged(const MenuItem& item) override;
    void orderChanged() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A window destroyed by another client is closed by the close rules.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void applyFrame();
    void placeAtStart(const PlaceMemory& memory);
    void placeBeside(const QWidget& opener);
    void giveIcon();
    void requestClose();
    void noteChange();
    void announceDescription();

    Form* form_;
    Runtime& runtime_;
    FormCanvas* canvas_ = nullptr;
    WrappingMenuBar* bar_ = nullptr;
    std::unique_ptr<FormMenuBar> menus_;
    bool placed_ = false;
    bool iconGiven_ = false;
    // A listening screen reader is told that the description (the time
    // shown) changed, at most once for each second of the clock; the text is
    // built only when it asks for it.
    QTimer announceTimer_;
    std::int64_t announcedSecond_ = -1;
};

}  // namespace surface::qt
