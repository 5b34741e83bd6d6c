#include "character_metrics.h"

#include <algorithm>
#include <memory>

namespace surface::qt {

namespace {

// A bound for fonts that never repeat; the faces use a dozen or so.
constexpr qsizetype FontLimit = 64;

}  // namespace

CharacterMetrics& CharacterMetrics::of(const QFont& font)
{
    static QHash<QFont, std::shared_ptr<CharacterMetrics>> kept;
    if (const auto it = kept.constFind(font); it != kept.cend()) return **it;
    if (kept.size() >= FontLimit) kept.clear();
    return **kept.insert(font, std::make_shared<CharacterMetrics>(font));
}

CharacterMetrics::CharacterMetrics(const QFont& font)
    : metrics_(font),
      unshaped_((font.styleStrategy() & QFont::PreferNoShaping) && font.letterSpacing() == 0 && font.wordSpacing() == 0)
{
}

bool CharacterMetrics::standsAlone(const QString& text) const
{
    // Below U+0300 no script asks for shaping, so an unshaped font lays these
    // out glyph by glyph, each with its own advance.
    return unshaped_ &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x300; });
}

std::optional<qreal> CharacterMetrics::lineAdvance(const QString& text)
{
    if (!standsAlone(text)) return std::nullopt;
    qreal width = 0;
    for (const QChar c : text) width += advance(c);
    return width;
}

const CharacterMetrics::Character& CharacterMetrics::character(QChar c)
{
    if (const auto it = characters_.constFind(c.unicode()); it != characters_.cend()) return *it;
    return *characters_.insert(c.unicode(), {metrics_.horizontalAdvance(c), metrics_.boundingRect(c)});
}

}  // namespace surface::qt
