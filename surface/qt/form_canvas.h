#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "caption_change.h"
#include "form_accessible.h"
#include "repaint_plan.h"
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
    void controlChanged(const Control& control, const Rect& oldClientArea);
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
    void requestStroke(const Line& line, bool came);
    // Asks for `dirty` to be repainted: whole, or with only `alone` drawn.
    void ask(const QRect& dirty, const Line* alone = nullptr);
    // What of `area` the shown controls in front of a line may paint over; the
    // whole of it for a line in a container. Elsewhere in `area` the line can
    // be drawn alone over what is on screen.
    QRegion inFrontOf(const Line& line, const QRegion& area) const;
    // Whether a line can be drawn alone over what the window shows: what it
    // shows stays in its repainted areas until painted over, and those areas
    // end on whole device pixels.
    bool drawsLinesAlone();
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
    void rememberArea(const Control& control);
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
    // Each label as last drawn: its old place when the caption changes its
    // width, and its old caption, so that a caption changed in a few of its
    // characters repaints those alone. Kept from the first frame on, so a
    // window's text is not laid out before the window can appear.
    std::unordered_map<const Control*, DrawnLabel> labelsDrawn_;
    bool drawn_ = false;
    bool renderingAside_ = false;  // into another device than the window
    std::function<void(const QRect&)> updateHook_;
    RepaintPlan plan_;
    // The lines shown at the last frame or shown since: one that is not here
    // when it changes has just come.
    std::unordered_set<const Control*> linesShown_;
    std::unique_ptr<CanvasAccessibility> accessibility_;
    Control* pressed_ = nullptr;
    bool releaseTaken_ = false;
    bool frameless_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace surface::qt
