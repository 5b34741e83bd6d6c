#include "disc_sprites.h"

#include <QPainter>

namespace surface::qt {

namespace {
// The faces use a few sizes in a few dozen colours; a bound keeps a program
// that met many more from holding them all.
constexpr qsizetype MaxKept = 512;
}  // namespace

DiscSprites& DiscSprites::instance()
{
    static DiscSprites sprites;
    return sprites;
}

QImage DiscSprites::disc(QSize size, QRgb colour)
{
    if (size.isEmpty() || size.width() > MaxSide || size.height() > MaxSide) return {};
    const Key key{size, colour};
    if (const auto it = discs_.constFind(key); it != discs_.constEnd()) return *it;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(colour));
        painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (discs_.size() >= MaxKept) discs_.clear();
    discs_.insert(key, image);
    return image;
}

}  // namespace surface::qt
