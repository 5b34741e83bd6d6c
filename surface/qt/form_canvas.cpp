#include "form_canvas.h"

#include <QBackingStore>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWindow>
#include <cmath>

#include "activation_change.h"
#include "application_style.h"
#include "control_geometry.h"
#include "form_painter.h"
#include "qt_style.h"
#include "text_box_fit.h"

namespace surface::qt {

namespace {

constexpr qreal Px = TwipsPerPixel;

// `area` of a control, widened by how far its old look may reach beyond its
// rectangle.
QRectF widened(const Control& control, const QRectF& area)
{
    constexpr qreal antialias = 1.0;
    qreal margin = antialias;
    if (control.kind() == ControlKind::Shape) margin = static_cast<const Shape&>(control).borderWidth() + antialias;
    if (control.kind() == ControlKind::Line) margin = static_cast<const Line&>(control).width() / 2.0 + 2 * antialias;
    return area.adjusted(-margin, -margin, margin, margin);
}

bool isWidgetKind(const Control& c)
{
    return c.kind() == ControlKind::TextBox || c.kind() == ControlKind::Button;
}

// What a key does to the control whose widget has the focus. A text box that
// opens something on a double-click opens it from the keyboard too; a button
// is pressed by Enter as well as by Space.
enum class KeyAction { DoubleClick, Click };
struct KeyRow {
    ControlKind kind;
    Qt::Key key;
    KeyAction action;
};
constexpr KeyRow Keys[] = {
    {ControlKind::TextBox, Qt::Key_Return, KeyAction::DoubleClick},
    {ControlKind::TextBox, Qt::Key_Enter, KeyAction::DoubleClick},
    {ControlKind::TextBox, Qt::Key_Space, KeyAction::DoubleClick},
    {ControlKind::Button, Qt::Key_Return, KeyAction::Click},
    {ControlKind::Button, Qt::Key_Enter, KeyAction::Click},
};

}  // namespace

FormCanvas::FormCanvas(Form& form, Runtime& runtime, QWidget* parent)
    : QWidget(parent), form_(&form), runtime_(runtime), accessibility_(std::make_unique<CanvasAccessibility>(*this))
{
    const QSize client(static_cast<int>(std::ceil(form.design().clientWidth / Px)),
                       static_cast<int>(std::ceil(form.design().clientHeight / Px)));
    setFixedSize(client);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const auto& control : form.controls())
        if (isWidgetKind(*control)) createWidget(*control);
    orderChanged();
}

FormCanvas::~FormCanvas() = default;

void FormCanvas::detach()
{
    form_ = nullptr;
    pressed_ = nullptr;
    plan_ = RepaintPlan();
    linesShown_.clear();
    accessibility_->release();
    for (auto& [control, widget] : widgets_) widget->disconnect(this);
}

void FormCanvas::dispatch(const std::function<void()>& event)
{
    if (runtime_.reaches(form_)) runtime_.dispatch(event);
}

void FormCanvas::click(Control* control)
{
    if (control && control->onClick) dispatch([control] { control->onClick(control->index()); });
}

void FormCanvas::doubleClick(Control* control)
{
    if (control && control->onDblClick) dispatch([control] { control->onDblClick(control->index()); });
}

// Widgets -------------------------------------------------------------------

void FormCanvas::createWidget(Control& control)
{
    QWidget* widget = nullptr;
    if (control.kind() == ControlKind::TextBox) {
        auto& box = static_cast<TextBox&>(control);
        auto* edit = new QLineEdit(this);
        // Qt's own limit of 32767 characters stays: a line edit lays out its whole
        // text at every keystroke, so a pasted megabyte would stall typing.
        edit->setText(QString::fromStdString(box.text()));
        // Only what the user types: text set from the model raises no textEdited.
        connect(edit, &QLineEdit::textEdited, this,
                [this, &box](const QString& text) { dispatch([&box, text] { box.userSetText(text.toStdString()); }); });
        if (box.labelledBy())
            edit->setAccessibleName(captionText(*box.labelledBy()));
        else if (!box.accessibleName().empty())
            edit->setAccessibleName(QString::fromStdString(box.accessibleName()));
        widget = edit;
    } else {
        auto& button = static_cast<Button&>(control);
        auto* push = new QPushButton(this);
        push->setText(QString::fromStdString(button.caption()));
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, [this, &button] { click(&button); });
        widget = push;
    }
    widget->installEventFilter(this);
    widgets_[&control] = widget;
    widgetControls_[widget] = &control;
    syncWidget(control);
}

