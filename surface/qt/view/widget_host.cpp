#include "widget_host.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "application_style.h"
#include "control_geometry.h"
#include "qt_style.h"
#include "text_box_fit.h"

namespace surface::qt {

namespace {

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

bool WidgetHost::hosts(const Control& control)
{
    return control.kind() == ControlKind::TextBox || control.kind() == ControlKind::Button;
}

WidgetHost::WidgetHost(QWidget& canvas, Form& form, const DrawnAreas& drawn, Events events)
    : QObject(&canvas), canvas_(canvas), form_(&form), drawn_(drawn), events_(std::move(events))
{
    for (const auto& control : form.controls())
        if (hosts(*control)) create(*control);
    orderChanged();
}

void WidgetHost::detach()
{
    form_ = nullptr;
    for (auto& [control, widget] : widgets_) widget->disconnect(this);
}

void WidgetHost::create(Control& control)
{
    QWidget* widget = nullptr;
    if (control.kind() == ControlKind::TextBox) {
        auto& box = static_cast<TextBox&>(control);
        auto* edit = new QLineEdit(&canvas_);
        // Qt's own limit of 32767 characters stays: a line edit lays out its whole
        // text at every keystroke, so a pasted megabyte would stall typing.
        edit->setText(QString::fromStdString(box.text()));
        // Only what the user types: text set from the model raises no textEdited.
        connect(edit, &QLineEdit::textEdited, this,
                [this, &box](const QString& text) { events_.typed(box, text.toStdString()); });
        if (box.labelledBy())
            edit->setAccessibleName(captionText(*box.labelledBy()));
        else if (!box.accessibleName().empty())
            edit->setAccessibleName(QString::fromStdString(box.accessibleName()));
        widget = edit;
    } else {
        auto& button = static_cast<Button&>(control);
        auto* push = new QPushButton(&canvas_);
        push->setText(QString::fromStdString(button.caption()));
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, [this, &button] { events_.click(button); });
        widget = push;
    }
    widget->installEventFilter(this);
    widgets_[&control] = widget;
    controls_[widget] = &control;
    sync(control);
}

WidgetHost::Look WidgetHost::Look::of(const Control& control)
{
    Look look{enclosingPixels(toPixels(control.clientBounds())), control.enabled(), isShown(control)};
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

void WidgetHost::sync(const Control& control)
{
    QWidget* widget = widgetFor(control);
    if (!widget) return;
    const Look now = Look::of(control);
    const auto given = looks_.find(&control);
    const Look* before = given == looks_.end() ? nullptr : &given->second;
    // Only what changed is set: the toolkit's font and palette setters work
    // the widget's font or palette out again from its parents at every call,
    // even when given the value it has, and a face may set a text box's
    // colours every second.
    const auto changed = [before, &now](auto Look::*part) { return !before || before->*part != now.*part; };
    if (changed(&Look::geometry)) widget->setGeometry(now.geometry);
    if (changed(&Look::enabled)) widget->setEnabled(now.enabled);
    if (changed(&Look::font)) widget->setFont(toQFont(now.font));
    if (control.kind() == ControlKind::TextBox && (changed(&Look::font) || changed(&Look::geometry)))
        fitText(static_cast<const TextBox&>(control));
    if (changed(&Look::alignment))
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setAlignment(toQtAlignment(now.alignment) | Qt::AlignVCenter);
    if (changed(&Look::base) || changed(&Look::text) || changed(&Look::button)) {
        QPalette palette = widget->palette();
        if (now.base) palette.setColor(QPalette::Base, toQColor(*now.base));
        if (now.text) palette.setColor(QPalette::Text, toQColor(*now.text));
        if (now.button) palette.setColor(QPalette::Button, toQColor(*now.button));
        widget->setPalette(palette);
    }
    if (changed(&Look::shown)) widget->setVisible(now.shown);
    looks_.insert_or_assign(&control, now);
    if (control.kind() == ControlKind::TextBox && changed(&Look::geometry)) refreshBackdrop(*widget);
}

void WidgetHost::controlChanged(const Control& control)
{
    if (form_) sync(control);
}

void WidgetHost::textChanged(const TextBox& box)
{
    auto* edit = qobject_cast<QLineEdit*>(widgetFor(box));
    if (!edit) return;
    const QString text = QString::fromStdString(box.text());
    if (edit->text() == text) return;
    edit->setText(text);
    fitText(box);
}

void WidgetHost::fitText(const TextBox& box)
{
    // Text the user types scrolls in the box as usual: only text set from the model is fitted.
    auto* edit = qobject_cast<QLineEdit*>(widgetFor(box));
    if (!edit) return;
    const QFont fitting = fittingFont(*edit, toQFont(box.font()), edit->text());
    if (edit->font() != fitting) edit->setFont(fitting);
}

void WidgetHost::orderChanged()
{
    if (!form_) return;
    // Widgets stack among themselves as the drawing order says; raising from
    // the back leaves the frontmost on top.
    const auto& order = form_->drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (QWidget* widget = widgetFor(**it)) widget->raise();
}

void WidgetHost::labelChanged(const Label& label)
{
    for (const auto& [control, widget] : widgets_) {
        if (control->kind() != ControlKind::TextBox || static_cast<const TextBox*>(control)->labelledBy() != &label)
            continue;
        if (const QString name = captionText(label); widget->accessibleName() != name) widget->setAccessibleName(name);
    }
}

void WidgetHost::refreshBackdrop(QWidget& box) const
{
    if (!form_) return;
    const QRectF area(box.geometry());
    for (const auto& [control, drawn] : drawn_) {
        if (isShown(*control) && drawn.intersects(area)) {
            setTextBoxBackdrop(box, std::nullopt);
            return;
        }
    }
    setTextBoxBackdrop(box, toQColor(form_->design().backColor));
}

void WidgetHost::refreshBackdrops(const QRectF& changedArea)
{
    for (const auto& [control, widget] : widgets_)
        if (control->kind() == ControlKind::TextBox && changedArea.intersects(QRectF(widget->geometry())))
            refreshBackdrop(*widget);
}

QWidget* WidgetHost::widgetFor(const Control& control) const
{
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

bool WidgetHost::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = controls_.find(watched);
    if (it == controls_.end() || !form_) return QObject::eventFilter(watched, event);
    // A text box passes its double-click to the form and goes on selecting.
    if (event->type() == QEvent::MouseButtonDblClick && it->second->kind() == ControlKind::TextBox &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The handler may close the window, and a message box it shows may
        // let the text box be destroyed before this returns.
        const QPointer<QObject> guard(watched);
        events_.doubleClick(*it->second);
        if (!guard) return true;
    }
    if (event->type() == QEvent::KeyPress && keyPressed(*it->second, static_cast<QKeyEvent&>(*event))) return true;
    // Whether a text box can paint its own corners depends on its style.
    if (event->type() == QEvent::StyleChange && it->second->kind() == ControlKind::TextBox)
        refreshBackdrop(*static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

// Runs what the key stands for; false leaves the key to the widget.
bool WidgetHost::keyPressed(Control& control, const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key.isAutoRepeat()) return false;
    for (const KeyRow& row : Keys) {
        if (row.kind != control.kind() || row.key != key.key()) continue;
        if (row.action == KeyAction::DoubleClick) {
            if (!control.onDblClick) return false;
            events_.doubleClick(control);
        } else {
            events_.click(control);
        }
        return true;
    }
    return false;
}

}  // namespace surface::qt
