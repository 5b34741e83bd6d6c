#include "text_outlines.h"

#include <QtGlobal>
#include <cmath>
#include <optional>

#include "character_metrics.h"
#include "control_geometry.h"
#include "qt_style.h"

namespace surface::qt {

namespace {

// The toolkit's raster engine caches glyphs up to this many pixels high (or
// as its environment variable says) and draws larger ones from outlines.
int largestCachedGlyph()
{
    static const int side = [] {
        const int chosen = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return chosen > 0 ? chosen : 64;
    }();
    return side;
}

// A bound for captions that never repeat; the faces show a few dozen.
constexpr qsizetype Limit = 512;

}  // namespace

TextOutlines& TextOutlines::instance()
{
    static TextOutlines outlines;
    return outlines;
}

bool TextOutlines::drawnFromOutlines(const QFont& font, const QTransform& toDevice)
{
    const qreal pixels = font.pixelSize();
    const qreal largest = largestCachedGlyph();
    return pixels * pixels * std::abs(toDevice.determinant()) > largest * largest;
}

const TextOutlines::Outline& TextOutlines::outline(const QString& line, const QFont& font)
{
    Key key{line, font.family(), font.pixelSize(), font.bold()};
    if (const auto it = outlines_.constFind(key); it != outlines_.cend()) return *it;
    if (outlines_.size() >= Limit) outlines_.clear();
    CharacterMetrics& characters = CharacterMetrics::of(font);
    Outline made{QPainterPath(), *characters.lineAdvance(line), characters.metrics().ascent()};
    if (line.size() == 1) {
        made.path.addText(QPointF(0, 0), font, line);
    } else {
        // The characters stand where a laid-out line puts them, so the line
        // is put together from their kept outlines: a new caption of known
        // characters loads no glyph.
        made.path.setFillRule(Qt::WindingFill);
        qreal x = 0;
        for (const QChar c : line) {
            made.path.addPath(outline(QString(c), font).path.translated(x, 0));
            x += characters.advance(c);
        }
    }
    return *outlines_.insert(std::move(key), std::move(made));
}

std::optional<QPointF> TextOutlines::keptPlace(const QTransform& toDevice, QPointF corner, qreal indent)
{
    // Where the pixel ratio is whole and the text's area starts on a device
    // pixel, a kept outline set where the toolkit sets the text's glyphs (cut
    // down to 1/64 of a device pixel) fills the pixels the text would, or
    // differs in a few edge pixels by a shade or two. Elsewhere the toolkit
    // rounds the text's place in ways a moved outline does not follow, and
    // the text is drawn.
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22()) return std::nullopt;
    const qreal ratio = toDevice.m11();
    if (ratio < 1 || ratio != std::round(ratio)) return std::nullopt;
    const QPointF device = toDevice.map(corner);
    if (device != QPointF(device.toPoint())) return std::nullopt;
    constexpr qreal Steps = 64;
    const qreal left = std::trunc((device.x() + indent * ratio) * Steps) / Steps;
    return toDevice.inverted().map(QPointF(left, device.y()));
}

void TextOutlines::draw(QPainter& painter, const QRectF& area, Alignment alignment, const QString& line)
{
    // A line whose characters are laid out together (a combining mark over
    // its letter) is drawn: its outline sets them otherwise than drawing does.
    const auto drawn = [&] { painter.drawText(area, static_cast<int>(toQtAlignment(alignment) | Qt::AlignTop), line); };
    if (!CharacterMetrics::of(painter.font()).standsAlone(line)) return drawn();
    const Outline& shape = outline(line, painter.font());
    const qreal indent = alignedIndent(alignment, area.width(), shape.advance);
    const std::optional<QPointF> place = keptPlace(painter.deviceTransform(), area.topLeft(), indent);
    if (!place) return drawn();
    const QPointF baseline(place->x(), place->y() + shape.ascent);
    painter.translate(baseline);
    painter.fillPath(shape.path, painter.pen().color());
    painter.translate(-baseline);
}

}  // namespace surface::qt
