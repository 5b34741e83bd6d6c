#include "caption_change.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>

#include "control_geometry.h"
#include "qt_style.h"

namespace surface::qt {

namespace {

// One line of characters that each take their own advance, whatever
// stands beside them: below the combining marks, and never part of a pair.
bool standsAlone(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x300 && c != u'\n' && c != u'\r'; });
}

}  // namespace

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
    if (old.size() != text.size() || text.isEmpty() || !standsAlone(old) || !standsAlone(text)) return std::nullopt;
    qsizetype first = 0;
    while (first < text.size() && text[first] == old[first]) ++first;
    if (first == text.size()) return std::nullopt;
    qsizetype last = text.size() - 1;
    while (text[last] == old[last]) --last;

    // Each character on its own takes its own advance (measured by the
    // character, without laying out a line), so the characters that stayed
    // keep their places when the changed ones are as wide as before.
    const QFontMetricsF metrics(toQFont(label.font()));
    qreal lead = 0;
    for (qsizetype i = 0; i < first; ++i) lead += metrics.horizontalAdvance(text[i]);
    qreal changedWidth = 0;
    qreal oldWidth = 0;
    QRectF ink;
    for (qsizetype i = first; i <= last; ++i) {
        ink |= metrics.boundingRect(text[i]).translated(changedWidth, 0);
        ink |= metrics.boundingRect(old[i]).translated(oldWidth, 0);
        changedWidth += metrics.horizontalAdvance(text[i]);
        oldWidth += metrics.horizontalAdvance(old[i]);
    }
    if (changedWidth != oldWidth) return std::nullopt;
    qreal width = lead + changedWidth;
    for (qsizetype i = last + 1; i < text.size(); ++i) width += metrics.horizontalAdvance(text[i]);

    const QRectF& area = now.look.area;
    const qreal indent = alignedIndent(label.alignment(), area.width(), width);
    const QPointF origin(area.left() + indent + lead, area.top() + metrics.ascent());
    // The advance the characters take and the ink they leave, which may
    // reach over their neighbours.
    QRectF changed(origin.x(), area.top(), changedWidth, area.height());
    changed |= ink.translated(origin);
    return changed;
}

}  // namespace surface::qt
