#include "control_geometry.h"

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "character_metrics.h"
#include "qt_style.h"
#include "surface/core/form.h"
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
    CharacterMetrics& characters = CharacterMetrics::of(toQFont(label.font()));
    const QFontMetricsF& metrics = characters.metrics();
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
        for (const QString& line : lines) {
            const std::optional<qreal> kept = characters.lineAdvance(line);
            width = std::max(width, kept ? *kept : metrics.horizontalAdvance(line));
        }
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
    const qreal left = designed.left() + alignedIndent(label.alignment(), designed.width(), size.width());
    return QRectF(QPointF(left, designed.top()), size);
}

qreal alignedIndent(Alignment alignment, qreal room, qreal width)
{
    switch (alignment) {
        case Alignment::Right: return room - width;
        case Alignment::Center: return (room - width) / 2;
        case Alignment::Left: break;
    }
    return 0;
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

// How far inside a filled shape's designed edge its fill is surely whole:
// the edge may move to the nearest device pixel and is smoothed over one more.
constexpr qreal FillMargin = 2.0;

// The stretch [lo, hi] of the segment a + t d (t in [0, 1] and beyond) that
// lies in the circle, or an empty one.
std::pair<qreal, qreal> withinCircle(QPointF a, QPointF d, QPointF centre, qreal radius)
{
    const QPointF f = a - centre;
    const qreal qa = QPointF::dotProduct(d, d);
    const qreal qb = 2 * QPointF::dotProduct(f, d);
    const qreal qc = QPointF::dotProduct(f, f) - radius * radius;
    const qreal disc = qb * qb - 4 * qa * qc;
    if (radius <= 0 || qa == 0 || disc < 0) return {1, 0};
    const qreal root = std::sqrt(disc);
    return {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)};
}

// The same for a rectangle, as Liang and Barsky clip a line.
std::pair<qreal, qreal> withinBox(QPointF a, QPointF d, const QRectF& box)
{
    qreal lo = -std::numeric_limits<qreal>::infinity();
    qreal hi = std::numeric_limits<qreal>::infinity();
    bool apart = false;  // running alongside an edge, outside it
    const auto bound = [&](qreal towards, qreal room) {
        if (towards == 0) {
            apart = apart || room < 0;
        } else if (towards < 0) {
            lo = std::max(lo, room / towards);
        } else {
            hi = std::min(hi, room / towards);
        }
    };
    bound(-d.x(), a.x() - box.left());
    bound(d.x(), box.right() - a.x());
    bound(-d.y(), a.y() - box.top());
    bound(d.y(), box.bottom() - a.y());
    if (apart) return {1, 0};
    return {lo, hi};
}

// Where a filled shape hides the whole width of a stroke: both edges of the
// stroke (with their smoothing) inside the part of the shape surely filled.
// The shape's outline is drawn solid inside its box, so it hides as well.
std::pair<qreal, qreal> hiddenUnder(const Shape& shape, const Stroke& stroke)
{
    const QPointF d = stroke.to - stroke.from;
    const qreal length = std::hypot(d.x(), d.y());
    const QPointF across = QPointF(-d.y(), d.x()) * (stroke.reach / length);
    const QRectF box = toPixels(shape.clientBounds());
    std::pair<qreal, qreal> hidden{-std::numeric_limits<qreal>::infinity(), std::numeric_limits<qreal>::infinity()};
    for (const QPointF edge : {stroke.from + across, stroke.from - across}) {
        const auto [lo, hi] =
            shape.shape() == ShapeKind::Rectangle
                ? withinBox(edge, d, box.adjusted(FillMargin, FillMargin, -FillMargin, -FillMargin))
                : withinCircle(edge, d, box.center(), std::min(box.width(), box.height()) / 2 - FillMargin);
        hidden = {std::max(hidden.first, lo), std::min(hidden.second, hi)};
    }
    return hidden;
}

}  // namespace

StrokeSpan unhiddenSpan(const Line& line)
{
    StrokeSpan span;
    if (!slanting(line)) return span;
    const Stroke stroke = strokeOf(line);
    for (const Control* control : line.form().drawOrder()) {
        if (control == &line) break;
        if (control->kind() != ControlKind::Shape || control->container() || !isShown(*control)) continue;
        const auto& shape = static_cast<const Shape&>(*control);
        if (!shape.filled()) continue;
        const auto [lo, hi] = hiddenUnder(shape, stroke);
        if (lo > hi) continue;
        if (lo <= span.from) span.from = std::max(span.from, hi);
        if (hi >= span.to) span.to = std::min(span.to, lo);
    }
    return span;
}

namespace {

// The part of a stroke in `span`.
Stroke spanOf(const Stroke& stroke, StrokeSpan span)
{
    const QPointF d = stroke.to - stroke.from;
    return {stroke.from + d * span.from, stroke.from + d * span.to, stroke.reach};
}

}  // namespace

bool strokeReaches(const Line& line, const QRectF& area, StrokeSpan span)
{
    if (!slanting(line)) return drawnArea(line).intersects(area);
    if (span.hidden()) return false;
    const Stroke stroke = spanOf(strokeOf(line), span);
    const qreal r = stroke.reach;
    return segmentMeets(stroke.from, stroke.to, area.adjusted(-r, -r, r, r));
}

std::vector<QRectF> strokePieces(const Line& line)
{
    if (!slanting(line)) return {drawnArea(line)};
    const StrokeSpan span = unhiddenSpan(line);
    if (span.hidden()) return {};
    const auto [from, to, reach] = spanOf(strokeOf(line), span);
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
