// The Small clock's tick: hour discs, minute discs and half dots.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dial_fixture.h"
#include "faces/dial/clock_small.h"

namespace {

using namespace dial_test;
using surface::Shape;

// Opens the Small clock on a full second; the tests then move time forward, because what the discs
// show depends on the ticks the window has lived through.
struct SmallClock : OpenDial {
    SmallClock(int hour, int minute, int second)
        : OpenDial("frmClockSml", faces::makeClockSmall, hour, minute, second, 0)
    {
    }
};

TEST(SmallDisplay, OpenedThisHourShowsTheTimeAt103720)
{
    SmallClock clock(10, 0, 30);
    clock.p.advanceToTime(10, 37, 20);
    // Each entry gives a shape array, its first and last index, whether they are visible and their
    // colour, left empty for hidden ones. Minute 37 falls in span 7 (35 to 39), past its change at
    // 37, so minute discs 0 to 7 are gone and half dot 7 is white.
    expectRings(clock,
                {
                    {"shpHour", 0, 9, true, LightBlue},
                    {"shpHour", 10, 10, true, LightGrey},
                    {"shpHour", 11, 11, true, Red},
                    {"shpMin", 0, 7, false, {}},
                    {"shpMin", 8, 11, true, Yellow},
                    {"shpHalf", 0, 6, false, {}},
                    {"shpHalf", 7, 7, true, White},
                    {"shpHalf", 8, 11, true, Yellow},
                },
                "10:37:20");
}

TEST(SmallDisplay, EachSpanGivesWayToItsHalfDot)
{
    struct Row {
        int minute;
        std::vector<RingExpectation> expected;
    };
    // A span is five minutes and its index is minute / 5. Minutes 10 and 11 keep disc 2 dark grey;
    // from minute 12 the disc is hidden and half dot 2 turns black. In the later rows, 32 and 57,
    // the half dot is white and the one before it is hidden.
    const std::vector<Row> rows = {
        {10, {{"shpMin", 2, 2, true, DarkGrey}, {"shpHalf", 2, 2, true, Yellow}, {"shpHalf", 1, 1, false, {}}}},
        {11, {{"shpMin", 2, 2, true, DarkGrey}, {"shpHalf", 2, 2, true, Yellow}}},
        {12, {{"shpMin", 0, 2, false, {}}, {"shpHalf", 2, 2, true, Black}, {"shpMin", 3, 11, true, Yellow}}},
        {17, {{"shpMin", 3, 3, false, {}}, {"shpHalf", 3, 3, true, Black}}},
        {32, {{"shpMin", 6, 6, false, {}}, {"shpHalf", 6, 6, true, White}, {"shpHalf", 5, 5, false, {}}}},
        {57, {{"shpMin", 0, 11, false, {}}, {"shpHalf", 0, 10, false, {}}, {"shpHalf", 11, 11, true, White}}},
        {59, {{"shpMin", 0, 11, false, {}}, {"shpHalf", 0, 10, false, {}}, {"shpHalf", 11, 11, true, White}}},
    };
    for (const Row& row : rows) {
        // Open since the top of the hour, as a user would have watched it.
        SmallClock clock(15, 0, 30);
        clock.p.advanceToTime(15, row.minute, 0);
        expectRings(clock, row.expected, "15:" + std::to_string(row.minute));
    }
}

TEST(SmallDisplay, TopOfTheHourResetsHalfDotsThenMinuteDiscs)
{
    SmallClock clock(10, 58, 0);
    clock.p.advanceToTime(11, 0, 0);
    expectRings(clock, {{"shpMin", 0, 11, false, {}}, {"shpHalf", 0, 11, true, Yellow}}, "11:00:00");

    // The minute discs come back one second after the half dots, so the hour's reset takes two
    // ticks.
    clock.p.advanceToTime(11, 0, 1);
    expectRings(clock,
                {{"shpMin", 0, 0, true, LightGrey}, {"shpMin", 1, 11, true, Yellow}, {"shpHalf", 0, 11, true, Yellow}},
                "11:00:01");
    // Minute 1 changes nothing more.
    clock.p.advanceToTime(11, 1, 30);
    expectRings(clock, {{"shpMin", 0, 0, true, LightGrey}, {"shpHalf", 0, 0, true, Yellow}}, "11:01:30");
}

TEST(SmallDisplay, OpenedDuringMinuteOneKeepsDiscZeroYellow)
{
    // Disc 0 turns light grey at the first second of the hour, as the test above shows. A window
    // opened at 07:01:10 has missed that tick, so the disc keeps its yellow until minute 2 hides
    // it.
    SmallClock clock(7, 1, 10);
    clock.p.advanceToTime(7, 1, 40);
    expectRings(clock, {{"shpMin", 0, 0, true, Yellow}, {"shpHour", 7, 7, true, DarkGrey}}, "07:01:40");
    clock.p.advanceToTime(7, 2, 0);
    expectRings(clock, {{"shpMin", 0, 0, false, {}}, {"shpHalf", 0, 0, true, Black}}, "07:02");
}

}  // namespace
