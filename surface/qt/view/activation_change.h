#pragma once

class QEvent;
class QWidget;

namespace surface::qt {

// When `event` tells `widget` that its window became active or inactive,
// passes it on to the widgets inside, as the toolkit does, but leaves
// `widget` itself unpainted, and returns true; otherwise returns false and
// does nothing.
//
// For a widget that draws only colours of its own, alike in an active and an
// inactive window. The toolkit repaints every widget whose palette differs
// between the two, and a window's palette almost always does (a selection
// turns grey), so each activation would repaint the whole window and send all
// its pixels to the display again, including once just after its first frame.
// The widgets inside that do draw with the palette (a menu bar, a text box)
// still get the event and repaint themselves.
bool passActivationChange(QWidget& widget, QEvent& event);

}  // namespace surface::qt
