/*
 * Paints a form's drawn controls in one pass from back to front. paintForm fills the dirty
 * rectangle with the back colour, then hands each shown control whose area meets it to
 * paintControl, which picks the routine for its kind. Shapes and lines are drawn on a painter
 * scaled to twips, labels and pictures in logical pixels. Each control is painted between a save
 * and a restore, so its scale, clip, font and pen do not reach the next.
 */
#include "form_painter.h"

#include <cmath>

#include "control_geometry.h"
#include "picture_cache.h"
#include "qt_style.h"

namespace surface::qt {

namespace {

constexpr qreal Px = TwipsPerPixel;

// Circles and squares in a box that is not square take the largest one
// centred in it.
QRectF shapeBox(const Shape& shape)
{
    const Rect b = shape.clientBounds();
    QRectF box(b.left, b.top, b.width, b.height);
    if (shape.shape == ShapeKind::Circle || shape.shape == ShapeKind::Square) {
        // A circle in a box 300 wide and 200 high at 0, 0 gets side 200 and a box starting at 50,
        // 0.
        const qreal side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    return box;
}

// Shapes and lines are drawn in twips, so designed places stay exact at any
// pixel ratio.
void paintShape(QPainter& p, const Shape& shape)
{
    // Width 0 must count as no border: Qt draws a pen of width 0 as a hairline one pixel wide.
    const bool border = shape.borderVisible && shape.borderWidth > 0;
    if (!border && !shape.filled) return;
    QRectF box = shapeBox(shape);
    if (border) {
        // The border lies inside the box, as wide as designed.
        const qreal pen = shape.borderWidth * Px;
        QPen outline(toQColor(shape.borderColor()), pen);
        outline.setJoinStyle(Qt::MiterJoin);
        p.setPen(outline);
        // Qt centres a stroke on its outline, so a 30 twip border moves the outline in by 15 and
        // covers the outer 30 twips of the box.
        box.adjust(pen / 2, pen / 2, -pen / 2, -pen / 2);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(shape.filled ? QBrush(toQColor(shape.fillColor())) : QBrush(Qt::NoBrush));
    if (shape.shape == ShapeKind::Oval || shape.shape == ShapeKind::Circle)
        p.drawEllipse(box);
    else
        p.drawRect(box);
}

void paintLine(QPainter& p, const Line& line)
{
    if (line.width <= 0) return;
    const Point o = line.origin();
    // A line runs along the middle of the pixels it names.
    const qreal half = Px / 2;
    // A horizontal line one pixel wide at y = 0 is centred half a pixel down and fills the first
    // row; unshifted, antialiasing would smear it over two.
    const QPointF from(line.from.x + o.x + half, line.from.y + o.y + half);
    const QPointF to(line.to.x + o.x + half, line.to.y + o.y + half);
    // The flat cap ends the stroke at its end points; Qt's default square cap would add half the
    // width at each end.
    p.setPen(QPen(toQColor(line.colour), line.width * Px, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
}

void paintLabel(QPainter& p, const Label& label)
{
    const QRectF area = labelArea(label);
    if (!label.transparent) p.fillRect(area, toQColor(label.backColor()));
    p.setFont(toQFont(label.font()));
    p.setPen(toQColor(label.foreColor()));
    int flags = static_cast<int>(toQtAlignment(label.alignment) | Qt::AlignTop);
    if (label.wordWrap) flags |= Qt::TextWordWrap;
    p.drawText(area, flags, captionText(label));
}

void paintPicture(QPainter& p, const Picture& picture, qreal dpr)
{
    const QRectF area = toPixels(picture.clientBounds());
    if (picture.opaque) p.fillRect(area, toQColor(picture.backColor));
    if (picture.image.empty()) return;

    PictureCache& cache = PictureCache::instance();
    if (picture.stretch) {
        // Rounded up, so an area 10.2 wide asks for 11 pixels and is shrunk slightly rather than
        // stretched.
        const QSize size(static_cast<int>(std::ceil(area.width())), static_cast<int>(std::ceil(area.height())));
        const QPixmap pixmap = cache.pixmap(picture.image, size, dpr);
        // The source rectangle is in the pixmap's own pixels, so the whole of it is used at any
        // pixel ratio.
        if (!pixmap.isNull()) p.drawPixmap(area, pixmap, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
        return;
    }
    QSize natural(picture.naturalWidth, picture.naturalHeight);
    // A size with either side zero or less counts as empty and is replaced by the image's own.
    if (natural.isEmpty()) natural = cache.naturalSize(picture.image);
    const QPixmap pixmap = cache.pixmap(picture.image, natural, dpr);
    if (pixmap.isNull()) return;
    p.save();
    // An unstretched picture larger than its control is cut off at the control's edges.
    p.setClipRect(area, Qt::IntersectClip);
    p.drawPixmap(area.topLeft(), pixmap);
    p.restore();
}

void paintControl(QPainter& p, const Control& control, qreal dpr)
{
    switch (control.kind()) {
        case ControlKind::Shape:
            p.save();
            p.scale(1 / Px, 1 / Px);
            paintShape(p, static_cast<const Shape&>(control));
            p.restore();
            break;
        case ControlKind::Line:
            p.save();
            p.scale(1 / Px, 1 / Px);
            paintLine(p, static_cast<const Line&>(control));
            p.restore();
            break;
        case ControlKind::Label: paintLabel(p, static_cast<const Label&>(control)); break;
        case ControlKind::Picture: paintPicture(p, static_cast<const Picture&>(control), dpr); break;
        case ControlKind::TextBox:
        case ControlKind::Button:
        case ControlKind::Timer: break;
    }
}

}  // namespace

void paintForm(QPainter& painter, const Form& form, const QRect& dirtyPx)
{
    // The scale to device pixels, for pictures rendered at full resolution.
    const QTransform device = painter.deviceTransform();
    // The length of a transformed horizontal unit, so rotation does not change it: 1.5 at 150%,
    // and never below 1.
    const qreal dpr = std::max<qreal>(1.0, std::hypot(device.m11(), device.m12()));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Intersecting keeps any clip the caller has already set.
    painter.setClipRect(dirtyPx, Qt::IntersectClip);
    painter.fillRect(dirtyPx, toQColor(form.design.backColor));

    const QRectF dirty(dirtyPx);
    const QRectF whole(0, 0, form.design.clientWidth / Px, form.design.clientHeight / Px);
    const auto& order = form.drawOrder();
    // The order lists the frontmost control first, so it is walked backwards for nearer controls
    // to cover farther ones.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Control& control = **it;
        if (!isShown(control) || !drawnArea(control).intersects(dirty)) continue;
        painter.save();
        if (control.container()) painter.setClipRect(containerClip(control, whole), Qt::IntersectClip);
        paintControl(painter, control, dpr);
        painter.restore();
    }
    painter.restore();
}

}  // namespace surface::qt
