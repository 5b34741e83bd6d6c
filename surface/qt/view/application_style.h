#pragma once

#include <QColor>
#include <optional>

class QStyle;
class QWidget;

namespace surface::qt {

// The program's style over `base` (which it takes): `base` as it is, less the
// overflow button's picture, with text boxes' corners in their backdrop.
QStyle* makeApplicationStyle(QStyle* base);

// Lets a text box drawn through the program's style paint the whole of its
// rectangle, the corners round its frame in `behind`, the one colour that
// lies behind it: the window then paints nothing under the box when only the
// box changed. Without a colour, or in another style, the corners show what
// the window paints under the box first. Repaints nothing.
void setTextBoxBackdrop(QWidget& box, std::optional<QColor> behind);

// Gives the application the style it would have anyway (the desktop's, or
// the one asked for with -style or QT_STYLE_OVERRIDE), less the picture on
// the menu bars' overflow button. The bars wrap onto more rows instead of
// overflowing, so that button never shows, and loading its picture loads
// every image-format plug-in before the first window can appear. Menus lay
// out their captions without shaping where the script does not need it.
// Called once the application exists and before the first window is made.
void useApplicationStyle();

}  // namespace surface::qt
