/*
 * Checks the text and time helpers the faces build on, mostly through tables of inputs and
 * expected results. Each test stands alone; the formatting rows share one helper that supplies a
 * fixed date. The cases sit where a plausible shortcut goes wrong: noon and midnight, rounding
 * ties, malformed numbers and times before 1970.
 */
#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "surface/core/format.h"

namespace {

using surface::TimeReading;

TimeReading at(int h, int m, int s)
{
    return TimeReading{2026, 12, 16, h, m, s, 0};
}

TEST(FormatTime, PatternsInUse)
{
    testing_support::FakeLocale german;
    german.am = "vorm.";
    german.pm = "nachm.";
    struct Row {
        TimeReading time;
        const char* pattern;
        const char* expected;
        const surface::LocaleService* locale;
    };
    // Without a designator in the pattern the hour stays on the 24-hour clock, so 23:59 keeps its
    // 23. With one, hour 0 shows as 12 AM and hour 12 as 12 PM. A null locale must still give the
    // English designators.
    const Row rows[] = {
        {at(7, 5, 9), "hh:mm:ss", "07:05:09", nullptr},      {at(23, 59, 0), "Hh:mm:ss", "23:59:00", nullptr},
        {at(0, 5, 0), "hh:mm AM/PM", "12:05 AM", nullptr},   {at(12, 0, 0), "hh:mm AM/PM", "12:00 PM", nullptr},
        {at(14, 35, 0), "hh:mm AM/PM", "02:35 PM", nullptr}, {at(13, 45, 0), "h:mm AMPM", "1:45 PM", nullptr},
        {at(9, 7, 0), "h:mm AMPM", "9:07 vorm.", &german},   {at(22, 59, 0), "h:mm AMPM", "10:59 nachm.", &german},
    };
    for (const Row& row : rows) EXPECT_EQ(surface::formatTime(row.time, row.pattern, row.locale), row.expected);
}

TEST(FormatNumber, OneDecimalRoundedHalfAwayFromZero)
{
    struct Row {
        double value;
        const char* pattern;
        const char* expected;
    };
    // 1.25 is exact in binary, so it is a true tie, and rounding half to even would give 1.2. 0.95
    // is stored slightly below its decimal value yet must still round up to "1.". A "#" drops a
    // zero on either side, but the point stays.
    const Row rows[] = {
        {1.25, "#.0", "1.3"}, {75.0 / 60, "#.0", "1.3"}, {1.0, "#.0", "1.0"}, {59.9833, "#.0", "60.0"},
        {0.5, "#.0", ".5"},   {1440.0, "#.0", "1440.0"}, {2.0, "#.#", "2."},  {14.0833, "#.#", "14.1"},
        {1.0, "#.#", "1."},   {24.0, "#.#", "24."},      {0.95, "#.#", "1."}, {-1.25, "#.0", "-1.3"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(surface::formatNumber(row.value, row.pattern), row.expected) << row.value << " " << row.pattern;
}

TEST(ReadNumber, LeadingNumberOfACaption)
{
    // Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2,
    // and text with no leading number gives 0.
    const std::pair<const char*, double> rows[] = {
        {"", 0.0}, {"75.0", 75.0}, {"-20", -20.0}, {"845.2", 845.2}, {"2.", 2.0}, {"1.2.3", 1.2}, {"abc", 0.0},
    };
    for (const auto& [text, value] : rows) EXPECT_DOUBLE_EQ(surface::readNumber(text), value) << text;
}

TEST(NumberText, BasesUsedByTheFaces)
{
    EXPECT_EQ(surface::toOctal(12), "14");
    EXPECT_EQ(surface::toOctal(59), "73");
    EXPECT_EQ(surface::toHex(12), "C");
    EXPECT_EQ(surface::toHex(59), "3B");
    // The second argument is the width: 12 is 1100 in binary, padded to five digits.
    EXPECT_EQ(surface::toBinary(12, 5), "01100");
    EXPECT_EQ(surface::toBinary(0, 6), "000000");
}

TEST(TimeReading, RoundTripsThroughLocalMilliseconds)
{
    // The 1969 reading has a negative count, -43,199,999 ms, so a conversion that truncated
    // towards zero would land on the wrong day.
    for (const TimeReading t : {TimeReading{2000, 1, 1, 0, 0, 0, 0}, TimeReading{2024, 2, 29, 23, 59, 59, 999},
                                TimeReading{1969, 12, 31, 12, 0, 0, 1}, TimeReading{2026, 12, 16, 10, 37, 20, 500}})
        EXPECT_EQ(TimeReading::fromLocalMs(t.localMs()), t);
    // The origin, a leap day, the day before the origin and a day in December 2026.
    EXPECT_EQ(surface::daysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(surface::daysFromCivil(2024, 2, 29), 19782);
    EXPECT_EQ(surface::daysFromCivil(1969, 12, 31), -1);
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments,
    // and the 64-bit factor keeps the product from overflowing an int.
    EXPECT_EQ((TimeReading{2026, 12, 16, 0, 0, 0, 0}.localMs()), std::int64_t{20803} * 86'400'000);
}

TEST(TimeArithmetic, TwelveHourClockAndFloorDivision)
{
    // hour of the day -> hour on the 12-hour clock
    const std::pair<int, int> hours[] = {{0, 12}, {1, 1}, {11, 11}, {12, 12}, {13, 1}, {23, 11}};
    for (const auto& [hour, shown] : hours) EXPECT_EQ(surface::twelveHourClock(hour), shown) << hour;
    // before the origin rounds down, not towards zero
    EXPECT_EQ(surface::floorDiv(-1, 1000), -1);
    EXPECT_EQ(surface::floorDiv(-1000, 1000), -1);
    // Plain integer division would give -1 here, and 0 for -1 over 1000; exact multiples such as
    // -1000 are the same either way.
    EXPECT_EQ(surface::floorDiv(-1001, 1000), -2);
    EXPECT_EQ(surface::floorDiv(999, 1000), 0);
}

}  // namespace
