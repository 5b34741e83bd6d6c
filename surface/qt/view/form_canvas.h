#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "form_accessible.h"
#include "picture_store.h"
#include "surface/core/runtime.h"

namespace surface::qt {

// A form's client area: paints the form's drawn controls, holds real widgets
// for its text boxes and buttons, and turns clicks into the form's events.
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
    QWidget* widgetFor(const Control& control) const;
    CanvasAccessibility& accessibility() const { return *accessibility_; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dispatch(const std::function<void()>& event);
    void click(Control* control);
    void doubleClick(Control* control);
    void requestUpdate(const QRectF& area);
    void createWidget(Control& control);
    // Sets on a control's widget what of its look changed since the last time.
    void syncWidget(const Control& control);
    // Gives a text box the font its whole text fits in (see fittingFont).
    void fitText(const TextBox& box);
    // Tells a text box the colour behind it when only the form's background
    // lies there, so that it paints its corners itself; then each text box
    // over an area where a drawn control changed, came or went.
    void refreshBackdrop(QWidget& box) const;
    void refreshBackdrops(const QRectF& changedArea);
    // Keeps where `control`, and the controls it holds, are drawn now.
    void rememberAreas(const Control& control);
    void labelChanged(const Label& label);
    bool keyPressed(Control& control, const QKeyEvent& key);

    Form* form_;
    Runtime& runtime_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<QObject*, Control*> widgetControls_;
    // What each widget was last given from its control.
    struct WidgetLook {
        QRect geometry;
        bool enabled = true;
        bool shown = true;
        Font font;
        std::optional<Colour> base;    // a text box's back colour
        std::optional<Colour> text;    // a text box's fore colour
        std::optional<Colour> button;  // a graphical button's back colour
        Alignment alignment = Alignment::Left;
        static WidgetLook of(const Control& control);
    };
    std::unordered_map<const Control*, WidgetLook> widgetLooks_;
    // Where each drawn control was drawn at its last change: a change
    // repaints that area and the one it is drawn in now.
    std::unordered_map<const Control*, QRectF> drawnAreas_;
    PictureStore pictures_;
    std::function<void(const QRect&)> updateHook_;
    std::unique_ptr<CanvasAccessibility> accessibility_;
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
