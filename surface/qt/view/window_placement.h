#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace surface::qt {

// Where a window whose frame is `frame` big goes beside the window `opener`
// (its frame rectangle) without covering it: below it, else to its right,
// else above, else to its left, centred along that side and slid along it to
// stay wholly inside `area`. When no side has room, the window goes below
// the opener as far as the area allows. Returns the frame's top-left corner.
QPoint besideOpener(QSize frame, const QRect& opener, const QRect& area);

}  // namespace surface::qt