FormCanvas::WidgetLook FormCanvas::WidgetLook::of(const Control& control)
{
    WidgetLook look{enclosingPixels(toPixels(control.clientBounds())), control.enabled(), isShown(control)};
    if (control.kind() == ControlKind::TextBox) {
        const auto& box = static_cast<const TextBox&>(control);
        look.font = box.font();
        look.base = box.backColor();
        look.text = box.foreColor();
        look.alignment = box.alignment();
    } else {
        const auto& button = static_cast<const Button&>(control);
        look.font = button.font();
        if (button.graphical()) look.button = button.backColor();
    }
    return look;
}

void FormCanvas::syncWidget(const Control& control)
{
    QWidget* widget = widgetFor(control);
    if (!widget) return;
    const WidgetLook now = WidgetLook::of(control);
    const auto given = widgetLooks_.find(&control);
    const WidgetLook* before = given == widgetLooks_.end() ? nullptr : &given->second;
    // Only what changed is set: the toolkit's font and palette setters work
    // the widget's font or palette out again from its parents at every call,
    // even when given the value it has, and a face may set a text box's
    // colours every second.
    const auto changed = [before, &now](auto WidgetLook::*part) { return !before || before->*part != now.*part; };
    if (changed(&WidgetLook::geometry)) widget->setGeometry(now.geometry);
    if (changed(&WidgetLook::enabled)) widget->setEnabled(now.enabled);
    if (changed(&WidgetLook::font)) widget->setFont(toQFont(now.font));
    if (control.kind() == ControlKind::TextBox && (changed(&WidgetLook::font) || changed(&WidgetLook::geometry)))
        fitText(static_cast<const TextBox&>(control));
    if (changed(&WidgetLook::alignment))
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setAlignment(toQtAlignment(now.alignment) | Qt::AlignVCenter);
    if (changed(&WidgetLook::base) || changed(&WidgetLook::text) || changed(&WidgetLook::button)) {
        QPalette palette = widget->palette();
        if (now.base) palette.setColor(QPalette::Base, toQColor(*now.base));
        if (now.text) palette.setColor(QPalette::Text, toQColor(*now.text));
        if (now.button) palette.setColor(QPalette::Button, toQColor(*now.button));
        widget->setPalette(palette);
    }
    if (changed(&WidgetLook::shown)) widget->setVisible(now.shown);
    widgetLooks_.insert_or_assign(&control, now);
    if (control.kind() == ControlKind::TextBox && changed(&WidgetLook::geometry)) refreshBackdrop(*widget);
}

void FormCanvas::refreshBackdrop(QWidget& box) const
{
    // Known from the first frame on, when the labels' places are: a label's
    // text is not laid out before the window can appear.
    if (!form_ || !drawn_) return;
    const QRectF area(box.geometry());
    for (const auto& control : form_->controls()) {
        if (isWidgetKind(*control) || control->kind() == ControlKind::Timer || !isShown(*control)) continue;
        const auto label = labelsDrawn_.find(control.get());
        const QRectF drawn = label != labelsDrawn_.end() ? label->second.look.area : drawnArea(*control);
        if (widened(*control, drawn).intersects(area)) {
            setTextBoxBackdrop(box, std::nullopt);
            return;
        }
    }
    setTextBoxBackdrop(box, toQColor(form_->design().backColor));
}

void FormCanvas::refreshBackdrops(const QRectF& changedArea)
{
    for (const auto& [control, widget] : widgets_)
        if (control->kind() == ControlKind::TextBox && changedArea.intersects(QRectF(widget->geometry())))
            refreshBackdrop(*widget);
}

