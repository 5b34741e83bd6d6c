#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace surface::qt {

// Wrapped text breaks its lines only at blanks, the way the designed windows
// wrap: a word, or a web address such as "https://marlix.example", is never
// split (Qt alone would break after "https://").

// Fills lines greedily up to `width`; a word wider than a line stands alone
// on its own line.
QStringList wrapAtBlanks(const QString& paragraph, const QFontMetricsF& metrics, qreal width);

// Plain text for a widget that wraps by itself (a message box): an invisible
// word joiner at every place inside a word where Qt could break a line, so it
// can break only at blanks.
QString joinWithinWords(const QString& plain);

}  // namespace surface::qt
