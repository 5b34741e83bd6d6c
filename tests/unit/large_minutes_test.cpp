// The minute ring: each minute's dot appears in black, a five-minute mark
// collapses its group, and minute 0 clears the last group of the hour.
#include "large_fixture.h"

namespace large_test {
namespace {

struct Checkpoint {
    int hour, minute, second;
    std::set<int> shown;
    std::set<int> black;  // among those shown; the others keep their start colours
};

class LargeMinuteRing : public LargeClockTest {
protected:
    // Walks one window through the points in time order, so each result depends on all ticks
    // before it. The colour check works both ways: a listed dot that is not black fails, and so
    // does a black one that is not listed. Colours of hidden dots are not looked at.
    void follow(const std::vector<Checkpoint>& points)
    {
        for (const Checkpoint& c : points) {
            p.advanceToTime(c.hour, c.minute, c.second);
            const std::string when =
                std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" + std::to_string(c.second);
            EXPECT_EQ(shownMinuteDots(), c.shown) << when;
            for (int i : c.shown)
                EXPECT_EQ(minuteDot(i).fillColor() == Black, c.black.count(i) == 1) << when << " dot " << i;
        }
    }
};

TEST_F(LargeMinuteRing, FiveMinuteGroupsCollapse)
{
    // Opening shows dots 0 to 3 but only 3 is black. Minute 4 adds its dot in black, and minute 5
    // hides 0 to 4 and leaves 5 alone.
    openAt(10, 3, 10, 500);
    follow({
        {10, 3, 30, range(0, 3), {3}},
        {10, 4, 0, range(0, 4), {3, 4}},
        {10, 5, 0, {5}, {5}},
        {10, 5, 59, {5}, {5}},
        {10, 7, 0, range(5, 7), range(5, 7)},
        {10, 10, 0, {10}, {10}},
        {10, 54, 0, range(50, 54), range(50, 54)},
        {10, 55, 0, {55}, {55}},
        {10, 58, 0, range(55, 58), range(55, 58)},
        {10, 59, 59, range(55, 59), range(55, 59)},
        {11, 0, 0, {0}, {0}},
        {11, 0, 30, {0}, {0}},
        {11, 1, 0, {0, 1}, {0, 1}},
        {11, 5, 0, {5}, {5}},
    });
}

TEST_F(LargeMinuteRing, OpenedAtMinute57UntilTheNextHoursLastGroup)
{
    // Minute 55 has already passed, so no mark clears dots 0 to 54, and minute 0 takes away only
    // 55 to 59. The leftovers then go five at a time: 11:05 leaves 5 to 54 and 11:50 leaves 50 to
    // 54.
    openAt(10, 57, 30, 500);
    follow({
        {10, 57, 31, range(0, 57), {57}},
        {10, 59, 0, range(0, 59), range(57, 59)},
        {11, 0, 0, range(0, 54), {0}},  // the start colouring again: 1 to 54 grey and very light grey
        {11, 0, 1, range(0, 54), {0}},
        {11, 3, 0, range(0, 54), range(0, 3)},
        {11, 5, 0, range(5, 54), {5}},
        {11, 10, 0, range(10, 54), {10}},
        {11, 50, 0, range(50, 54), {50}},
        {11, 54, 30, range(50, 54), range(50, 54)},
        {11, 55, 0, {55}, {55}},
    });
}

// Dot 55 was shown by opening and not by its own tick; the later minutes of the group must add
// dots without removing it.
TEST_F(LargeMinuteRing, Dot55StaysWhileItsGroupRuns)
{
    openAt(10, 57, 30, 500);
    for (int minute : {57, 58, 59}) {
        p.advanceToTime(10, minute, 40);
        EXPECT_TRUE(minuteDot(55).visible()) << "minute " << minute;
        EXPECT_TRUE(minuteDot(minute).visible()) << "minute " << minute;
    }
}

// Second ring, second by second, after a full minute with every tick.
TEST_F(LargeClockTest, SecondRingEmptiesAcrossAMinute)
{
    // Starting in the minute before lets the tick of 10:20:00 run as part of a normal sequence and
    // not as the first after opening.
    openAt(10, 19, 30, 500);
    p.advanceToTime(10, 20, 0);
    for (int s = 0; s < 60; ++s) {
        p.advanceToTime(10, 20, s);
        for (int i = 0; i < 60; ++i) {
            bool shown = true;
            Colour colour = DarkRed;
            // Second 0 leaves dot 0 alone in black, and second 1 shows all sixty in dark red. From
            // second 2 on, each tick blackens its own dot and hides the one before, except dot 0:
            // at second 5, dots 1 to 4 are gone, 5 is black and 6 to 59 wait.
            if (s == 0) {
                shown = i == 0;
                colour = i == 0 ? Black : DarkRed;
            } else if (s >= 2) {
                shown = i == 0 || i >= s;
                if (i == s) colour = Black;
            }
            EXPECT_EQ(secondDot(i).visible(), shown) << "second " << s << " dot " << i;
            if (shown) {
                EXPECT_EQ(secondDot(i).fillColor(), colour) << "second " << s << " dot " << i;
            }
        }
    }
}

TEST_F(LargeClockTest, SecondRingOpenedMidMinuteEmptiesFromTheFirstTick)
{
    openAt(10, 20, 10, 500);
    p.advanceToTime(10, 20, 11);
    for (int i = 0; i < 60; ++i) {
        // A tick hides just the dot before its own, so dots 0 to 9, whose ticks never ran, stay
        // visible until the next minute.
        EXPECT_EQ(secondDot(i).visible(), i != 10) << "dot " << i;
        EXPECT_EQ(secondDot(i).fillColor(), i == 11 ? Black : DarkRed) << "dot " << i;
    }
    p.advanceToTime(10, 21, 1);
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(secondDot(i).visible()) << "dot " << i;
}

// A tick that never came: the clock is set past it, and nothing catches up.
struct MissedTickRow {
    const char* what;
    int openH, openM, openS;
    int lastH, lastM, lastS;  // the last tick before the gap
    int jumpH, jumpM, jumpS;  // the clock is set to this, 500 ms in
    int checkH, checkM, checkS;
    std::set<int> minuteDotsShown;
    std::set<int> secondDotsShown;
    std::set<int> secondDotsBlack;  // among those shown; the others are dark red
};

// Takes its set by value, so the argument can be a fresh range and nothing of the caller's
// changes.
std::set<int> with(std::set<int> s, std::initializer_list<int> more)
{
    s.insert(more);
    return s;
}

// Each row loses the tick that does one job. Tick 5 hides dot 4, so without it dot 4 stays black
// to the end of the check. Tick 1 shows the whole ring, so without it only dot 0 is left, as later
// ticks hide and colour dots but show none. At the top of the hour the last group still goes
// although second 0 was missed, so a later tick of minute 0 clears it too.
const MissedTickRow MissedTicks[] = {
    {"second 5: dot 4 stays black",
     10,
     19,
     30,
     10,
     20,
     4,
     10,
     20,
     5,
     10,
     20,
     30,
     {20},
     with(range(30, 59), {0, 4}),
     {4, 30}},
    {"second 1: dot 0 alone all minute", 10, 19, 30, 10, 21, 0, 10, 21, 1, 10, 21, 40, {20, 21}, {0}, {0}},
    {"second 0: the minute's dot stays hidden",
     10,
     14,
     30,
     10,
     20,
     59,
     10,
     21,
     0,
     10,
     21,
     30,
     {20},
     with(range(30, 59), {0}),
     {30}},
    {"mark at 25: the older dots stay",
     10,
     14,
     30,
     10,
     24,
     59,
     10,
     25,
     0,
     10,
     29,
     0,
     with(range(20, 24), {26, 27, 28, 29}),
     {0},
     {0}},
    {"top of the hour: no start colouring, dot 0 stays hidden",
     10,
     14,
     30,
     10,
     59,
     59,
     11,
     0,
     0,
     11,
     0,
     30,
     {},
     with(range(30, 59), {0}),
     {30}},
};

class LargeMissedTick : public LargeClockTest, public ::testing::WithParamInterface<MissedTickRow> {};

TEST_P(LargeMissedTick, NothingCatchesUp)
{
    const MissedTickRow& row = GetParam();
    SCOPED_TRACE(row.what);
    openAt(row.openH, row.openM, row.openS, 500);
    p.advanceToTime(row.lastH, row.lastM, row.lastS);
    // The jump comes right after the last good tick and lands inside the missed second, so the
    // next tick already reads the second after it.
    jumpToTime(row.jumpH, row.jumpM, row.jumpS, 500);
    p.advanceToTime(row.checkH, row.checkM, row.checkS);

    EXPECT_EQ(shownMinuteDots(), row.minuteDotsShown);
    std::set<int> shown;
    for (int i = 0; i < 60; ++i)
        if (secondDot(i).visible()) shown.insert(i);
    // The whole set is compared first; the colours are then checked only for the dots really
    // shown.
    EXPECT_EQ(shown, row.secondDotsShown);
    for (int i : shown)
        EXPECT_EQ(secondDot(i).fillColor(), row.secondDotsBlack.count(i) ? Black : DarkRed) << "second dot " << i;
}

INSTANTIATE_TEST_SUITE_P(Gaps, LargeMissedTick, ::testing::ValuesIn(MissedTicks));

}  // namespace
}  // namespace large_test
