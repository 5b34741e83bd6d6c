#include "form_canvas.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <cmath>

#include "activation_change.h"
#include "control_geometry.h"
#include "form_painter.h"

namespace surface::qt {

namespace {
constexpr qreal Px = TwipsPerPixel;
}  // namespace

FormCanvas::FormCanvas(Form& form, Runtime& runtime, QWidget* parent) : QWidget(parent), form_(&form), runtime_(runtime)
{
    const QSize client(static_cast<int>(std::ceil(form.design().clientWidth / Px)),
                       static_cast<int>(std::ceil(form.design().clientHeight / Px)));
    setFixedSize(client);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const auto& control : form.controls())
        if (!WidgetHost::hosts(*control) && control->kind() != ControlKind::Timer) rememberAreas(*control);
    host_ = new WidgetHost(*this, form, drawnAreas_,
                           {[this](Control& c) { click(&c); }, [this](Control& c) { doubleClick(&c); },
                            [this](TextBox& box, std::string text) {
                                dispatch([&box, text = std::move(text)] { box.userSetText(text); });
                            }});
}

FormCanvas::~FormCanvas() = default;

void FormCanvas::detach()
{
    form_ = nullptr;
    pressed_ = nullptr;
    if (listener_) listener_->released();
    host_->detach();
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

bool FormCanvas::event(QEvent* event)
{
    // The form's colours are its own, the same in an active window and an
    // inactive one; its text boxes and buttons repaint themselves as needed.
    if (passActivationChange(*this, *event)) return true;
    return QWidget::event(event);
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

void FormCanvas::controlChanged(const Control& control)
{
    if (!form_) return;
    if (WidgetHost::hosts(control)) {
        host_->controlChanged(control);
        return;
    }
    if (control.kind() == ControlKind::Timer) return;
    if (control.kind() == ControlKind::Label) {
        const auto& label = static_cast<const Label&>(control);
        if (listener_) listener_->labelChanged(label);
        host_->labelChanged(label);
    }
    // Where it was drawn and where it is drawn now, each on its own: a control
    // that moves far leaves the pixels between untouched.
    const auto known = drawnAreas_.find(&control);
    const QRectF before = known != drawnAreas_.end() ? known->second : drawnArea(control);
    rememberAreas(control);
    const QRectF after = drawnAreas_.at(&control);
    host_->refreshBackdrops(before | after);
    if (before.intersects(after)) {
        requestUpdate(before | after);
    } else {
        requestUpdate(before);
        requestUpdate(after);
    }
}

void FormCanvas::textChanged(const TextBox& box)
{
    host_->textChanged(box);
}

void FormCanvas::orderChanged()
{
    host_->orderChanged();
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

void FormCanvas::preparePictures()
{
    if (form_) qt::preparePictures(*form_, devicePixelRatioF(), pictures_);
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
        if (WidgetHost::hosts(*control) || !control->takesClicks() || !control->enabled() || !isShown(*control))
            continue;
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
