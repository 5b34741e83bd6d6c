#include "form_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "activation_change.h"
#include "foreign_destroy.h"
#include "form_canvas.h"
#include "form_menu_bar.h"
#include "picture_store.h"
#include "window_placement.h"
#include "wrapping_menu_bar.h"

namespace surface::qt {

namespace {

QHash<const Form*, FormWindow*>& windows()
{
    static QHash<const Form*, FormWindow*> byForm;
    return byForm;
}

// The frame each border style asks for, before the buttons are added.
struct FrameRow {
    BorderStyle border;
    Qt::WindowFlags flags;
};
const FrameRow Frames[] = {
    {BorderStyle::FixedSingle, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint},
    {BorderStyle::FixedDialog, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint},
    {BorderStyle::None, Qt::Window | Qt::FramelessWindowHint},
};

// What the window manager's frame adds round a shown window on each side.
QMargins frameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

FormWindow::FormWindow(Form& form, Runtime& runtime) : QWidget(nullptr), form_(&form), runtime_(runtime)
{
    windows().insert(&form, this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QString::fromStdString(form.design().caption));
    applyFrame();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // no frame can be resized
    if (!form.menus().empty()) {
        // The bar wraps onto more rows rather than hide entries, so a narrow
        // window grows taller, never wider.
        bar_ = new WrappingMenuBar(this);
        menus_ = std::make_unique<FormMenuBar>(*bar_, form.menus(), [this](MenuItem& item) {
            if (runtime_.reaches(form_) && item.onClick) runtime_.dispatch([&item] { item.onClick(); });
        });
        layout->setMenuBar(bar_);
    }
    canvas_ = new FormCanvas(form, runtime, this);
    canvas_->setFrameless(form.design().border == BorderStyle::None);
    canvas_->onCloseRequested = [this] { requestClose(); };
    canvas_->installEventFilter(this);  // for the first frame: see giveIcon
    layout->addWidget(canvas_);

    // Screen readers name the window and its picture by the caption and read
    // the time from the description: their interfaces answer both on demand.
    announceTimer_.setSingleShot(true);
    announceTimer_.setInterval(0);  // once all the changes of one event are in
    connect(&announceTimer_, &QTimer::timeout, this, &FormWindow::announceDescription);
}

FormWindow::~FormWindow()
{
    detach();
}

FormWindow* FormWindow::of(const Form& form)
{
    return windows().value(&form, nullptr);
}

void FormWindow::detach()
{
    if (!form_) return;
    if (windows().value(form_) == this) windows().remove(form_);
    form_ = nullptr;
    announceTimer_.stop();
    canvas_->detach();
    if (menus_) menus_->detach();
}

void FormWindow::applyFrame()
{
    const WindowDesign& d = form_->design();
    Qt::WindowFlags flags = Qt::Window;
    for (const FrameRow& row : Frames)
        if (row.border == d.border) flags = row.flags;
    if (d.border != BorderStyle::None && d.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (d.minButton) flags |= Qt::WindowMinimizeButtonHint;
    }
    if (!d.showInTaskbar) flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
    setWindowFlags(flags);
}

void FormWindow::placeAtStart(const PlaceMemory& memory)
{
    adjustSize();
    const WindowDesign& d = form_->design();
    // Before the first show the window manager's frame is not known: take it
    // to be the one it drew around a titled window before, if any stood.
    QMargins margins;
    if (d.border != BorderStyle::None) margins = memory.titleFrame.value_or(QMargins());
    const QSize frame = size().grownBy(margins);
    std::optional<QPoint> anchor;
    if (memory.faceFrame) anchor = memory.faceFrame->center();
    QScreen* screen = anchor ? QGuiApplication::screenAt(*anchor) : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    switch (d.start) {
        case StartPosition::Manual:
            move(insideArea(QRect(QPoint(d.place.x / TwipsPerPixel, d.place.y / TwipsPerPixel), frame), area));
            break;
        case StartPosition::CenterOwner:
            // Every window here is top-level, so the owner is the window that
            // opened this one: it stays in sight beside this one, not under it.
            if (QWidget* opener = QApplication::activeWindow(); opener && opener != this) {
                placeBeside(*opener);
                break;
            }
            [[fallthrough]];
        case StartPosition::CenterScreen: move(centredIn(frame, area)); break;
        case StartPosition::Default:
            // Where the face before stood, if one did; else the window manager's choice.
            if (const std::optional<QPoint> at = systemPlace(frame, area, d.tellsTime ? anchor : std::nullopt))
                move(*at);
            break;
    }
}

void FormWindow::placeBeside(const QWidget& opener)
{
    // The frame is not known before the first show: take it to be like the
    // opener's when both have a title bar.
    const QRect openerFrame = opener.frameGeometry();
    QMargins frame;
    if (form_->design().border != BorderStyle::None) frame = frameMargins(opener);
    const QScreen* screen = opener.screen();
    const QRect area = screen ? screen->availableGeometry() : openerFrame;
    move(besideOpener(size().grownBy(frame), openerFrame, area));
}

void FormWindow::showAndRaise(const PlaceMemory& memory)
{
    if (!form_) return;
    if (!placed_) {
        placeAtStart(memory);
        placed_ = true;
    }
    show();
    // Each widget shown asks to be repainted whole by a posted event, which
    // would wait until after the display's first expose has painted the
    // window already, and have it painted and sent to the display a second
    // time. Taken now, the requests join that first paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    raise();
    activateWindow();
    // While the window is mapped and exposed, its pictures are rendered ahead
    // (those rendered already are kept).
    canvas_->preparePictures();
}

void FormWindow::noteWhereItStands(PlaceMemory& memory) const
{
    // A window opened and closed within one switch never stood anywhere.
    if (!form_ || !isVisible()) return;
    if (form_->design().border != BorderStyle::None) memory.titleFrame = frameMargins(*this);
    if (form_->design().tellsTime) memory.faceFrame = frameGeometry();
}

bool FormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The style frames the focused button only once the keyboard has
        // moved the focus, and the focus given on activation clears that:
        // here the focus shows from the start, where it begins. Queued, so
        // that it follows the focus the activation gives.
        QTimer::singleShot(0, this, [this] {
            if (testAttribute(Qt::WA_KeyboardFocusChange)) return;
            setAttribute(Qt::WA_KeyboardFocusChange);
            // Only a button's look changes (a text box shows its focus anyway).
            if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) button->update();
        });
    }
    // The window's own area is all menu bar and canvas: nothing of it changes
    // with activation but what the menu bar repaints itself.
    if (passActivationChange(*this, *event)) return true;
    return QWidget::event(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_ && event->type() == QEvent::Paint) {
        // Queued, so it runs once this first frame is painted.
        canvas_->removeEventFilter(this);
        QTimer::singleShot(0, this, &FormWindow::giveIcon);
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::giveIcon()
{
    // After the first frame, not before: the icon is drawn from its picture
    // at every size a window manager may ask for, which is no part of that
    // frame and would only hold back the window's appearing.
    if (iconGiven_ || !form_) return;
    iconGiven_ = true;
    const QIcon icon(picturePath(form_->design().icon));
    setWindowIcon(icon);
    // The program's first window (the Large clock) gives the application its
    // icon, which message boxes and every later window carry until they have
    // their own; given at start, it too was drawn before the first frame.
    if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(icon);
}

void FormWindow::requestClose()
{
    if (!runtime_.reaches(form_)) return;
    const std::string name = form_->name();
    Runtime& runtime = runtime_;
    runtime.dispatch([&runtime, name] { runtime.close(name); });
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The close rules decide: the window goes when the runtime destroys the form.
    event->ignore();
    requestClose();
}

bool FormWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // Run as a close of the form, as its close box would: for the Large clock
    // that is the exit command. The window itself is gone already.
    if (isDestroyOf(eventType, message, internalWinId())) requestClose();
    return QWidget::nativeEvent(eventType, message, result);
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys the focused control left alone arrive here. Escape is the close
    // box of a window designed so, and closes by the same rules.
    if (form_ && form_->design().closesOnEscape && event->matches(QKeySequence::Cancel)) {
        requestClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::noteChange()
{
    // Nobody listening: nothing is built or sent. A screen reader that comes
    // later reads the description afresh.
    if (!form_ || !form_->design().tellsTime || !QAccessible::isActive()) return;
    // Within an event this is the event's own reading, not a new one.
    const std::int64_t second = runtime_.now().localMs() / 1000;
    if (second == announcedSecond_) return;
    announcedSecond_ = second;
    if (!announceTimer_.isActive()) announceTimer_.start();
}

void FormWindow::announceDescription()
{
    if (!form_) return;
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(canvas_)}) {
        QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void FormWindow::controlChanged(const Control& control, const Rect& /*oldClientArea*/)
{
    canvas_->controlChanged(control);
    noteChange();
}

void FormWindow::textChanged(const TextBox& box)
{
    canvas_->textChanged(box);
    noteChange();
}

void FormWindow::menuChanged(const MenuItem& item)
{
    if (menus_) menus_->update(item);
    noteChange();
}

void FormWindow::orderChanged()
{
    canvas_->orderChanged();
    noteChange();
}

}  // namespace surface::qt
