/*
 * Keeps line breaks at blanks in two independent ways: by measuring and splitting the text itself,
 * or by marking the breaks Qt finds inside words.
 */
#include "text_breaks.h"

#include <QTextBoundaryFinder>

namespace surface::qt {

QStringList wrapAtBlanks(const QString& paragraph, const QFontMetricsF& metrics, qreal width)
{
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
        // Taken without measuring, so an overlong word still gets its line; blanks that would
        // start a line are dropped here.
        if (line.isEmpty()) {
            line = word;
            continue;
        }
        const QString longer = line + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    // An empty paragraph still yields one empty line.
    lines << line;
    return lines;
}

QString joinWithinWords(const QString& plain)
{
    constexpr QChar WordJoiner(u'\u2060');
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\n'); };
    QString joined;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, plain);
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < plain.size(); at = breaks.toNextBoundary()) {
        if (isBlank(plain.at(at - 1)) || isBlank(plain.at(at))) continue;
        joined += plain.mid(from, at - from) + WordJoiner;
        from = at;
    }
    return joined + plain.mid(from);
}

}  // namespace surface::qt
