#include "form_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "control_geometry.h"
#include "form_canvas.h"
#include "form_window.h"
#include "wrapping_menu_bar.h"

namespace surface::qt {

namespace {

// What a sighted user can read: a shown label with a caption.
bool readable(const Label& label)
{
    return isShown(label) && !label.caption().empty();
}

// Where the label's text is drawn on the canvas, cut to its containers.
QRectF paintedArea(const Label& label, const FormCanvas& canvas)
{
    return labelArea(label) & containerClip(label, QRectF(QPointF(0, 0), QSizeF(canvas.size())));
}

CanvasAccessibility::Sink sink = nullptr;

void raise(QAccessible::Id id, QAccessible::Event type)
{
    if (QAccessibleInterface* iface = QAccessible::accessibleInterface(id)) {
        QAccessibleEvent event(iface, type);
        (sink ? sink : QAccessible::updateAccessibility)(&event);
    }
}

// A label the canvas paints: static text named by its caption, placed where it
// is drawn, the label of the text boxes it names.
class PaintedLabelAccessible : public QAccessibleInterface {
public:
    PaintedLabelAccessible(FormCanvas& canvas, const Label& label) : canvas_(&canvas), label_(&label) {}

    bool isValid() const override { return canvas_ && canvas_->form(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? captionText(*label_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid()) return {};
        const QRect area = paintedArea(*label_, *canvas_).toAlignedRect();
        return QRect(canvas_->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !isValid() || !readable(*label_);
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> result;
        if (!isValid() || !(match & QAccessible::Labelled)) return result;
        for (const auto& control : canvas_->form()->controls()) {
            if (control->kind() != ControlKind::TextBox) continue;
            if (static_cast<const TextBox&>(*control).labelledBy() != label_) continue;
            if (QWidget* box = canvas_->widgetFor(*control))
                result.append({QAccessible::queryAccessibleInterface(box), QAccessible::Labelled});
        }
        return result;
    }

    QAccessibleInterface* parent() const override
    {
        return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    QPointer<FormCanvas> canvas_;
    const Label* label_;
};

// What the form says it shows, built when a screen reader asks for it.
QString formDescription(const Form* form)
{
    return form ? QString::fromStdString(form->accessibleDescription()) : QString();
}

// A window and its picture are named by the window's caption. Answered on
// demand rather than set on the widgets: setting a name tells the platform's
// accessibility bridge, which starts it, and starting it may wait on the
// session bus before the window can appear.
QString formName(const Form* form)
{
    return form ? QString::fromStdString(form->design().caption).trimmed() : QString();
}

// A window: a frame or a dialog, described by the time it shows.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(FormWindow* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    QString text(QAccessible::Text t) const override
    {
        const Form* form = static_cast<FormWindow*>(widget())->form();
        if (t == QAccessible::Name) return formName(form);
        if (t == QAccessible::Description) return formDescription(form);
        return QAccessibleWidget::text(t);
    }
};

// A client area: its children are what the canvas accessibility lists; it is
// described as its window is.
class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(FormCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override
    {
        const Form* form = static_cast<FormCanvas*>(widget())->form();
        if (t == QAccessible::Name) return formName(form);
        if (t == QAccessible::Description) return formDescription(form);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(kids().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const auto list = kids();
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto list = kids();
        const auto it = std::find(list.begin(), list.end(), child);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessibleInterface* kid : kids())
            if (kid->rect().contains(x, y)) return kid;
        return nullptr;
    }

private:
    std::vector<QAccessibleInterface*> kids() const
    {
        const auto* told = dynamic_cast<const CanvasAccessibility*>(static_cast<FormCanvas*>(widget())->listener());
        return told ? told->children() : std::vector<QAccessibleInterface*>{};
    }
};

// A window's menu bar: its children are the rows on screen, so a screen reader
// never meets the unseen bar that measures them.
class MenuRowsAccessible : public QAccessibleWidget {
public:
    explicit MenuRowsAccessible(WrappingMenuBar* bar) : QAccessibleWidget(bar, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(rows().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const auto list = rows();
        return index >= 0 && index < static_cast<int>(list.size())
                   ? QAccessible::queryAccessibleInterface(list[static_cast<std::size_t>(index)])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto list = rows();
        const auto it = std::find(list.begin(), list.end(), child ? child->object() : nullptr);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }

private:
    std::vector<QMenuBar*> rows() const { return static_cast<WrappingMenuBar*>(widget())->rows(); }
};

QAccessibleInterface* makeInterface(const QString& /*className*/, QObject* object)
{
    if (auto* window = qobject_cast<FormWindow*>(object)) {
        const bool dialog = window->form() && window->form()->design().border == BorderStyle::FixedDialog;
        return new WindowAccessible(window, dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    if (auto* canvas = qobject_cast<FormCanvas*>(object)) return new CanvasAccessible(canvas);
    if (auto* bar = dynamic_cast<WrappingMenuBar*>(object)) return new MenuRowsAccessible(bar);
    return nullptr;
}

}  // namespace

void installFormAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}

CanvasAccessibility::CanvasAccessibility(FormCanvas& canvas) : canvas_(canvas) {}

CanvasAccessibility::~CanvasAccessibility()
{
    release();
}

void CanvasAccessibility::setSink(Sink newSink)
{
    sink = newSink;
}

void CanvasAccessibility::release()
{
    changed_.clear();
    for (const auto& [label, entry] : labels_) QAccessible::deleteAccessibleInterface(entry.id);
    labels_.clear();
}

QAccessibleInterface* CanvasAccessibility::labelInterface(const Label& label) const
{
    auto it = labels_.find(&label);
    if (it == labels_.end()) {
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(new PaintedLabelAccessible(canvas_, label));
        it = labels_.emplace(&label, Entry{id, readable(label), label.caption()}).first;
    }
    return QAccessible::accessibleInterface(it->second.id);
}

std::vector<QAccessibleInterface*> CanvasAccessibility::children() const
{
    const Form* form = canvas_.form();
    if (!form) return {};
    struct Placed {
        QRectF area;
        QAccessibleInterface* iface;
    };
    std::vector<Placed> placed;
    for (const auto& control : form->controls()) {
        if (QWidget* widget = canvas_.widgetFor(*control)) {
            if (!widget->isHidden())
                placed.push_back({QRectF(widget->geometry()), QAccessible::queryAccessibleInterface(widget)});
        } else if (control->kind() == ControlKind::Label) {
            const auto& label = static_cast<const Label&>(*control);
            if (readable(label)) placed.push_back({paintedArea(label, canvas_), labelInterface(label)});
        }
    }
    // By the middle of each from the top, then from the left: a label beside
    // its box comes first when their middles are level.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        const QPointF ca = a.area.center();
        const QPointF cb = b.area.center();
        return ca.y() != cb.y() ? ca.y() < cb.y() : ca.x() < cb.x();
    });
    std::vector<QAccessibleInterface*> result;
    result.reserve(placed.size());
    for (const Placed& p : placed) result.push_back(p.iface);
    return result;
}

void CanvasAccessibility::labelChanged(const Label& label)
{
    // Nothing to tell about a label no screen reader has seen, unless one is
    // listening and may want to see it now.
    if (!labels_.count(&label) && !QAccessible::isActive()) return;
    if (std::find(changed_.begin(), changed_.end(), &label) != changed_.end()) return;
    if (changed_.empty()) QTimer::singleShot(0, &canvas_, [this] { announce(); });
    changed_.push_back(&label);
}

void CanvasAccessibility::announce()
{
    const std::vector<const Label*> changed = std::move(changed_);
    changed_.clear();
    for (const Label* label : changed) {
        const bool present = readable(*label);
        auto it = labels_.find(label);
        if (it == labels_.end()) {
            if (present) raise(QAccessible::uniqueId(labelInterface(*label)), QAccessible::ObjectCreated);
            continue;
        }
        Entry& entry = it->second;
        const bool wasPresent = entry.present;
        const bool renamed = entry.caption != label->caption();
        entry.present = present;
        if (renamed) entry.caption = label->caption();
        if (present != wasPresent)
            raise(entry.id, present ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
        else if (present && renamed)
            raise(entry.id, QAccessible::NameChanged);
    }
}

}  // namespace surface::qt
