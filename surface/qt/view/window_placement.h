#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace surface::qt {

// Where a window whose frame is `frame` big goes beside the window `opener`
// (its frame rectangle) without covering it: below it, else to its right,
// else above, else to its left, centred along that side and slid along it to
// stay wholly inside `area`. When no side has room, the window goes below
// the opener as far as the area allows. Returns the frame's top-left corner.
QPoint besideOpener(QSize frame, const QRect& opener, const QRect& area);

// `frame` moved as little as it takes to lie wholly inside `area`. On an axis
// where it is larger than the area it starts at the area's start, so that a
// window's title bar and menu bar stay on screen. Returns the new top-left.
QPoint insideArea(const QRect& frame, const QRect& area);

// Where a window whose place is the system's opens, its frame `frame` big on
// a screen whose available area is `area`: centred on `anchor` (the centre of
// the face that stood before it) when there is one, else where the window
// manager puts it (nothing), unless it is larger than the area and must start
// at its top-left. Either way wholly inside the area where it fits.
std::optional<QPoint> systemPlace(QSize frame, const QRect& area, std::optional<QPoint> anchor);

// The top-left of `frame` centred in `area`, and inside it.
QPoint centredIn(QSize frame, const QRect& area);

// A window's default size `wanted`, made small enough that it and a window
// manager's frame fit in `area`.
QSize fittingSize(QSize wanted, QSize area);

}  // namespace surface::qt
