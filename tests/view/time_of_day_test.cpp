// The time of day as the Stop Watch shows it: the locale's own long time
// format, without the zone and without the brackets, commas and blanks that
// framed the zone.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTime>

#include "surface/qt/services/qt_locale.h"

namespace {

struct Row {
    const char* locale;
    const char* expected;  // at 15:07:09
};

// Qt's format for each, for the reader: en_US "h:mm:ss AP t", es_ES and fa_IR
// "H:mm:ss (t)", ja_JP "H時mm分ss秒 t", fi_FI "H.mm.ss t", zh_CN "t HH:mm:ss",
// fr_CA "HH 'h' mm 'min' ss 's' t", bg_BG "H:mm:ss 'ч'. t", sq_AL "h:mm:ss AP, t".
const Row Rows[] = {
    {"en_US", "3:07:09 PM"},       {"es_ES", "15:07:09"},    {"fa_IR", "\u06F1\u06F5:\u06F0\u06F7:\u06F0\u06F9"},
    {"ja_JP", "15時07分09秒"},     {"fi_FI", "15.07.09"},    {"zh_CN", "15:07:09"},
    {"fr_CA", "15 h 07 min 09 s"}, {"bg_BG", "15:07:09 ч."}, {"de_DE", "15:07:09"},
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.locale;
}

class TimeOfDayTest : public ::testing::TestWithParam<Row> {};

TEST_P(TimeOfDayTest, ShowsHoursMinutesAndSecondsAndNothingOfTheZone)
{
    const Row& row = GetParam();
    const surface::qt::QtLocale locale{QLocale(QString::fromUtf8(row.locale))};
    EXPECT_EQ(locale.timeOfDay(surface::TimeReading{2026, 12, 16, 15, 7, 9}), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, TimeOfDayTest, ::testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.locale); });

// Whatever the locale, no bracket pair is left empty and the text neither
// starts nor ends with a blank or a comma.
TEST(TimeOfDayFormat, LeavesNoFramingBehindInAnyLocale)
{
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : all) {
        const QString text = locale.toString(QTime(15, 7, 9), surface::qt::timeOfDayFormat(locale));
        SCOPED_TRACE(locale.name().toStdString() + ": " + text.toStdString());
        EXPECT_FALSE(text.contains(QStringLiteral("()")) || text.contains(QStringLiteral("[]")));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.front().isSpace() || text.back().isSpace() || text.back() == QLatin1Char(','));
    }
}

}  // namespace
