#pragma once

namespace surface::qt {

// Gives the application the style it would have anyway (the desktop's, or
// the one asked for with -style or QT_STYLE_OVERRIDE), less the picture on
// the menu bars' overflow button. The bars wrap onto more rows instead of
// overflowing, so that button never shows, and loading its picture loads
// every image-format plug-in before the first window can appear. Menus lay
// out their captions without shaping where the script does not need it.
// Called once the application exists and before the first window is made.
void useApplicationStyle();

}  // namespace surface::qt
