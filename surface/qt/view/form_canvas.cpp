#include "form_canvas.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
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
        if (!isWidgetKind(*control) && control->kind() != ControlKind::Timer) rememberAreas(*control);
    for (const auto& control : form.controls())
        if (isWidgetKind(*control)) createWidget(*control);
    orderChanged();
}

FormCanvas::~FormCanvas() = default;

void FormCanvas::detach()
{
    form_ = nullptr;
    pressed_ = nullptr;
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
    if (!form_) return;
    const QRectF area(box.geometry());
    for (const auto& [control, drawn] : drawnAreas_) {
        if (isShown(*control) && drawn.intersects(area)) {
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

void FormCanvas::rememberAreas(const Control& control)
{
    drawnAreas_.insert_or_assign(&control, drawnArea(control));
    // What a picture box holds moves with it.
    if (control.kind() != ControlKind::Picture) return;
    for (const auto& held : form_->controls())
        for (const Control* c = held->container(); c; c = c->container())
            if (c == &control) drawnAreas_.insert_or_assign(held.get(), drawnArea(*held));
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

void FormCanvas::controlChanged(const Control& control)
{
    if (!form_) return;
    if (isWidgetKind(control)) {
        syncWidget(control);
        return;
    }
    if (control.kind() == ControlKind::Timer) return;
    if (control.kind() == ControlKind::Label) labelChanged(static_cast<const Label&>(control));
    // Where it was drawn and where it is drawn now, each on its own: a control
    // that moves far leaves the pixels between untouched.
    const auto known = drawnAreas_.find(&control);
    const QRectF before = known != drawnAreas_.end() ? known->second : drawnArea(control);
    rememberAreas(control);
    const QRectF after = drawnAreas_.at(&control);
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
    if (updateHook_) updateHook_(dirty);
    update(dirty);
}

// Painting and input -------------------------------------------------------------

void FormCanvas::paintEvent(QPaintEvent* event)
{
    if (!form_) return;
    QPainter painter(this);
    paintForm(painter, *form_, event->region(), pictures_);
}

void FormCanvas::renderInto(QPaintDevice& device)
{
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
    dragging_ = false;
    dragFrom_.reset();
    if (pressed_ || !frameless_) return;
    // The background of a window without a frame is its handle, but only a
    // press that goes on to travel is a drag: a quick press and release (a
    // tap, a remote desktop's click) must not leave the window moving.
    dragFrom_ = event->globalPosition().toPoint();
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint at = event->globalPosition().toPoint();
    if (dragging_) {
        window()->move(at - dragOffset_);
        return;
    }
    if (!dragFrom_ || (at - *dragFrom_).manhattanLength() < QApplication::startDragDistance()) return;
    const QPoint from = *dragFrom_;
    dragFrom_.reset();
    // The window manager moves the window from here on, and keeps the pointer.
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove()) return;
    dragging_ = true;
    dragOffset_ = from - window()->pos();
    window()->move(at - dragOffset_);
}

void FormCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    dragFrom_.reset();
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
