#pragma once

#include <functional>
#include <string>
#include <utility>

#include "colour.h"
#include "geometry.h"

namespace surface {

class Form;

enum class ControlKind { Shape, Label, Line, TextBox, Button, Picture, Timer };

enum class Alignment { Left, Right, Center };

struct Font {
    std::string family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// A control of a form: a retained object whose properties the view draws.
// Every setter that changes a value tells the form, which tells its observer
// which area to repaint; a setter given the value already held does nothing.
// A `designX` setter gives a designed value before the window is shown and
// repaints nothing; a property with only a `designX` setter is fixed once the
// window is up.
class Control {
public:
    Control(Form& form, ControlKind kind, std::string name, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside a control array
    std::string qualifiedName() const;    // "shpHour(3)" or "Timer1"

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Designed place, relative to the container (the form's client area or a
    // picture box holding the control).
    virtual Rect bounds() const { return bounds_; }
    void setBounds(Rect r);
    void setLeft(Twips v) { setBounds({v, bounds_.top, bounds_.width, bounds_.height}); }
    void setTop(Twips v) { setBounds({bounds_.left, v, bounds_.width, bounds_.height}); }
    void setWidth(Twips v) { setBounds({bounds_.left, bounds_.top, v, bounds_.height}); }
    void setHeight(Twips v) { setBounds({bounds_.left, bounds_.top, bounds_.width, v}); }

    Control* container() const { return container_; }
    void setContainer(Control* container) { container_ = container; }
    Point origin() const;       // the container's offset in the client area
    Rect clientBounds() const;  // bounds() in client-area coordinates

    // Brings the control to the front of its form's drawing order.
    void zOrderToFront();

    // Handlers; a control-array handler is given the index.
    std::function<void(int)> onClick;
    std::function<void(int)> onDblClick;
    bool takesClicks() const { return static_cast<bool>(onClick) || static_cast<bool>(onDblClick); }

protected:
    // Reports a change of look; `oldArea` is what the control covered before.
    void changed(const Rect& oldArea);
    void changed() { changed(clientBounds()); }

    Rect bounds_;

private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    bool visible_ = true;
    bool enabled_ = true;
    Control* container_ = nullptr;
};

enum class ShapeKind { Rectangle, Oval, Circle };

class Shape : public Control {
public:
    Shape(Form& form, std::string name, int index) : Control(form, ControlKind::Shape, std::move(name), index) {}

    ShapeKind shape() const { return shape_; }
    bool filled() const { return filled_; }  // solid fill, or transparent (outline only)
    bool borderVisible() const { return borderVisible_; }
    int borderWidth() const { return borderWidth_; }  // pixels
    void designShape(ShapeKind kind) { shape_ = kind; }
    void designFilled(bool filled) { filled_ = filled; }
    void designBorderVisible(bool visible) { borderVisible_ = visible; }
    void designBorderWidth(int pixels) { borderWidth_ = pixels; }

    Colour fillColor() const { return fill_; }
    void setFillColor(Colour c);
    Colour borderColor() const { return border_; }
    void setBorderColor(Colour c);
    // Designed colours, set before the form is shown; no repaint.
    void designFill(Colour c) { fill_ = c; }
    // The look most designs give a shape: filled solid with `fill`, no border.
    void designSolid(ShapeKind kind, Colour fill)
    {
        shape_ = kind;
        filled_ = true;
        borderVisible_ = false;
        fill_ = fill;
    }
    void designBorder(Colour c) { border_ = c; }

private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    bool filled_ = false;
    bool borderVisible_ = true;
    int borderWidth_ = 1;
    Colour fill_ = Colour(0xFFFFFF);
    Colour border_ = colours::WindowText;
};

class Label : public Control {
public:
    Label(Form& form, std::string name, int index) : Control(form, ControlKind::Label, std::move(name), index) {}

    Alignment alignment() const { return alignment_; }
    bool transparent() const { return transparent_; }
    bool autoSize() const { return autoSize_; }
    bool wordWrap() const { return wordWrap_; }
    void designAlignment(Alignment a) { alignment_ = a; }
    void designTransparent(bool transparent) { transparent_ = transparent; }
    void designAutoSize(bool autoSize) { autoSize_ = autoSize; }
    void designWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    // A label sized to its text grows or shrinks with its font.
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    Colour backColor() const { return back_; }
    void setBackColor(Colour c);
    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c);
    void designCaption(std::string text) { caption_ = std::move(text); }
    void designFont(Font font) { font_ = std::move(font); }
    void designBack(Colour c) { back_ = c; }
    void designFore(Colour c) { fore_ = c; }

private:
    Alignment alignment_ = Alignment::Left;
    bool transparent_ = false;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    std::string caption_;
    Font font_;
    Colour back_ = colours::ButtonFace;
    Colour fore_ = colours::ButtonText;
};

class Line : public Control {
public:
    Line(Form& form, std::string name, int index) : Control(form, ControlKind::Line, std::move(name), index) {}

