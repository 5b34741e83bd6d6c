#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

#include "picture_store.h"
#include "surface/core/runtime.h"
#include "widget_host.h"

namespace surface::qt {

// Told what a screen reader may need to hear of a canvas.
class CanvasListener {
public:
    virtual ~CanvasListener() = default;
    // A label's caption, visibility or look changed.
    virtual void labelChanged(const Label& label) = 0;
    // The form is going away.
    virtual void released() = 0;
};

// A form's client area: paints the form's drawn controls and repaints what
// changed, holds real widgets for its text boxes and buttons (WidgetHost),
// and turns clicks into the form's events.
class FormCanvas : public QWidget {
    Q_OBJECT
public:
    FormCanvas(Form& form, Runtime& runtime, QWidget* parent = nullptr);
    ~FormCanvas() override;

    // The form is going away: from now on nothing reaches it.
    void detach();
    Form* form() const { return form_; }

    // A frameless window is moved by dragging its background and closed from a
    // context menu.
    void setFrameless(bool frameless) { frameless_ = frameless; }
    std::function<void()> onCloseRequested;

    // What the form tells its view.
    void controlChanged(const Control& control);
    void textChanged(const TextBox& box);
    void orderChanged();

    // The control a click at `px` goes to: the frontmost shown, enabled one
    // there that takes clicks.
    Control* controlAt(QPointF px) const;
    QWidget* widgetFor(const Control& control) const { return host_->widgetFor(control); }
    void setListener(std::unique_ptr<CanvasListener> listener) { listener_ = std::move(listener); }
    CanvasListener* listener() const { return listener_.get(); }

    // Has the pictures of the next frame rendered ahead (see PictureStore).
    void preparePictures();

    // Paints the client area and its widgets whole into `device`, leaving
    // what the next frame on screen repaints as it was.
    void renderInto(QPaintDevice& device);

    // Sees every area the canvas asks to repaint (for tests).
    void setUpdateHook(std::function<void(const QRect&)> hook) { updateHook_ = std::move(hook); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void dispatch(const std::function<void()>& event);
    void click(Control* control);
    void doubleClick(Control* control);
    void requestUpdate(const QRectF& area);
    // Keeps where `control`, and the controls it holds, are drawn now.
    void rememberAreas(const Control& control);

    Form* form_;
    Runtime& runtime_;
    // Where each drawn control was drawn at its last change: a change
    // repaints that area and the one it is drawn in now.
    DrawnAreas drawnAreas_;
    WidgetHost* host_;
    PictureStore pictures_;
    std::function<void(const QRect&)> updateHook_;
    std::unique_ptr<CanvasListener> listener_;
    Control* pressed_ = nullptr;
    bool releaseTaken_ = false;
    bool frameless_ = false;
    // Where a press on a frameless window's background began, until it
    // travels far enough to be a drag.
    std::optional<QPoint> dragFrom_;
    // Moved by the canvas itself, where the window manager cannot move it.
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace surface::qt
