// The kept advances of single characters add up to the advance of the line
// they make, which is what lets a line be put together from its characters'
// outlines and a changed character be repainted alone; where the characters
// are laid out together, no such sum is offered.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "surface/core/controls.h"
#include "surface/qt/character_metrics.h"
#include "surface/qt/qt_style.h"

namespace view_tests {
namespace {

using surface::qt::CharacterMetrics;

struct LineRow {
    const char* text;
    double points;
    bool bold;
    bool alone;  // whether the characters take their own advances
};

class CharacterMetricsTest : public ::testing::TestWithParam<LineRow> {};

TEST_P(CharacterMetricsTest, TheCharactersAdvancesMakeTheLines)
{
    const LineRow& row = GetParam();
    const QFont font = surface::qt::toQFont(surface::Font{"Arial", row.points, row.bold});
    const QString text = QString::fromUtf8(row.text);
    const std::optional<qreal> advance = CharacterMetrics::of(font).lineAdvance(text);
    ASSERT_EQ(advance.has_value(), row.alone);
    if (advance) {
        EXPECT_EQ(*advance, QFontMetricsF(font).horizontalAdvance(text));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, CharacterMetricsTest,
                         ::testing::Values(
                             // Pairs a shaping layout would kern.
                             LineRow{"11", 63, true, true}, LineRow{"AV", 63, true, true},
                             LineRow{"To", 54, false, true}, LineRow{"WAVE", 13.5, true, true},
                             LineRow{"10:47:11", 13.5, false, true}, LineRow{"PM", 63, false, true},
                             // A combining mark, a tab and a letter beyond the Latin ones are laid out with the line.
                             LineRow{"e\xCC\x81", 63, true, false}, LineRow{"1\t2", 13.5, false, false},
                             LineRow{"\xD0\x96", 13.5, false, false}));

TEST(CharacterMetrics, AShapedFontOffersNoSum)
{
    QFont shaped = surface::qt::toQFont(surface::Font{"Arial", 63, true});
    shaped.setStyleStrategy(QFont::PreferDefault);
    EXPECT_FALSE(CharacterMetrics::of(shaped).lineAdvance(QStringLiteral("AV")).has_value());
}

}  // namespace
}  // namespace view_tests
