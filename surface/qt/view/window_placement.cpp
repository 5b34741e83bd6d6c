#include "window_placement.h"

#include <algorithm>

namespace surface::qt {

namespace {

// The sides tried in turn, as the direction from the opener to the window.
struct Side {
    int dx, dy;
};
constexpr Side Sides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// What a window manager's frame may take beside a window: a title bar and borders.
constexpr QSize FrameAllowance(16, 48);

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

// `start` moved just enough for `length` to fit between `low` and `low + room`;
// a length larger than the room starts at `low`.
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

QPoint insideArea(const QRect& frame, const QRect& area)
{
    return {slid(frame.x(), frame.width(), area.x(), area.width()),
            slid(frame.y(), frame.height(), area.y(), area.height())};
}

namespace {

// The top-left of `frame` centred on `centre`, and inside `area`.
QPoint centredOn(QSize frame, QPoint centre, const QRect& area)
{
    return insideArea(QRect(centre - QPoint(frame.width() / 2, frame.height() / 2), frame), area);
}

}  // namespace

QPoint centredIn(QSize frame, const QRect& area)
{
    return centredOn(frame, area.topLeft() + QPoint(area.width() / 2, area.height() / 2), area);
}

std::optional<QPoint> systemPlace(QSize frame, const QRect& area, std::optional<QPoint> anchor)
{
    if (anchor) return centredOn(frame, *anchor, area);
    if (frame.width() > area.width() || frame.height() > area.height()) return area.topLeft();
    return std::nullopt;
}

QSize fittingSize(QSize wanted, QSize area)
{
    return wanted.boundedTo(area - FrameAllowance);
}

}  // namespace surface::qt
