#pragma once

#include <QAccessible>
#include <string>
#include <unordered_map>
#include <vector>

#include "form_canvas.h"
#include "surface/core/controls.h"

namespace surface::qt {

// Gives screen readers what the forms' windows show: a window is a frame, or a
// dialog when it has a dialog border, and a client area lists its text boxes,
// its buttons and the labels it paints. Installed once, before the first
// window is made (setting a title asks for it); later calls do nothing.
void installFormAccessibility();

// The screen-reader side of one canvas: the objects for its painted labels,
// which exist only once a screen reader has asked for them, and the events
// that tell it what changed.
class CanvasAccessibility : public CanvasListener {
public:
    explicit CanvasAccessibility(FormCanvas& canvas);
    ~CanvasAccessibility() override;
    CanvasAccessibility(const CanvasAccessibility&) = delete;
    CanvasAccessibility& operator=(const CanvasAccessibility&) = delete;

    // What a screen reader finds in the client area, in reading order (by
    // rows from the top, then from the left): the shown widgets and every
    // shown label with a caption.
    std::vector<QAccessibleInterface*> children() const;

    // A label's caption, visibility or look changed. Costs a look-up unless a
    // screen reader has seen the label or is listening; it is told once all
    // the changes of the event are in, so it hears "75.0", not "75" first.
    void labelChanged(const Label& label) override;

    // The form is going away: its labels' objects go with it.
    void released() override { release(); }
    void release();

    // Where the events go: Qt's accessibility, which passes them on only
    // while a screen reader is connected, or a test's record (null for Qt's).
    using Sink = void (*)(QAccessibleEvent* event);
    static void setSink(Sink sink);

private:
    struct Entry {
        QAccessible::Id id = 0;
        bool present = false;
        std::string caption;
    };

    QAccessibleInterface* labelInterface(const Label& label) const;
    void announce();

    FormCanvas& canvas_;
    mutable std::unordered_map<const Label*, Entry> labels_;
    std::vector<const Label*> changed_;
};

}  // namespace surface::qt