    Point from() const { return from_; }
    Point to() const { return to_; }
    int width() const { return width_; }  // pixels
    Colour colour() const { return colour_; }
    void designFrom(Point p) { from_ = p; }
    void designTo(Point p) { to_ = p; }
    void designWidth(int pixels) { width_ = pixels; }
    void designColour(Colour c) { colour_ = c; }

    Rect bounds() const override;

private:
    Point from_;
    Point to_;
    int width_ = 1;
    Colour colour_ = colours::WindowText;
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int index) : Control(form, ControlKind::TextBox, std::move(name), index) {}

    const Font& font() const { return font_; }
    Alignment alignment() const { return alignment_; }
    // The label that names the box to a screen reader, if any.
    const Label* labelledBy() const { return labelledBy_; }
    // What a screen reader calls the box when no label names it; empty if
    // not designed.
    const std::string& accessibleName() const { return accessibleName_; }
    void designFont(Font font) { font_ = std::move(font); }
    void designAlignment(Alignment a) { alignment_ = a; }
    void designLabelledBy(const Label* label) { labelledBy_ = label; }
    void designAccessibleName(std::string name) { accessibleName_ = std::move(name); }

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    Colour backColor() const { return back_; }
    void setBackColor(Colour c);
    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c);
    void designText(std::string text) { text_ = std::move(text); }
    void designBack(Colour c) { back_ = c; }
    void designFore(Colour c) { fore_ = c; }

    // What the user typed: the model takes it without echoing it back.
    void userSetText(const std::string& text) { text_ = text; }

private:
    Font font_;
    Alignment alignment_ = Alignment::Left;
    const Label* labelledBy_ = nullptr;
    std::string accessibleName_;
    std::string text_;
    Colour back_ = colours::Window;
    Colour fore_ = colours::WindowText;
};

class Button : public Control {
public:
    Button(Form& form, std::string name, int index) : Control(form, ControlKind::Button, std::move(name), index) {}

    const std::string& caption() const { return caption_; }
    bool graphical() const { return graphical_; }  // drawn with its own back colour
    Colour backColor() const { return back_; }
    const Font& font() const { return font_; }
    void designCaption(std::string text) { caption_ = std::move(text); }
    void designGraphical(bool graphical) { graphical_ = graphical; }
    void designBack(Colour c) { back_ = c; }
    void designFont(Font font) { font_ = std::move(font); }

private:
    std::string caption_;
    bool graphical_ = false;
    Colour back_ = colours::ButtonFace;
    Font font_;
};

// An image or picture box: a named picture of the program's own, drawn
// stretched to the control or at its natural size from the top-left corner.
class Picture : public Control {
public:
    Picture(Form& form, std::string name, int index) : Control(form, ControlKind::Picture, std::move(name), index) {}

    const std::string& image() const { return image_; }  // asset name, empty for none
    bool stretch() const { return stretch_; }
    int naturalWidth() const { return naturalWidth_; }  // pixels, when not stretched
    int naturalHeight() const { return naturalHeight_; }
    bool opaque() const { return opaque_; }  // a picture box fills its back colour first
    Colour backColor() const { return back_; }
    bool clipsChildren() const { return clipsChildren_; }  // a picture box holding other controls
    void designImage(std::string name) { image_ = std::move(name); }
    void designStretch(bool stretch) { stretch_ = stretch; }
    void designNaturalSize(int width, int height)
    {
        naturalWidth_ = width;
        naturalHeight_ = height;
    }
    void designOpaque(bool opaque) { opaque_ = opaque; }
    void designBack(Colour c) { back_ = c; }
    void designClipsChildren(bool clips) { clipsChildren_ = clips; }

private:
    std::string image_;
    bool stretch_ = true;
    int naturalWidth_ = 0;
    int naturalHeight_ = 0;
    bool opaque_ = false;
    Colour back_ = colours::Window;
    bool clipsChildren_ = false;
};

class Timer : public Control {
public:
    Timer(Form& form, std::string name, int index);

    int interval() const { return interval_; }
    void designInterval(int ms) { interval_ = ms; }
    // For a handler that shows the clock to the second and sets nothing but
    // what that reading decides: any later tick within the same second would
    // set everything as it already is, so only the first tick of each second
    // is taken.
    bool showsWholeSeconds() const { return showsWholeSeconds_; }
    void designShowsWholeSeconds() { showsWholeSeconds_ = true; }

    std::function<void()> onTimer;
    void fire()
    {
        if (onTimer) onTimer();
    }

private:
    int interval_ = 0;
    bool showsWholeSeconds_ = false;
};

}  // namespace surface
