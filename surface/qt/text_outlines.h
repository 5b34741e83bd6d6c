#pragma once

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <optional>

#include "surface/core/controls.h"

namespace surface::qt {

// Text too large for the toolkit's glyph cache is drawn from the glyphs'
// outlines, which the font library loads and hints afresh at every draw:
// the costliest part of a second's repaint for a face of large numerals,
// which shows the same few captions over and over. Keeps each such line's
// outline, put together from its characters' kept outlines, so that a repaint
// only fills it: the same pixels as drawing it.
class TextOutlines {
public:
    static TextOutlines& instance();

    // Whether the toolkit draws `font` through `toDevice` from outlines
    // rather than from its glyph cache.
    static bool drawnFromOutlines(const QFont& font, const QTransform& toDevice);

    // Draws one line of text in the painter's pen colour as drawText(area,
    // flags, line) would, top-aligned, left, right or centred: from its kept
    // outline where that gives the same pixels, else drawn.
    void draw(QPainter& painter, const QRectF& area, Alignment alignment, const QString& line);

    // Where, in logical pixels, the kept outline of a text `indent` pixels
    // into an area whose top left is `corner` starts (its left end, its top);
    // none where only drawing the text gives its pixels.
    static std::optional<QPointF> keptPlace(const QTransform& toDevice, QPointF corner, qreal indent);

private:
    struct Key {
        QString line;
        QString family;
        int pixelSize;
        bool bold;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.line, key.family, key.pixelSize, key.bold);
        }
    };
    struct Outline {
        QPainterPath path;  // its left end at 0, its baseline at 0
        qreal advance;
        qreal ascent;
    };

    TextOutlines() = default;
    // The outline of a line whose characters stand alone in `font`.
    const Outline& outline(const QString& line, const QFont& font);

    QHash<Key, Outline> outlines_;
};

}  // namespace surface::qt
