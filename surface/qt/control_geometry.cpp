#include "control_geometry.h"

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "qt_style.h"
#include "text_breaks.h"

namespace surface::qt {

namespace {
constexpr qreal Px = TwipsPerPixel;
// Antialiased edges bleed into the next pixel.
constexpr qreal EdgeBleed = 1.0;
// Pieces of a slanting stroke this long (in pixels) leave little but the
// stroke in their boxes, and few enough of them to repaint cheaply: each box
// is painted and sent to the display on its own, and shorter pieces cost
// more in boxes than they save in pixels.
constexpr qreal StrokePieceLength = 48.0;
}  // namespace

QRectF toPixels(const Rect& r)
{
    return QRectF(r.left / Px, r.top / Px, r.width / Px, r.height / Px);
}

QRect enclosingPixels(const QRectF& px)
{
    const int left = static_cast<int>(std::floor(px.left()));
    const int top = static_cast<int>(std::floor(px.top()));
    const int right = static_cast<int>(std::ceil(px.right()));
    const int bottom = static_cast<int>(std::ceil(px.bottom()));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QString captionText(const Label& label)
{
    QString text = QString::fromStdString(label.caption());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {

// A caption as a label lays it out: its lines and the size they take.
struct LaidOut {
    QString text;
    QSizeF size;
};

LaidOut layOut(const Label& label, qreal wrapWidth)
{
    const QString text = captionText(label);
    const QFontMetricsF metrics(toQFont(label.font()));
    LaidOut result;
    if (label.wordWrap()) {
        QStringList lines;
        for (const QString& paragraph : text.split(QLatin1Char('\n')))
            lines << wrapAtBlanks(paragraph, metrics, wrapWidth);
        result.text = lines.join(QLatin1Char('\n'));
    } else {
        result.text = text;
    }
    const QStringList lines = result.text.split(QLatin1Char('\n'));
    const qreal height = std::ceil(metrics.height() * lines.size());
    qreal width = wrapWidth;  // wrapped text keeps its width and grows downwards
    if (!label.wordWrap()) {
        width = 0;
        for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
        width = std::ceil(width);
    }
    result.size = QSizeF(width, height);
    return result;
}

// Labels show the same few captions over and over: each caption is measured
// once per font (and width, when it wraps), not at every change and paint.
LaidOut laidOut(const Label& label)
{
    using Key = std::tuple<std::string, std::string, double, bool, bool, qreal>;
    static std::map<Key, LaidOut> cache;
    constexpr std::size_t Limit = 1024;  // a bound for captions that never repeat

    const qreal wrapWidth = label.wordWrap() ? toPixels(label.clientBounds()).width() : 0;
    const Font& font = label.font();
    Key key{label.caption(), font.family, font.points, font.bold, label.wordWrap(), wrapWidth};
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= Limit) cache.clear();
    return cache.emplace(std::move(key), layOut(label, wrapWidth)).first->second;
}

}  // namespace

QString laidOutCaption(const Label& label)
{
    return laidOut(label).text;
}

QRectF labelArea(const Label& label)
{
    const QRectF designed = toPixels(label.clientBounds());
    if (!label.autoSize()) return designed;

    const QSizeF size = laidOut(label).size;
    qreal left = designed.left();
    if (label.alignment() == Alignment::Right) left = designed.right() - size.width();
    if (label.alignment() == Alignment::Center) left = designed.center().x() - size.width() / 2;
    return QRectF(QPointF(left, designed.top()), size);
}

QRectF drawnArea(const Control& control)
{
    switch (control.kind()) {
        case ControlKind::Label: return labelArea(static_cast<const Label&>(control));
        case ControlKind::Line: {
            const qreal half = static_cast<const Line&>(control).width() / 2.0 + EdgeBleed;
            return toPixels(control.clientBounds()).adjusted(-half, -half, half + 1, half + 1);
        }
        case ControlKind::Shape: {
            const qreal w = static_cast<const Shape&>(control).borderWidth();
            return toPixels(control.clientBounds()).adjusted(-w, -w, w, w);
        }
        default: return toPixels(control.clientBounds());
    }
}

namespace {

bool slanting(const Line& line)
{
    return line.from().x != line.to().x && line.from().y != line.to().y;
}

// A line's stroke: the middle line it runs along, and how far from it the
// stroke and its smoothed edge reach.
struct Stroke {
    QPointF from;
    QPointF to;
    qreal reach;
};

Stroke strokeOf(const Line& line)
{
    // The stroke runs along the middle of the pixels its ends name.
    const QPointF middle(0.5, 0.5);
    const Point o = line.origin();
    return {QPointF((line.from().x + o.x) / Px, (line.from().y + o.y) / Px) + middle,
            QPointF((line.to().x + o.x) / Px, (line.to().y + o.y) / Px) + middle, line.width() / 2.0 + 2 * EdgeBleed};
}

// Whether the segment from `a` to `b` has a point in `box` (clipped to it, as
// Liang and Barsky clip a line).
bool segmentMeets(QPointF a, QPointF b, const QRectF& box)
{
    const QPointF d = b - a;
    qreal enter = 0;
    qreal leave = 1;
    const auto within = [&](qreal towards, qreal room) {
        if (towards == 0) return room >= 0;
        const qreal t = room / towards;
        if (towards < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        return enter <= leave;
    };
    return within(-d.x(), a.x() - box.left()) && within(d.x(), box.right() - a.x()) &&
           within(-d.y(), a.y() - box.top()) && within(d.y(), box.bottom() - a.y());
}

}  // namespace

bool strokeReaches(const Line& line, const QRectF& area)
{
    if (!slanting(line)) return drawnArea(line).intersects(area);
    const Stroke stroke = strokeOf(line);
    const qreal r = stroke.reach;
    return segmentMeets(stroke.from, stroke.to, area.adjusted(-r, -r, r, r));
}

std::vector<QRectF> strokePieces(const Line& line)
{
    if (!slanting(line)) return {drawnArea(line)};
    const auto [from, to, reach] = strokeOf(line);
    const int pieces = std::max(1, static_cast<int>(std::ceil(QLineF(from, to).length() / StrokePieceLength)));
    std::vector<QRectF> result;
    result.reserve(static_cast<std::size_t>(pieces));
    for (int i = 0; i < pieces; ++i) {
        const QPointF a = from + (to - from) * (static_cast<qreal>(i) / pieces);
        const QPointF b = from + (to - from) * (static_cast<qreal>(i + 1) / pieces);
        result.push_back(QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach));
    }
    return result;
}

QRectF containerClip(const Control& control, const QRectF& whole)
{
    QRectF clip = whole;
    for (const Control* c = control.container(); c; c = c->container()) clip &= toPixels(c->clientBounds());
    return clip;
}

bool isShown(const Control& control)
{
    for (const Control* c = &control; c; c = c->container())
        if (!c->visible()) return false;
    return true;
}

}  // namespace surface::qt
