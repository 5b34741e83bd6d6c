#include "control_geometry.h"

#include <QCache>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "qt_style.h"
#include "surface/core/form.h"
#include "text_breaks.h"

namespace surface::qt {

namespace {
constexpr qreal Px = TwipsPerPixel;
// Smoothed edges, and edges moved to the nearest device pixel, reach into
// the next pixel.
constexpr qreal EdgeBleed = 1.0;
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
    static QCache<QString, LaidOut> measured(1024);
    const qreal wrapWidth = label.wordWrap() ? toPixels(label.clientBounds()).width() : 0;
    const Font& font = label.font();
    const QString key = QStringList{QString::fromStdString(font.family), QString::number(font.points),
                                    QString::number(font.bold),          QString::number(label.wordWrap()),
                                    QString::number(wrapWidth),          QString::fromStdString(label.caption())}
                            .join(QLatin1Char('\n'));
    if (const LaidOut* known = measured.object(key)) return *known;
    const LaidOut fresh = layOut(label, wrapWidth);
    measured.insert(key, new LaidOut(fresh));
    return fresh;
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
    const QRectF bounds = toPixels(control.clientBounds());
    switch (control.kind()) {
        case ControlKind::Label:
            return labelArea(static_cast<const Label&>(control)).adjusted(-EdgeBleed, -EdgeBleed, EdgeBleed, EdgeBleed);
        case ControlKind::Line: {
            // A line runs along the middle of the pixels its ends name, so its
            // stroke reaches half its width beyond them, and one pixel further
            // at the far ends.
            const qreal reach = static_cast<const Line&>(control).width() / 2.0 + EdgeBleed;
            return bounds.adjusted(-reach, -reach, reach + 1, reach + 1);
        }
        default: return bounds.adjusted(-EdgeBleed, -EdgeBleed, EdgeBleed, EdgeBleed);
    }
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
