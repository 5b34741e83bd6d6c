#include "control_geometry.h"

#include <QFontMetricsF>
#include <cmath>

#include "qt_style.h"
#include "text_breaks.h"

namespace surface::qt {

namespace {
constexpr qreal Px = TwipsPerPixel;
// Antialiased edges bleed into the next pixel.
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

QString laidOutCaption(const Label& label)
{
    const QString text = captionText(label);
    if (!label.wordWrap) return text;
    const QFontMetricsF metrics(toQFont(label.font()));
    const qreal width = toPixels(label.clientBounds()).width();
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) lines << wrapAtBlanks(paragraph, metrics, width);
    return lines.join(QLatin1Char('\n'));
}

QRectF labelArea(const Label& label)
{
    const QRectF designed = toPixels(label.clientBounds());
    if (!label.autoSize) return designed;

    const QFontMetricsF metrics(toQFont(label.font()));
    const QStringList lines = laidOutCaption(label).split(QLatin1Char('\n'));
    const qreal height = std::ceil(metrics.height() * lines.size());
    QSizeF size;
    if (label.wordWrap) {
        // Wrapped text keeps its width and grows downwards.
        size = QSizeF(designed.width(), height);
    } else {
        qreal width = 0;
        for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
        size = QSizeF(std::ceil(width), height);
    }

    qreal left = designed.left();
    if (label.alignment == Alignment::Right) left = designed.right() - size.width();
    if (label.alignment == Alignment::Center) left = designed.center().x() - size.width() / 2;
    return QRectF(QPointF(left, designed.top()), size);
}

QRectF drawnArea(const Control& control)
{
    switch (control.kind()) {
        case ControlKind::Label: return labelArea(static_cast<const Label&>(control));
        case ControlKind::Line: {
            const qreal half = static_cast<const Line&>(control).width / 2.0 + EdgeBleed;
            return toPixels(control.clientBounds()).adjusted(-half, -half, half + 1, half + 1);
        }
        case ControlKind::Shape: {
            const qreal w = static_cast<const Shape&>(control).borderWidth;
            return toPixels(control.clientBounds()).adjusted(-w, -w, w, w);
        }
        default: return toPixels(control.clientBounds());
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
