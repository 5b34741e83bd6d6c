/*
 * Builds a form's menu tree, in which every item holds its children, and passes a changed caption
 * or check mark on to the form, staying silent when the value set is the one already there.
 */
#include "menu.h"

#include "form.h"

namespace surface {

MenuItem::MenuItem(Form& form, MenuItem* parent, std::string name, std::string caption)
    : form_(form), parent_(parent), name_(std::move(name)), caption_(std::move(caption))
{
}

void MenuItem::setCaption(const std::string& caption)
{
    if (caption_ == caption) return;
    caption_ = caption;
    changed();
}

void MenuItem::setChecked(bool checked)
{
    if (checked_ == checked) return;
    checked_ = checked;
    changed();
}

MenuItem& MenuItem::add(std::string name, std::string caption)
{
    // Each child has its own allocation, so the returned reference stays good when later additions
    // make the vector grow.
    children_.push_back(std::make_unique<MenuItem>(form_, this, std::move(name), std::move(caption)));
    return *children_.back();
}

void MenuItem::changed()
{
    form_.menuChanged(*this);
}

}  // namespace surface
