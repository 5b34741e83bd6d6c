#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace surface {

class Form;

// One entry of a form's menu bar or of a sub-menu. The caption keeps its
// '&' access-key marker and any blanks exactly as designed.
class MenuItem {
public:
    MenuItem(Form& form, MenuItem* parent, std::string name, std::string caption);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Form& form() const { return form_; }
    MenuItem* parent() const { return parent_; }
    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    void designChecked(bool checked) { checked_ = checked; }

    MenuItem& add(std::string name, std::string caption);
    const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }
    bool isSubMenu() const { return !children_.empty(); }

    std::function<void()> onClick;

private:
    void changed();

    Form& form_;
    MenuItem* parent_;
    std::string name_;
    std::string caption_;
    bool checked_ = false;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

}  // namespace surface