QWidget* FormCanvas::widgetFor(const Control& control) const
{
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

bool FormCanvas::event(QEvent* event)
{
    // The form's colours are its own, the same in an active window and an
    // inactive one; its text boxes and buttons repaint themselves as needed.
    if (passActivationChange(*this, *event)) return true;
    return QWidget::event(event);
}

bool FormCanvas::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = widgetControls_.find(watched);
    if (it == widgetControls_.end()) return QWidget::eventFilter(watched, event);
    // A text box passes its double-click to the form and goes on selecting.
    if (event->type() == QEvent::MouseButtonDblClick && it->second->kind() == ControlKind::TextBox &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The handler may close the window, and a message box it shows may
        // let the text box be destroyed before this returns.
        const QPointer<QObject> guard(watched);
        doubleClick(it->second);
        if (!guard) return true;
    }
    if (event->type() == QEvent::KeyPress && keyPressed(*it->second, static_cast<QKeyEvent&>(*event))) return true;
    // Whether a text box can paint its own corners depends on its style.
    if (event->type() == QEvent::StyleChange && it->second->kind() == ControlKind::TextBox)
        refreshBackdrop(*static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

// Runs what the key stands for; false leaves the key to the widget.
bool FormCanvas::keyPressed(Control& control, const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key.isAutoRepeat()) return false;
    for (const KeyRow& row : Keys) {
        if (row.kind != control.kind() || row.key != key.key()) continue;
        if (row.action == KeyAction::DoubleClick) {
            if (!control.onDblClick) return false;
            doubleClick(&control);
        } else {
            click(&control);
        }
        return true;
    }
    return false;
}

// What the form tells us -------------------------------------------------------

void FormCanvas::rememberArea(const Control& control)
{
    if (control.kind() != ControlKind::Label) return;
    labelsDrawn_.insert_or_assign(&control, DrawnLabel::of(static_cast<const Label&>(control)));
}

void FormCanvas::labelChanged(const Label& label)
{
    accessibility_->labelChanged(label);
    for (const auto& [control, widget] : widgets_) {
        if (control->kind() != ControlKind::TextBox || static_cast<const TextBox*>(control)->labelledBy() != &label)
            continue;
        if (const QString name = captionText(label); widget->accessibleName() != name) widget->setAccessibleName(name);
    }
}

void FormCanvas::controlChanged(const Control& control, const Rect& oldClientArea)
{
    if (!form_) return;
    if (isWidgetKind(control)) {
        syncWidget(control);
        return;
    }
    if (control.kind() == ControlKind::Label) {
        const auto& label = static_cast<const Label&>(control);
        labelChanged(label);
        const auto drawn = labelsDrawn_.find(&control);
        if (drawn_ && drawn != labelsDrawn_.end()) {
            if (const std::optional<QRectF> part = changedCharacters(label, drawn->second)) {
                rememberArea(control);
                requestUpdate(widened(control, *part));
                return;
            }
        }
    }
    if (control.kind() == ControlKind::Line) {
        const bool came = isShown(control) && linesShown_.insert(&control).second;
        if (!isShown(control)) linesShown_.erase(&control);
        if (oldClientArea == control.clientBounds()) {
            // A line that came or went: only what lies under its stroke.
            refreshBackdrops(widened(control, drawnArea(control)));
            requestStroke(static_cast<const Line&>(control), came);
            return;
        }
    }
    // The old place and the new one, each on its own: a control that moves
    // far leaves the pixels between untouched.
    QRectF before = widened(control, toPixels(oldClientArea));
    if (const auto it = labelsDrawn_.find(&control); it != labelsDrawn_.end()) before |= it->second.look.area;
    const QRectF after = widened(control, drawnArea(control));
    if (drawn_) rememberArea(control);
    refreshBackdrops(before | after);
    if (before.intersects(after)) {
        requestUpdate(before | after);
    } else {
        requestUpdate(before);
        requestUpdate(after);
    }
}

void FormCanvas::textChanged(const TextBox& box)
{
    auto* edit = qobject_cast<QLineEdit*>(widgetFor(box));
    if (!edit) return;
    const QString text = QString::fromStdString(box.text());
    if (edit->text() == text) return;
    edit->setText(text);
    fitText(box);
}

void FormCanvas::fitText(const TextBox& box)
{
    // Text the user types scrolls in the box as usual: only text set from the model is fitted.
    auto* edit = qobject_cast<QLineEdit*>(widgetFor(box));
    if (!edit) return;
    const QFont fitting = fittingFont(*edit, toQFont(box.font()), edit->text());
    if (edit->font() != fitting) edit->setFont(fitting);
}

void FormCanvas::orderChanged()
{
    if (!form_) return;
    // Widgets stack among themselves as the drawing order says; raising from
    // the back leaves the frontmost on top.
    const auto& order = form_->drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (QWidget* widget = widgetFor(**it)) widget->raise();
}

void FormCanvas::requestUpdate(const QRectF& area)
{
    const QRect dirty = enclosingPixels(area) & rect();
    if (dirty.isEmpty()) return;
    ask(dirty);
    update(dirty);
}

void FormCanvas::ask(const QRect& dirty, const Line* alone)
{
    if (updateHook_) updateHook_(dirty);
    if (alone)
        plan_.addStroke(*alone, dirty);
    else
        plan_.repaint(dirty);
}

QRegion FormCanvas::inFrontOf(const Line& line, const QRegion& area) const
{
    if (line.container() || !isShown(line)) return area;
    QRegion front;
    for (const Control* control : form_->drawOrder()) {
        if (control == &line) return front;
        if (!isShown(*control)) continue;
        if (const QRect drawn = enclosingPixels(drawnArea(*control)); area.intersects(drawn)) front += area & drawn;
    }
    return area;
}

void FormCanvas::requestStroke(const Line& line, bool came)
{
    // A slanting line's box is mostly not the line: the stroke is covered by
    // short pieces instead, so the other controls in that box (the rays of a
    // fan crossing it) are redrawn only where they meet this one.
    QRegion region;
    for (const QRectF& piece : strokePieces(line)) {
        const QRect dirty = enclosingPixels(piece) & rect();
        if (dirty.isEmpty()) continue;
        const QRegion front = came && drawn_ ? inFrontOf(line, dirty) : QRegion(dirty);
        for (const QRect& part : front) ask(part);
        for (const QRect& part : QRegion(dirty) - front) ask(part, &line);
        region += dirty;
    }
    if (!region.isEmpty()) update(region);
}

// Painting and input -------------------------------------------------------------

void FormCanvas::paintEvent(QPaintEvent* event)
{
    if (!form_) return;
    if (!drawn_) {
        // Nothing was on screen before this frame, so no old place to clear.
        for (const auto& control : form_->controls()) {
            rememberArea(*control);
            if (control->kind() == ControlKind::Line && isShown(*control)) linesShown_.insert(control.get());
        }
        drawn_ = true;
        refreshBackdrops(rect());
    }
    QPainter painter(this);
    if (renderingAside_) {
        paintForm(painter, *form_, event->region());
        return;
    }
    const bool alonePossible = drawsLinesAlone();
    const RepaintPlan::Frame frame = plan_.take(event->region(), [&](const Line& line, const QRegion& area) {
        return alonePossible && inFrontOf(line, area).isEmpty();
    });
    paintForm(painter, *form_, frame.whole);
    for (const auto& stroke : frame.strokes) paintLineAlone(painter, *stroke.line, stroke.area);
}

bool FormCanvas::drawsLinesAlone()
{
    // Before a frame, a backing store whose window has an alpha channel
    // clears the areas it repaints, and a line drawn alone there would be
    // drawn over nothing. X11's does so only for a window with an alpha
    // visual, whatever format its image has; others (Wayland's, whose buffers
    // carry alpha for the window's decorations) whenever their image has it.
    // At a fractional pixel ratio the areas' edges fall inside device
    // pixels, which the frame repaints whole round them: a line drawn alone
    // there too would be drawn twice.
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::round(ratio)) return false;
    const QWindow* handle = window()->windowHandle();
    if (!handle || handle->format().hasAlpha()) return false;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return true;
    QBackingStore* store = backingStore();
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image && !static_cast<const QImage*>(device)->hasAlphaChannel();
}

