#include "form_painter.h"

#include <cmath>
#include <vector>

#include "control_geometry.h"
#include "picture_store.h"
#include "qt_style.h"

namespace surface::qt {

namespace {

constexpr qreal Px = TwipsPerPixel;

// The device pixels under the painter. Thin strokes and the edges of shapes
// are put on whole device pixels, so a one-pixel line covers exactly one row
// of full colour instead of two half-tone rows, at any pixel ratio.
class DeviceGrid {
public:
    explicit DeviceGrid(const QPainter& p)
        : toDevice_(p.deviceTransform()),
          fromDevice_(toDevice_.inverted()),
          ratio_(std::max<qreal>(1.0, std::hypot(toDevice_.m11(), toDevice_.m12())))
    {
    }

    qreal ratio() const { return ratio_; }
    // Whether logical pixels are device pixels, only shifted.
    bool plain() const { return toDevice_.type() <= QTransform::TxTranslate; }

    // The nearest device pixel corner, in logical pixels.
    QPointF snap(QPointF logical) const
    {
        const QPointF d = toDevice_.map(logical);
        return fromDevice_.map(QPointF(std::round(d.x()), std::round(d.y())));
    }
    QRectF snapEdges(const QRectF& r) const { return QRectF(snap(r.topLeft()), snap(r.bottomRight())); }
    // The device pixels that `r` touches, whole, in logical pixels.
    QRectF outward(const QRectF& r) const { return fromDevice_.mapRect(QRectF(toDevice_.mapRect(r).toAlignedRect())); }
    // A length in whole device pixels, at least one.
    qreal whole(qreal logical) const { return std::max<qreal>(1.0, std::round(logical * ratio_)) / ratio_; }

private:
    QTransform toDevice_;
    QTransform fromDevice_;
    qreal ratio_;
};

QPointF pixelPoint(Point twips)
{
    return QPointF(twips.x / Px, twips.y / Px);
}

// A circle in a box that is not square takes the largest one centred in it;
// it keeps whole, equal sides on the device.
QRectF shapeBox(const Shape& shape, const DeviceGrid& grid)
{
    const QRectF box = toPixels(shape.clientBounds());
    if (shape.shape() != ShapeKind::Circle) return grid.snapEdges(box);
    const qreal side = std::min(box.width(), box.height());
    const QPointF corner = grid.snap(box.center() - QPointF(side / 2, side / 2));
    const qreal snapped = std::round(side * grid.ratio()) / grid.ratio();
    return QRectF(corner, QSizeF(snapped, snapped));
}

void paintShape(QPainter& p, const Shape& shape, const DeviceGrid& grid)
{
    const bool border = shape.borderVisible() && shape.borderWidth() > 0;
    if (!border && !shape.filled()) return;
    QRectF box = shapeBox(shape, grid);
    if (box.isEmpty()) return;
    if (border) {
        // The border lies inside the box, as wide as designed.
        const qreal pen = grid.whole(shape.borderWidth());
        QPen outline(toQColor(shape.borderColor()), pen);
        outline.setJoinStyle(Qt::MiterJoin);
        p.setPen(outline);
        box.adjust(pen / 2, pen / 2, -pen / 2, -pen / 2);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(shape.filled() ? QBrush(toQColor(shape.fillColor())) : QBrush(Qt::NoBrush));
    if (shape.shape() == ShapeKind::Oval || shape.shape() == ShapeKind::Circle)
        p.drawEllipse(box);
    else
        p.drawRect(box);
}

// A line runs along the middle of the pixels it names, `width` pixels across.
// Level and upright lines cover whole device pixels, from their start up to
// their end; slanting ones are drawn smooth.
void paintLine(QPainter& p, const Line& line, const DeviceGrid& grid)
{
    if (line.width() <= 0) return;
    const Point o = line.origin();
    const QPointF from = pixelPoint({line.from().x + o.x, line.from().y + o.y});
    const QPointF to = pixelPoint({line.to().x + o.x, line.to().y + o.y});
    const QColor colour = toQColor(line.colour());
    // From the edge of the named pixels to the edge of the stroke.
    const qreal offset = 0.5 - line.width() / 2.0;
    const qreal across = grid.whole(line.width());
    if (line.from().y == line.to().y) {
        const QPointF start = grid.snap({std::min(from.x(), to.x()), from.y() + offset});
        const qreal end = grid.snap({std::max(from.x(), to.x()), from.y()}).x();
        p.fillRect(QRectF(start, QPointF(end, start.y() + across)), colour);
    } else if (line.from().x == line.to().x) {
        const QPointF start = grid.snap({from.x() + offset, std::min(from.y(), to.y())});
        const qreal end = grid.snap({from.x(), std::max(from.y(), to.y())}).y();
        p.fillRect(QRectF(start, QPointF(start.x() + across, end)), colour);
    } else {
        const QPointF middle(0.5, 0.5);
        p.setPen(QPen(colour, line.width(), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from + middle, to + middle);
    }
}

void paintLabel(QPainter& p, const Label& label)
{
    const QRectF area = labelArea(label);
    if (!label.transparent()) p.fillRect(area, toQColor(label.backColor()));
    const QFont font = toQFont(label.font());
    p.setFont(font);
    p.setPen(toQColor(label.foreColor()));
    p.drawText(area, static_cast<int>(toQtAlignment(label.alignment()) | Qt::AlignTop), laidOutCaption(label));
}

// The size a picture box has its picture drawn at, in logical pixels: the
// box's, for a picture stretched to it, or the picture's own.
QSize drawnSize(const Picture& picture, PictureStore& pictures)
{
    if (picture.stretch()) {
        const QRectF area = toPixels(picture.clientBounds());
        return {static_cast<int>(std::ceil(area.width())), static_cast<int>(std::ceil(area.height()))};
    }
    const QSize natural(picture.naturalWidth(), picture.naturalHeight());
    return natural.isEmpty() ? pictures.naturalSize(picture.image()) : natural;
}

void paintPicture(QPainter& p, const Picture& picture, qreal dpr, PictureStore& pictures)
{
    const QRectF area = toPixels(picture.clientBounds());
    if (picture.opaque()) p.fillRect(area, toQColor(picture.backColor()));
    if (picture.image().empty()) return;

    const QPixmap pixmap = pictures.pixmap(picture.image(), drawnSize(picture, pictures), dpr);
    if (pixmap.isNull()) return;
    if (picture.stretch()) {
        // Drawn at its own size on whole pixels, the picture is a plain copy:
        // without smoothing Qt copies it directly rather than sample each pixel.
        const QTransform toDevice = p.deviceTransform();
        const QRectF device = toDevice.mapRect(area);
        const bool plainCopy = toDevice.type() <= QTransform::TxTranslate && device.size() == QSizeF(pixmap.size()) &&
                               device.topLeft() == QPointF(device.topLeft().toPoint());
        p.setRenderHint(QPainter::SmoothPixmapTransform, !plainCopy);
        p.drawPixmap(area, pixmap, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
        return;
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(area, Qt::IntersectClip);
    p.drawPixmap(area.topLeft(), pixmap);
    p.restore();
}

void paintControl(QPainter& p, const Control& control, const DeviceGrid& grid, PictureStore& pictures)
{
    switch (control.kind()) {
        case ControlKind::Shape: paintShape(p, static_cast<const Shape&>(control), grid); break;
        case ControlKind::Line: paintLine(p, static_cast<const Line&>(control), grid); break;
        case ControlKind::Label: paintLabel(p, static_cast<const Label&>(control)); break;
        case ControlKind::Picture: paintPicture(p, static_cast<const Picture&>(control), grid.ratio(), pictures); break;
        case ControlKind::TextBox:
        case ControlKind::Button:
        case ControlKind::Timer: break;
    }
}

}  // namespace

namespace {

// A control to paint in this event, with where it may paint.
struct Drawn {
    const Control* control;
    QRectF area;
};

void paintArea(QPainter& painter, const Form& form, const std::vector<Drawn>& drawn, const QRect& dirtyPx,
               const DeviceGrid& grid, PictureStore& pictures)
{
    // The whole device pixels the area touches: at a fractional pixel ratio
    // its edges fall inside device pixels, which are repainted whole.
    const QRectF dirty = grid.outward(QRectF(dirtyPx));
    painter.save();
    painter.setClipRect(dirty, Qt::IntersectClip);
    painter.fillRect(dirty, toQColor(form.design().backColor));

    const QRectF whole(0, 0, form.design().clientWidth / Px, form.design().clientHeight / Px);
    for (const auto& [control, area] : drawn) {
        if (!area.intersects(dirty)) continue;
        // Each control sets the pen, brush, font and hints it draws with, so
        // only a clip to its containers needs the painter's state kept round it.
        if (!control->container()) {
            paintControl(painter, *control, grid, pictures);
            continue;
        }
        painter.save();
        painter.setClipRect(containerClip(*control, whole), Qt::IntersectClip);
        paintControl(painter, *control, grid, pictures);
        painter.restore();
    }
    painter.restore();
}

}  // namespace

void preparePictures(const Form& form, qreal dpr, PictureStore& pictures)
{
    for (const auto& control : form.controls()) {
        if (control->kind() != ControlKind::Picture || !isShown(*control)) continue;
        const auto& picture = static_cast<const Picture&>(*control);
        if (!picture.image().empty()) pictures.prepare(picture.image(), drawnSize(picture, pictures), dpr);
    }
}

void paintForm(QPainter& painter, const Form& form, const QRegion& dirtyPx, PictureStore& pictures)
{
    // Device pixels, for crisp strokes and pictures rendered at full resolution.
    const DeviceGrid grid(painter);

    // The controls the region may show, back to front.
    const QRectF bounds(dirtyPx.boundingRect());
    std::vector<Drawn> drawn;
    const auto& order = form.drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!isShown(**it)) continue;
        if (const QRectF area = drawnArea(**it); area.intersects(bounds)) drawn.push_back({*it, area});
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& rect : dirtyPx) paintArea(painter, form, drawn, rect, grid, pictures);
    painter.restore();
}

}  // namespace surface::qt
