#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>
#include <optional>

namespace surface::qt {

// The single characters of one font as the toolkit measures them, kept. The
// toolkit loads and hints a glyph too large for its glyph cache afresh from
// the font file each time it is measured, and a clock measures the same ten
// digits every second.
class CharacterMetrics {
public:
    // The kept measures of `font`, made on first use.
    static CharacterMetrics& of(const QFont& font);

    explicit CharacterMetrics(const QFont& font);

    const QFontMetricsF& metrics() const { return metrics_; }
    qreal advance(QChar c) { return character(c).advance; }
    // The ink of `c` drawn at the origin on the baseline.
    const QRectF& ink(QChar c) { return character(c).ink; }

    // Whether each character of `text` takes its own advance in a line of
    // this font, whatever stands beside it: one line of characters below the
    // combining marks and above the controls, in a font laid out unshaped
    // (so without kerning) and without added spacing.
    bool standsAlone(const QString& text) const;
    // The advance of `text` laid out as one line, from its characters' kept
    // advances; none where the characters do not stand alone.
    std::optional<qreal> lineAdvance(const QString& text);

private:
    struct Character {
        qreal advance;
        QRectF ink;
    };
    const Character& character(QChar c);

    QFontMetricsF metrics_;
    bool unshaped_;
    QHash<char16_t, Character> characters_;
};

}  // namespace surface::qt
