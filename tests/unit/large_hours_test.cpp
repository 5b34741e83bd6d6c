// The ring of hour discs through the day, at the top of the hour and when the
// window opens.
#include "large_fixture.h"

namespace large_test {
namespace {

// What the dial must show during one hour. Label 9 has its own field because its text colour
// changes: when its disc is white, white digits would not be seen.
struct HourRow {
    const char* discs;  // after a tick in this hour, disc 0 first
    Colour label9Fore;
};

// Indexed by the 12-hour count: the afternoon shows as the morning.
const HourRow HourTable[12] = {
    {"KRRRRRRRRRRR", White},  //
    {"BdRRRRRRRRRR", White},  //
    {"BBgRRRRRRRRR", White},  //
    {"BBBgRRRRRRRR", White},  //
    {"BBBBgRRRRRRR", White},  //
    {"BBBBBdRRRRRR", White},  //
    {"BBBBBBKRRRRR", White},  //
    {"BBBBBBBdRRRR", White},  //
    {"BBBBBBBBlRRR", White},  //
    {"BBBBBBBBBWRR", Black},  //
    {"BBBBBBBBBBlR", White},  //
    {"BBBBBBBBBBBd", White},  //
};

// Runs one test per hour with a fresh window each time, so no result leans on ticks of an earlier
// hour.
class LargeHourOpened : public LargeClockTest, public ::testing::WithParamInterface<int> {};

TEST_P(LargeHourOpened, FirstTickShowsTheHour)
{
    const int hour = GetParam();
    // Half past keeps clear of the special colouring at minute 0. The half second lets the first
    // tick fall in the middle of second 1, away from a change of second.
    openAt(hour, 30, 0, 500);
    p.advanceToTime(hour, 30, 1);
    // Hours 0 and 12 both use row 0, and 21 uses row 9, whose nine passed discs are blue and whose
    // disc 9 is white.
    const HourRow& row = HourTable[hour % 12];
    expectDiscs(row.discs, std::to_string(hour) + ":30:01");
    EXPECT_EQ(number(9).foreColor(), row.label9Fore);
}

INSTANTIATE_TEST_SUITE_P(EveryHour, LargeHourOpened, ::testing::Range(0, 24));

// Keeps one window running for a day, so each hour has to repaint what the last one left. Minutes
// 30 and 59 show that nothing drifts within the hour.
TEST_F(LargeClockTest, HourRingFollowsAWholeDay)
{
    // Starts just before midnight so that hour 0 is reached by a tick across the change of day and
    // not by opening.
    openAt(23, 59, 30, 500);
    for (int hour = 0; hour < 24; ++hour) {
        const HourRow& row = HourTable[hour % 12];
        for (int minute : {0, 30, 59}) {
            const int second = minute == 0 ? 1 : 0;  // the tick after the start colouring
            p.advanceToTime(hour, minute, second);
            const std::string when = std::to_string(hour) + ":" + std::to_string(minute);
            expectDiscs(row.discs, when);
            EXPECT_EQ(number(9).foreColor(), row.label9Fore) << when;
        }
    }
}

// The tick on minute 0, second 0 ends with the start colouring, and the next
// tick puts the hour's colours back.
struct TopOfHourRow {
    int hour;
    const char* discsAtZero;
    Colour label9AtZero;
    const char* discsAtOne;
    Colour label9AtOne;
};

// The start colouring marks a disc only when the hour from 0 to 23 equals its number: 9 turns disc
// 9 white, while 12, 15 and 21 leave all twelve red. One second later the hour is taken modulo 12,
// so 21 colours disc 9 after all.
const TopOfHourRow TopOfHour[] = {
    {0, "LRRRRRRRRRRR", White, "KRRRRRRRRRRR", White},  {12, "RRRRRRRRRRRR", White, "KRRRRRRRRRRR", White},
    {9, "RRRRRRRRRWRR", Black, "BBBBBBBBBWRR", Black},  {10, "RRRRRRRRRRLR", White, "BBBBBBBBBBlR", White},
    {15, "RRRRRRRRRRRR", White, "BBBgRRRRRRRR", White}, {21, "RRRRRRRRRRRR", White, "BBBBBBBBBWRR", Black},
};

class LargeTopOfHour : public LargeClockTest, public ::testing::WithParamInterface<TopOfHourRow> {};

TEST_P(LargeTopOfHour, StartColouringForOneSecond)
{
    const TopOfHourRow& row = GetParam();
    // Adding 23 modulo 24 gives the hour before without going negative: 0 becomes 23. Opening at
    // minute 53 lets the tick of minute 55 clear the dots shown at opening; opened after that
    // mark, dots 0 to 54 would still be there at the top of the hour.
    openAt((row.hour + 23) % 24, 53, 30, 500);

    p.advanceToTime(row.hour, 0, 0);
    expectDiscs(row.discsAtZero, "hh:00:00");
    EXPECT_EQ(number(9).foreColor(), row.label9AtZero);
    EXPECT_EQ(shownMinuteDots(), std::set<int>{0});
    for (int i = 0; i < 60; ++i) {
        const Colour start = i == 0 ? Black : (i <= 29 ? Grey : VeryLightGrey);
        EXPECT_EQ(minuteDot(i).fillColor(), start) << "minute dot " << i;
        // Hidden second dots are checked for colour too, as they must already be dark red when
        // second 1 shows them all again.
        EXPECT_EQ(secondDot(i).visible(), i == 0) << "second dot " << i;
        EXPECT_EQ(secondDot(i).fillColor(), i == 0 ? Black : DarkRed) << "second dot " << i;
    }

    p.advanceToTime(row.hour, 0, 1);
    expectDiscs(row.discsAtOne, "hh:00:01");
    EXPECT_EQ(number(9).foreColor(), row.label9AtOne);
    EXPECT_EQ(shownMinuteDots(), std::set<int>{0});
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(secondDot(i).visible()) << "second dot " << i;
}

INSTANTIATE_TEST_SUITE_P(Hours, LargeTopOfHour, ::testing::ValuesIn(TopOfHour));

// What the window shows before its first tick and after it.
struct OpeningRow {
    int hour, minute, second;
    const char* discsOnOpen;
    Colour label9OnOpen;
    const char* discsAfterTick;
    std::set<int> minuteDotsShown;
};

// On opening, the minute dots from 0 to the current minute are shown. As at the top of the hour,
// an afternoon time opens with all discs red: 21:55 has no white disc until its first tick.
const OpeningRow Openings[] = {
    {9, 12, 34, "RRRRRRRRRWRR", Black, "BBBBBBBBBWRR", range(0, 12)},
    {21, 55, 10, "RRRRRRRRRRRR", White, "BBBBBBBBBWRR", range(0, 55)},
    {15, 20, 0, "RRRRRRRRRRRR", White, "BBBgRRRRRRRR", range(0, 20)},
    {10, 0, 20, "RRRRRRRRRRLR", White, "BBBBBBBBBBlR", {0}},
    {10, 59, 20, "RRRRRRRRRRLR", White, "BBBBBBBBBBlR", range(0, 59)},
    {0, 0, 1, "LRRRRRRRRRRR", White, "KRRRRRRRRRRR", {0}},
};

class LargeOpening : public LargeClockTest, public ::testing::WithParamInterface<OpeningRow> {};

TEST_P(LargeOpening, StartColouringThenFirstTick)
{
    const OpeningRow& row = GetParam();
    openAt(row.hour, row.minute, row.second, 500);

    expectDiscs(row.discsOnOpen, "on opening");
    EXPECT_EQ(number(9).foreColor(), row.label9OnOpen);
    EXPECT_EQ(shownMinuteDots(), row.minuteDotsShown);
    for (int i = 0; i < 60; ++i) {
        // The current minute's black wins over the grey bands. Dot 0 is very light grey unless the
        // minute is 0, so at 9:12 dot 12 is black, 1 to 11 and 13 to 29 are grey, and the rest
        // very light grey.
        const Colour start = i == row.minute ? Black : (i >= 1 && i <= 29 ? Grey : VeryLightGrey);
        EXPECT_EQ(minuteDot(i).fillColor(), start) << "minute dot " << i;
        EXPECT_TRUE(secondDot(i).visible());
        EXPECT_EQ(secondDot(i).fillColor(), DarkRed);
    }
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(number(k).visible()) << "label " << k;

    // One second is enough for exactly the first tick, which replaces the start colouring.
    p.advanceBy(1000);
    expectDiscs(row.discsAfterTick, "after the first tick");
}

INSTANTIATE_TEST_SUITE_P(Times, LargeOpening, ::testing::ValuesIn(Openings));

}  // namespace
}  // namespace large_test