void FormCanvas::renderInto(QPaintDevice& device)
{
    const QScopedValueRollback aside(renderingAside_, true);
    render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
}

Control* FormCanvas::controlAt(QPointF px) const
{
    if (!form_) return nullptr;
    const QRectF whole(QPointF(0, 0), QSizeF(size()));
    for (Control* control : form_->drawOrder()) {
        if (isWidgetKind(*control) || !control->takesClicks() || !control->enabled() || !isShown(*control)) continue;
        const QRectF area = control->kind() == ControlKind::Label ? labelArea(static_cast<const Label&>(*control))
                                                                  : toPixels(control->clientBounds());
        if ((area & containerClip(*control, whole)).contains(px)) return control;
    }
    return nullptr;
}

void FormCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = controlAt(event->position());
    releaseTaken_ = false;
    if (pressed_ || !frameless_) return;
    // The background of a window without a frame is its handle.
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove()) return;
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - window()->pos();
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - dragOffset_);
}

void FormCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    Control* target = pressed_;
    pressed_ = nullptr;
    if (releaseTaken_ || !target || controlAt(event->position()) != target) return;
    click(target);
}

void FormCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    Control* target = controlAt(event->position());
    if (target && target->onDblClick) {
        releaseTaken_ = true;
        doubleClick(target);
        return;
    }
    // Without a double-click handler the second click is a click of its own.
    pressed_ = target;
    releaseTaken_ = false;
}

void FormCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    if (!frameless_ || !onCloseRequested) return;
    // Not a child of the canvas: a timer may close the window while the menu is open.
    QMenu menu;
    const QAction* close = menu.addAction(tr("Close"));
    const QPointer<FormCanvas> self(this);
    if (menu.exec(event->globalPos()) == close && self && onCloseRequested) onCloseRequested();
}

}  // namespace surface::qt
