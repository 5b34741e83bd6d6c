#pragma once

#include <QByteArray>
#include <QWindow>

namespace surface::qt {

// Whether a native event, as a top-level widget's nativeEvent() gets it, says
// that the X window `window` was destroyed. Another client can destroy a
// window of this program (XDestroyWindow, `xdotool windowclose`); the
// toolkit then keeps a widget with no window on screen, which nobody could
// close. On Wayland no other client can destroy a window: always false.
bool isDestroyOf(const QByteArray& eventType, const void* message, WId window);

}  // namespace surface::qt
