#include "text_sprites.h"

#include <algorithm>
#include <cmath>

namespace surface::qt {

namespace {

// A face draws a few dozen captions in large type (sixty seconds, sixty
// minutes, twelve hours); a bound keeps a program that met many more from
// holding them all.
constexpr qsizetype MaxBytes = 4 * 1024 * 1024;

// The smallest rectangle holding every pixel the text touched.
QRect inkBounds(const QImage& image)
{
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

TextSprites& TextSprites::instance()
{
    static TextSprites sprites;
    return sprites;
}

TextSprites::Sprite TextSprites::make(const QPainter& painter, const QRectF& area, int flags, const QString& text,
                                      QPoint corner)
{
    // Room round the area for ink beyond the line's box: the overhang of a
    // glyph, an accent above the line.
    const QTransform toDevice = painter.deviceTransform();
    const int margin = static_cast<int>(std::ceil(painter.font().pixelSize() * toDevice.m22() / 2)) + 2;
    const QSize areaPixels = toDevice.mapRect(area).toAlignedRect().size();
    QImage drawn(areaPixels + QSize(2 * margin + 1, 2 * margin + 1), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        p.setRenderHints(painter.renderHints());
        p.setFont(painter.font());
        p.setPen(Qt::white);
        // The same transform up to whole device pixels: the same coverage.
        p.setTransform(toDevice * QTransform::fromTranslate(margin - corner.x(), margin - corner.y()));
        p.drawText(area, flags, text);
    }
    const QRect ink = inkBounds(drawn);
    if (ink.isNull()) return Sprite{};
    if (!drawn.rect().adjusted(1, 1, -1, -1).contains(ink)) return Sprite{.drawnDirectly = true};
    // In opaque white, each pixel's alpha is the text's coverage of it.
    return Sprite{drawn.copy(ink).convertToFormat(QImage::Format_Alpha8), ink.topLeft() - QPoint(margin, margin)};
}

bool TextSprites::draw(QPainter& painter, const QRectF& area, int flags, const QString& text)
{
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22()) return false;
    if (painter.font().pixelSize() * toDevice.m11() < MinPixelSize) return false;

    const QPointF exact = toDevice.map(area.topLeft());
    const QPoint corner(static_cast<int>(std::floor(exact.x())), static_cast<int>(std::floor(exact.y())));
    const Key key{text,
                  painter.font().key(),
                  flags,
                  area.size(),
                  toDevice.m11(),
                  exact - QPointF(corner),
                  static_cast<int>(painter.renderHints())};
    auto it = sprites_.constFind(key);
    if (it == sprites_.constEnd()) {
        const Sprite made = make(painter, area, flags, text, corner);
        if (bytes_ > MaxBytes) {
            sprites_.clear();
            bytes_ = 0;
        }
        bytes_ += made.coverage.sizeInBytes();
        it = sprites_.insert(key, made);
    }
    const Sprite& sprite = *it;
    if (sprite.drawnDirectly) return false;
    if (sprite.coverage.isNull()) return true;

    // Only the part the painter may change: a repaint often takes in a
    // corner of large text alone.
    const QPoint at = corner + sprite.offset;
    QRect part(at, sprite.coverage.size());
    if (painter.hasClipping()) part &= toDevice.mapRect(painter.clipBoundingRect()).toAlignedRect();
    if (part.isEmpty()) return true;

    // The pen's colour at the text's coverage: what the fill would lay down.
    QImage coloured(part.size(), QImage::Format_ARGB32_Premultiplied);
    coloured.fill(painter.pen().color());
    {
        QPainter p(&coloured);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(QPoint(0, 0), sprite.coverage, part.translated(-at));
    }
    // Copied pixel for pixel: for the copy alone, logical pixels are device
    // pixels, shifted by whole ones.
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromTranslate(part.x(), part.y()) * toDevice.inverted() * world);
    painter.drawImage(0, 0, coloured);
    painter.setWorldTransform(world);
    return true;
}

}  // namespace surface::qt
