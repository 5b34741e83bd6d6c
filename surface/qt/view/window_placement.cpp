#include "window_placement.h"

#include <algorithm>

namespace surface::qt {

namespace {

// The sides tried in turn, as the direction from the opener to the window.
struct Side {
    int dx, dy;
};
constexpr Side Sides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// A little room between the two frames, so they read as two windows.
constexpr int Gap = 4;

// The start of a window `length` long on one axis: past the opener's far
// edge, before its near edge, or centred on it.
int along(int direction, int openerStart, int openerLength, int length)
{
    if (direction > 0) return openerStart + openerLength + Gap;
    if (direction < 0) return openerStart - Gap - length;
    return openerStart + (openerLength - length) / 2;
}

// `start` moved just enough for `length` to fit between `low` and `low + room`.
int slid(int start, int length, int low, int room)
{
    return std::max(low, std::min(start, low + room - length));
}

}  // namespace

QPoint besideOpener(QSize frame, const QRect& opener, const QRect& area)
{
    QPoint fallback;
    for (const Side& side : Sides) {
        QPoint at(along(side.dx, opener.x(), opener.width(), frame.width()),
                  along(side.dy, opener.y(), opener.height(), frame.height()));
        if (side.dx == 0) at.setX(slid(at.x(), frame.width(), area.x(), area.width()));
        if (side.dy == 0) at.setY(slid(at.y(), frame.height(), area.y(), area.height()));
        if (area.contains(QRect(at, frame))) return at;
        if (&side == &Sides[0]) fallback = QPoint(at.x(), slid(at.y(), frame.height(), area.y(), area.height()));
    }
    return fallback;
}

}  // namespace surface::qt
