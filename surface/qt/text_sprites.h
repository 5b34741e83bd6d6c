#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRectF>
#include <QString>

namespace surface::qt {

// Large text drawn once for each caption, font and place on the device's
// pixel grid, then copied. Qt keeps glyphs up to 64 device pixels tall in its
// glyph cache; larger ones it draws from their outlines every time, through
// the font library's hinting, and a face with large numerals draws a new one
// each second. Text drawn into a clear image at the same fraction of a device
// pixel covers each pixel exactly as it would on the window; the copy keeps
// that coverage and blends the pen's colour at it over what lies beneath, as
// the fill does.
class TextSprites {
public:
    static TextSprites& instance();

    // Text smaller than this many device pixels comes from Qt's glyph cache
    // and is drawn directly.
    static constexpr int MinPixelSize = 65;

    // Draws `text` as `painter.drawText(area, flags, text)` would with the
    // painter's font and pen, from a copy; false, having drawn nothing, when
    // the text is too small to be copied or the painter turns or shears it.
    bool draw(QPainter& painter, const QRectF& area, int flags, const QString& text);

private:
    struct Key {
        QString text;
        QString font;
        int flags;
        QSizeF area;
        qreal scale;
        QPointF fraction;  // of a device pixel, where the area's corner falls
        int hints;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.font, key.flags, key.area.width(), key.area.height(), key.scale,
                              key.fraction.x(), key.fraction.y(), key.hints);
        }
    };
    // How much of each device pixel the text covers, and where the image
    // lies from the device pixel holding the area's corner.
    struct Sprite {
        QImage coverage;
        QPoint offset;
        bool drawnDirectly = false;  // its ink went beyond the room drawn round it
    };

    TextSprites() = default;
    // A null coverage when the text covers nothing.
    static Sprite make(const QPainter& painter, const QRectF& area, int flags, const QString& text, QPoint corner);

    QHash<Key, Sprite> sprites_;
    qsizetype bytes_ = 0;
};

}  // namespace surface::qt
