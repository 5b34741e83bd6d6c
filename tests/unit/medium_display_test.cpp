// The Medium clock's tick: hour discs, number backgrounds and minute discs.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dial_fixture.h"
#include "faces/dial/clock_medium.h"

namespace {

using namespace dial_test;
using surface::Shape;

// Opens the Medium clock at a whole second. Each test, and each table row that needs a clean
// start, builds its own, since the dial keeps traces of earlier ticks.
struct MediumClock : OpenDial {
    MediumClock(int hour, int minute, int second)
        : OpenDial("frmClockMed", faces::makeClockMedium, hour, minute, second, 0)
    {
    }
};

// Minute 37 lies in span 37 / 5 = 7, so minute discs and half dots 0 to 6 are hidden, disc 7 has
// its current colour and the later ones are still yellow. For the hours, 0 to 9 have passed, 10 is
// current and 11 is to come.
TEST(MediumDisplay, OpenedAtHalfPastShowsTheTimeAt103720)
{
    MediumClock clock(10, 30, 0);
    clock.p.advanceToTime(10, 37, 20);
    expectRings(clock,
                {
                    {"shpHour", 0, 9, true, LightBlue},
                    {"shpHour", 10, 10, true, LightGrey},
                    {"shpHour", 11, 11, true, Red},
                    {"shpMin", 0, 6, false, {}},
                    {"shpMin", 7, 7, true, VeryLightGrey},
                    {"shpMin", 8, 11, true, Yellow},
                    {"shpHalf", 0, 6, false, {}},
                    {"shpHalf", 7, 11, true, Yellow},
                },
                "10:37:20");
}

// The hour discs over a run of the clock into the given time.
struct HourCase {
    int openHour, openMinute;
    int hour, minute;
    std::vector<RingExpectation> expected;
};

TEST(MediumDisplay, HourDiscsFollowTheHalfDay)
{
    // Each case crosses into or through the hour with ticks running. Hours 9 and 21 expect the
    // same dial, because the discs count the hour modulo 12.
    const std::vector<HourCase> cases = {
        // Midnight and noon turn every lit disc back to red, 12 o'clock black.
        {23, 59, 0, 10, {{"shpHour", 0, 0, true, Black}, {"shpHour", 1, 11, true, Red}}},
        {11, 59, 12, 10, {{"shpHour", 0, 0, true, Black}, {"shpHour", 1, 11, true, Red}}},
        {8, 59, 9, 10, {{"shpHour", 0, 8, true, LightBlue}, {"shpHour", 9, 9, true, White}}},
        {20, 59, 21, 10, {{"shpHour", 0, 8, true, LightBlue}, {"shpHour", 9, 9, true, White}}},
        {13, 0, 13, 30, {{"shpHour", 0, 0, true, LightBlue}, {"shpHour", 1, 1, true, DarkGrey}}},
    };
    for (const HourCase& c : cases) {
        MediumClock clock(c.openHour, c.openMinute, 0);
        clock.p.advanceToTime(c.hour, c.minute, 0);
        expectRings(clock, c.expected, std::to_string(c.hour) + ":" + std::to_string(c.minute));
    }
}

TEST(MediumDisplay, HourNumbersStandOnTheirDiscs)
{
    // Hour 21 makes disc 9 the white one, the case where the number needs black digits; number 8
    // on its blue disc keeps white.
    MediumClock clock(21, 2, 0);
    clock.p.advanceToTime(21, 5, 0);
    clock.clickOn("mnuNumDisp");
    const surface::Label& nine = clock.label("lblNum", 9);
    EXPECT_TRUE(nine.visible());
    EXPECT_EQ(nine.foreColor(), Black);
    EXPECT_EQ(nine.backColor(), White);
    EXPECT_EQ(clock.label("lblNum", 8).foreColor(), White);
    // The tick keeps the numbers' backgrounds on their discs' colours.
    clock.p.advanceToTime(22, 0, 0);
    EXPECT_TRUE(nine.visible());
    for (int k = 0; k < 12; ++k) EXPECT_EQ(clock.label("lblNum", k).backColor(), clock.shape("shpHour", k).fillColor());
    // The hour discs change on the tick of second 0: disc 9 has turned from white to the colour of
    // a passed hour, and its number has to follow at once.
    EXPECT_EQ(clock.label("lblNum", 9).backColor(), LightBlue);
}

TEST(MediumDisplay, CurrentSpanTakesItsColour)
{
    struct Row {
        int minute;
        std::vector<RingExpectation> expected;
    };
    // Minutes 15 and 19 both fall in span 3, and 20 opens span 4 and hides half dot 3. Opened at
    // minute 2 the whole ring is still yellow, disc 0 included, although disc 0 does take a
    // current colour when a running clock enters the hour. At 59 half dot 11 is still shown; its
    // row names no colour.
    const std::vector<Row> rows = {
        {2, {{"shpMin", 0, 11, true, Yellow}, {"shpHalf", 0, 11, true, Yellow}}},
        {15, {{"shpMin", 0, 2, false, {}}, {"shpMin", 3, 3, true, surface::colours::WindowText}}},
        {19, {{"shpMin", 0, 2, false, {}}, {"shpMin", 3, 3, true, surface::colours::WindowText}}},
        {20, {{"shpMin", 0, 3, false, {}}, {"shpMin", 4, 4, true, DarkGrey}, {"shpHalf", 3, 3, false, {}}}},
        {59, {{"shpMin", 0, 10, false, {}}, {"shpMin", 11, 11, true, LightGrey}, {"shpHalf", 11, 11, true, {}}}},
    };
    for (const Row& row : rows) {
        MediumClock clock(14, row.minute, 0);
        // Five seconds let ticks run while staying in the same minute, so the rows test the tick's
        // work and not only the state at opening.
        clock.p.advanceBy(5000);
        expectRings(clock, row.expected, "14:" + std::to_string(row.minute));
    }
}

// The minute discs turn over one tick later than the hour discs. A change that resets both at
// second 0 would fail the first check, and one that waits longer would fail the second.
TEST(MediumDisplay, MinuteDiscsStartAgainOneSecondIntoTheHour)
{
    MediumClock clock(10, 58, 0);
    clock.p.advanceToTime(11, 0, 0);
    // At second 0 the dial still shows the end of the last hour.
    expectRings(clock, {{"shpMin", 0, 10, false, {}}, {"shpMin", 11, 11, true, LightGrey}}, "11:00:00");
    EXPECT_FALSE(clock.label("lblNum", 0).visible());

    clock.p.advanceToTime(11, 0, 1);
    expectRings(clock,
                {
                    {"shpMin", 0, 0, true, LightGrey},
                    {"shpMin", 1, 11, true, Yellow},
                    {"shpHalf", 0, 10, false, {}},
                    {"shpHalf", 11, 11, true, Yellow},
                },
                "11:00:01");
    // The number's background is kept in step with its disc as the ring starts again.
    EXPECT_EQ(clock.label("lblMinNum", 0).backColor(), LightGrey);
}

TEST(MediumDisplay, HalfDotsNeverComeBack)
{
    // Opening at minute 56 is late enough for half dots 0 to 10 to be hidden. Neither the new hour
    // nor the numbers toggle shows them again, and dot 11 never goes.
    MediumClock clock(10, 56, 0);
    clock.p.advanceToTime(11, 10, 0);
    expectRings(clock, {{"shpHalf", 0, 10, false, {}}, {"shpHalf", 11, 11, true, Yellow}}, "11:10");
    clock.clickOn("mnuNumDisp");
    expectRings(clock, {{"shpHalf", 0, 10, false, {}}}, "after the numbers toggle");
}

// The numbers flash once a second through minute 0 and end the opposite way.
TEST(MediumDisplay, NumbersFlashThroughTheFirstMinute)
{
    // Both starting states are run because the flashing turns the setting over and does not force
    // it on or off.
    for (const bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore ? "shown before the hour" : "hidden before the hour");
        MediumClock clock(10, 59, 50);
        if (shownBefore) clock.clickOn("mnuNumDisp");
        std::vector<bool> seen;
        for (int s = 0; s <= 3; ++s) {
            clock.p.advanceToTime(11, 0, s);
            seen.push_back(clock.label("lblNum", 0).visible());
        }
        // Second 0 changes nothing; the ticks of seconds 1, 2 and 3 each turn the numbers over
        // once.
        EXPECT_EQ(seen, (std::vector<bool>{shownBefore, !shownBefore, shownBefore, !shownBefore}));

        clock.p.advanceToTime(11, 0, 59);
        // Seconds 1 to 59 make 59 turns, an odd number, so the minute ends opposite to how it
        // began. Checking again at 11:07:30 shows that the flashing has stopped and the new state
        // holds.
        EXPECT_EQ(std::get<bool>(clock.variable("mShowNumbers")), !shownBefore);
        clock.p.advanceToTime(11, 7, 30);
        EXPECT_EQ(std::get<bool>(clock.variable("mShowNumbers")), !shownBefore);
        for (int k = 0; k < 12; ++k) EXPECT_EQ(clock.label("lblNum", k).visible(), !shownBefore) << k;
        // Minute numbers of the spans passed stay hidden; the current one shows when the numbers do.
        EXPECT_FALSE(clock.label("lblMinNum", 0).visible());
        // At 11:07 the current span is 7 / 5 = 1, so number 1 is the first that may show; number 0
        // stays hidden whatever the setting.
        EXPECT_EQ(clock.label("lblMinNum", 1).visible(), !shownBefore);
        EXPECT_EQ(clock.label("lblMinNum", 5).visible(), !shownBefore);
    }
}

// The numbers begin hidden, so an odd count of turns is needed to see them: after second 3 they
// are on, and all twelve must match their discs.
TEST(MediumDisplay, MinuteNumbersOfTheNewHourShowOnTheirDiscs)
{
    MediumClock clock(10, 59, 50);
    // Third toggle of the hour: every minute disc is shown again by then.
    clock.p.advanceToTime(11, 0, 3);
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(clock.label("lblMinNum", i).visible()) << i;
        EXPECT_EQ(clock.label("lblMinNum", i).backColor(), clock.shape("shpMin", i).fillColor()) << i;
    }
    // Minute numbers passed since 5 past turned white; the rest keep black.
    clock.p.advanceToTime(11, 25, 0);
    // Minute 25 starts span 5, whose disc is dark grey, and its number has changed to white digits
    // on that background.
    EXPECT_EQ(clock.label("lblMinNum", 5).foreColor(), White);
    EXPECT_EQ(clock.label("lblMinNum", 5).backColor(), DarkGrey);
}

}  // namespace
