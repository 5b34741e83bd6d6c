#pragma once

#include <QObject>
#include <QRect>
#include <QRectF>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "surface/core/form.h"

class QWidget;
class QKeyEvent;

namespace surface::qt {

// Where each drawn control of a form was drawn at its last change.
using DrawnAreas = std::unordered_map<const Control*, QRectF>;

// The real widgets of a form's text boxes and buttons, on its canvas: made
// from their controls, kept in step with them, stacked in the drawing order,
// and turning their clicks, double-clicks, keys and typing into the form's
// events.
class WidgetHost : public QObject {
public:
    // What the widgets ask of the form.
    struct Events {
        std::function<void(Control&)> click;
        std::function<void(Control&)> doubleClick;
        std::function<void(TextBox&, std::string)> typed;
    };

    // Widgets for every text box and button of `form`, children of `canvas`.
    // `drawn` tells where the form's drawn controls lie, for the text boxes'
    // backdrops.
    WidgetHost(QWidget& canvas, Form& form, const DrawnAreas& drawn, Events events);

    // Whether a control is shown as a widget of its own.
    static bool hosts(const Control& control);

    // The form is going away: its widgets tell it nothing more.
    void detach();
    QWidget* widgetFor(const Control& control) const;

    // What the form tells its view, for the hosted controls.
    void controlChanged(const Control& control);
    void textChanged(const TextBox& box);
    void orderChanged();
    // A label that names a text box changed its caption.
    void labelChanged(const Label& label);
    // Tells each text box over `changedArea` whether only the form's
    // background lies behind it, so that it paints its corners itself.
    void refreshBackdrops(const QRectF& changedArea);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void create(Control& control);
    // Sets on a control's widget what of its look changed since the last time.
    void sync(const Control& control);
    // Gives a text box the font its whole text fits in (see fittingFont).
    void fitText(const TextBox& box);
    void refreshBackdrop(QWidget& box) const;
    bool keyPressed(Control& control, const QKeyEvent& key);

    QWidget& canvas_;
    Form* form_;
    const DrawnAreas& drawn_;
    Events events_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<QObject*, Control*> controls_;
    // What each widget was last given from its control.
    struct Look {
        QRect geometry;
        bool enabled = true;
        bool shown = true;
        Font font;
        std::optional<Colour> base;    // a text box's back colour
        std::optional<Colour> text;    // a text box's fore colour
        std::optional<Colour> button;  // a graphical button's back colour
        Alignment alignment = Alignment::Left;
        static Look of(const Control& control);
    };
    std::unordered_map<const Control*, Look> looks_;
};

}  // namespace surface::qt
