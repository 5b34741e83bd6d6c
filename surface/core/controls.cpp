/*
 * Carries out the run-time setters of a form's controls and the arithmetic that places them. A
 * setter stores its value first and then calls changed(), which passes the form the control and
 * the area it covered before; a text box's content goes through textChanged instead. Stored
 * positions are relative to a container, and origin() and clientBounds() call each other up the
 * container chain to make them client-area positions.
 */
#include "controls.h"

#include <algorithm>

#include "form.h"
#include "runtime.h"

namespace surface {

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index)
{
}

std::string Control::qualifiedName() const
{
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::setVisible(bool visible)
{
    if (visible_ == visible) return;
    visible_ = visible;
    changed();
}

void Control::setEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed();
    // The cast relies on the kind: Timer's constructor passes ControlKind::Timer.
    if (kind() == ControlKind::Timer) form_.runtime().timerSwitched(static_cast<Timer&>(*this));
}

void Control::setBounds(Rect r)
{
    if (bounds_ == r) return;
    // Taken before bounds_ is overwritten, since a moved control must also have its old place
    // repainted.
    const Rect old = clientBounds();
    bounds_ = r;
    changed(old);
}

Point Control::origin() const
{
    if (!container_) return {};
    // Recurses through nested containers, so the chain must not loop. A control at left 45 in a
    // picture at left 300 lands at 345.
    const Rect c = container_->clientBounds();
    return {c.left, c.top};
}

Rect Control::clientBounds() const
{
    const Point o = origin();
    const Rect b = bounds();
    return {b.left + o.x, b.top + o.y, b.width, b.height};
}

void Control::zOrderToFront()
{
    form_.bringToFront(*this);
}

void Control::changed(const Rect& oldArea)
{
    form_.controlChanged(*this, oldArea);
}

void Shape::setFillColor(Colour c)
{
    if (fill_ == c) return;
    fill_ = c;
    changed();
}

void Shape::setBorderColor(Colour c)
{
    if (border_ == c) return;
    border_ = c;
    changed();
}

void Label::setCaption(const std::string& text)
{
    if (caption_ == text) return;
    caption_ = text;
    changed();
}

void Label::setFont(const Font& font)
{
    if (font_ == font) return;
    font_ = font;
    changed();
}

void Label::setBackColor(Colour c)
{
    if (back_ == c) return;
    back_ = c;
    changed();
}

void Label::setForeColor(Colour c)
{
    if (fore_ == c) return;
    fore_ = c;
    changed();
}

Rect Line::bounds() const
{
    // The ends may come in either order: (300,60) to (120,60) gives left 120, width 180 and height
    // 0.
    const Twips left = std::min(from_.x, to_.x);
    const Twips top = std::min(from_.y, to_.y);
    return {left, top, std::max(from_.x, to_.x) - left, std::max(from_.y, to_.y) - top};
}

void TextBox::setText(const std::string& text)
{
    if (text_ == text) return;
    text_ = text;
    form().textChanged(*this);
}

void TextBox::setBackColor(Colour c)
{
    if (back_ == c) return;
    back_ = c;
    changed();
}

void TextBox::setForeColor(Colour c)
{
    if (fore_ == c) return;
    fore_ = c;
    changed();
}

Timer::Timer(Form& form, std::string name, int index) : Control(form, ControlKind::Timer, std::move(name), index) {}

}  // namespace surface
