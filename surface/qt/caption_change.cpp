/*
 * Works out the smallest stretch of a label to repaint after a caption change. DrawnLabel::of()
 * records how the label looks; changedCharacters() compares that record with the label's present
 * state, trims the equal characters from both ends and measures what is left. Any doubt about the
 * rest keeping its place gives nullopt.
 */
#include "caption_change.h"

#include <QString>

#include "character_metrics.h"
#include "control_geometry.h"
#include "qt_style.h"

namespace surface::qt {

DrawnLabel DrawnLabel::of(const Label& label)
{
    return {label.caption(),
            {label.font(), label.foreColor(), label.backColor(), label.alignment(), label.transparent(),
             label.wordWrap(), isShown(label), label.clientBounds(), labelArea(label)}};
}

std::optional<QRectF> changedCharacters(const Label& label, const DrawnLabel& before)
{
    const DrawnLabel now = DrawnLabel::of(label);
    if (now.look != before.look || !now.look.shown || now.look.wordWrap) return std::nullopt;
    const QString old = QString::fromStdString(before.caption);
    const QString text = QString::fromStdString(label.caption());
    CharacterMetrics& metrics = CharacterMetrics::of(toQFont(label.font()));
    // One index walks both captions, so "9" becoming "10" is left to a full repaint.
    if (old.size() != text.size() || text.isEmpty() || !metrics.standsAlone(old) || !metrics.standsAlone(text))
        return std::nullopt;
    qsizetype first = 0;
    while (first < text.size() && text[first] == old[first]) ++first;
    if (first == text.size()) return std::nullopt;
    // Needs no lower bound: the characters at first differ, so the scan stops there at the latest.
    // "10:59" becoming "11:09" gives first = 1 and last = 3, with the unchanged colon inside the
    // stretch.
    qsizetype last = text.size() - 1;
    while (text[last] == old[last]) --last;

    // Each character takes its own advance, so the characters that stayed
    // keep their places when the changed ones are as wide as before.
    qreal lead = 0;
    for (qsizetype i = 0; i < first; ++i) lead += metrics.advance(text[i]);
    qreal changedWidth = 0;
    qreal oldWidth = 0;
    QRectF ink;
    for (qsizetype i = first; i <= last; ++i) {
        // Ink is gathered relative to the first changed character, with separate running widths
        // because old and new characters may differ in advance.
        ink |= metrics.ink(text[i]).translated(changedWidth, 0);
        ink |= metrics.ink(old[i]).translated(oldWidth, 0);
        changedWidth += metrics.advance(text[i]);
        oldWidth += metrics.advance(old[i]);
    }
    if (changedWidth != oldWidth) return std::nullopt;

    const QRectF& area = now.look.area;
    const qreal indent = alignedIndent(label.alignment(), area.width(), *metrics.lineAdvance(text));
    // The pen position of the first changed character, on the baseline.
    const QPointF origin(area.left() + indent + lead, area.top() + metrics.metrics().ascent());
    // The advance the characters take and the ink they leave, which may
    // reach over their neighbours.
    QRectF changed(origin.x(), area.top(), changedWidth, area.height());
    changed |= ink.translated(origin);
    return changed;
}

}  // namespace surface::qt
