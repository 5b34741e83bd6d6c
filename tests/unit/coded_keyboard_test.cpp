// The KeyBoard clock: lit bars and dots that accumulate, the resets, the hour labels.
#include "coded_fixture.h"
#include "faces/coded/keyboard_clock.h"

namespace {

using surface::Colour;

// The two yellows tell apart two states of an unlit minute bar: PaleYellow is its designed colour,
// Yellow the one it gets from the reset at the top of the hour.
constexpr Colour Yellow = 0x00FFFF;
constexpr Colour PaleYellow = 0x80FFFF;
constexpr Colour Grey = 0x808080;
constexpr Colour Cyan = 0xFFFF00;
constexpr Colour Red = 0x0000FF;

struct KeyBoardClockTest : testing::Test {
    coded_tests::OpenFace clock{"frmKBClock", faces::makeKeyBoardClock};

    // How many leading shapes have `lit`, and that none after them has it.
    static int litRun(const std::vector<surface::Shape*>& shapes, Colour lit)
    {
        // Counting stops at the first shape that is not lit, and any lit shape after that fails
        // the test. The result is thus the full number of lit shapes as long as no failure was
        // reported.
        std::size_t run = 0;
        while (run < shapes.size() && shapes[run]->fillColor() == lit) ++run;
        for (std::size_t k = run; k < shapes.size(); ++k) EXPECT_NE(shapes[k]->fillColor(), lit) << "index " << k;
        return static_cast<int>(run);
    }
    int litHourBar(Colour lit) const
    {
        // Stays -1 when no bar is lit. A bar that is neither lit nor yellow fails the test, so a
        // result of -1 without a failure means twelve yellow bars.
        int found = -1;
        for (std::size_t i = 0; i < 12; ++i) {
            const Colour fill = clock.shape("shpHour", i).fillColor();
            if (fill == lit)
                found = static_cast<int>(i);
            else
                EXPECT_EQ(fill, Yellow) << "bar " << i;
        }
        return found;
    }
    // The number and the tag of one hour share a background, and it can differ from the hour bar's
    // colour for one tick, so it is checked apart from the bars.
    void expectHourLabels(std::size_t i, Colour back) const
    {
        EXPECT_EQ(clock.label("lblHour", i).backColor(), back) << "lblHour " << i;
        EXPECT_EQ(clock.label("lblAmPm", i).backColor(), back) << "lblAmPm " << i;
    }
    void expectTags(const char* tag) const
    {
        for (const surface::Label* l : clock.members<surface::Label>("lblAmPm", 12)) EXPECT_EQ(l->caption(), tag);
    }
};

TEST_F(KeyBoardClockTest, AfternoonAndMorningHours)
{
    struct Row {
        int h, m, s;
        Colour lit;
        const char* tag;
        int bar;
    };
    // The bar is the hour modulo 12, so 14 lights bar 2 while midnight and noon both light bar 0
    // and differ in colour and tag.
    const Row rows[] = {
        {14, 30, 16, Red, "PM", 2},
        {0, 10, 5, Cyan, "AM", 0},
        {12, 10, 5, Red, "PM", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.h) + ":" + std::to_string(row.m) + ":" + std::to_string(row.s));
        coded_tests::OpenFace c{"frmKBClock", faces::makeKeyBoardClock};
        // The face opens one second early, so a single tick has to light everything up to the
        // row's time.
        c.openBefore(row.h, row.m, row.s, 1);
        c.p.advanceToTime(row.h, row.m, row.s);
        for (const surface::Label* l : c.members<surface::Label>("lblAmPm", 12)) EXPECT_EQ(l->caption(), row.tag);
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(c.shape("shpHour", i).fillColor(), static_cast<int>(i) == row.bar ? row.lit : Yellow)
                << "bar " << i;
        const auto bar = static_cast<std::size_t>(row.bar);
        EXPECT_EQ(c.label("lblHour", bar).backColor(), row.lit);
        EXPECT_EQ(c.label("lblAmPm", bar).backColor(), row.lit);
        // The hour before, wrapping around the dial: bar 2 looks at 1, and bar 0 looks at 11.
        EXPECT_EQ(c.label("lblHour", (bar + 11) % 12).backColor(), Yellow);
        // Counting starts at 0, so minute 30 lights the 31 bars 0 to 30 and bar 31 is the first
        // unlit one. The rows keep minutes and seconds below 59 so that this next index exists.
        EXPECT_EQ(litRun(c.members<surface::Shape>("shpMinute", 60), row.lit), row.m + 1);
        EXPECT_EQ(c.shape("shpMinute", row.m + 1).fillColor(), PaleYellow);
        EXPECT_EQ(litRun(c.members<surface::Shape>("shpSecond", 60), row.lit), row.s + 1);
        EXPECT_EQ(c.shape("shpSecond", row.s + 1).fillColor(), Grey);
    }
}

TEST_F(KeyBoardClockTest, TopOfTheHourResetsBarsAndDots)
{
    // The tick at 09:00:00 clears the hour and minute bars and leaves them unlit, while dot 0 and
    // the labels of hour 9 already take the lit colour. Bar 9 and minute bar 0 follow on the next
    // tick.
    clock.tickAt(9, 0, 0);  // ticks at 08:59:59 and 09:00:00
    EXPECT_EQ(litHourBar(Cyan), -1) << "every hour bar yellow";
    EXPECT_EQ(litRun(clock.members<surface::Shape>("shpMinute", 60), Yellow), 60);
    EXPECT_EQ(clock.shape("shpSecond", 0).fillColor(), Cyan);
    for (std::size_t k = 1; k < 60; ++k) EXPECT_EQ(clock.shape("shpSecond", k).fillColor(), Grey) << "dot " << k;
    expectHourLabels(9, Cyan);
    expectHourLabels(8, Yellow);

    clock.p.advanceToTime(9, 0, 1);
    EXPECT_EQ(litHourBar(Cyan), 9);
    EXPECT_EQ(litRun(clock.members<surface::Shape>("shpMinute", 60), Cyan), 1);
    EXPECT_EQ(clock.shape("shpMinute", 1).fillColor(), Yellow) << "unlit bars are yellow after the reset";
    EXPECT_EQ(litRun(clock.members<surface::Shape>("shpSecond", 60), Cyan), 2);
}

TEST_F(KeyBoardClockTest, NewMinuteResetsOnlyTheDots)
{
    // The face opens at 09:16:56, so several dots are lit before the minute changes. At 09:17:00
    // only dot 0 remains, while the minute bars grow to 18, from 0 to 17.
    clock.openBefore(9, 16, 58);
    clock.p.advanceToTime(9, 17, 0);
    EXPECT_EQ(litRun(clock.members<surface::Shape>("shpSecond", 60), Cyan), 1);
    EXPECT_EQ(litRun(clock.members<surface::Shape>("shpMinute", 60), Cyan), 18);
}

TEST_F(KeyBoardClockTest, NoonSwitchesToRed)
{
    clock.openBefore(11, 59, 59, 1);
    clock.p.advanceToTime(11, 59, 59);
    EXPECT_EQ(litHourBar(Cyan), 11);
    expectTags("AM");
    clock.p.advanceToTime(12, 0, 0);
    // Since the helper accepts nothing but red or yellow here, this also shows that the cyan bar
    // 11 was cleared. The reset at noon is that of any full hour, with the colour and the tags
    // changing in the same tick.
    EXPECT_EQ(litHourBar(Red), -1);
    EXPECT_EQ(litRun(clock.members<surface::Shape>("shpMinute", 60), Yellow), 60);
    expectHourLabels(0, Red);
    expectHourLabels(11, Yellow);
    expectTags("PM");
}

TEST_F(KeyBoardClockTest, OpenedMidHourLightsEverythingUpToNowAtOnce)
{
    // With no seconds before, the clock stands at 10:45:30 itself and the first tick comes at
    // 10:45:31. That one tick must light 46 minute bars and 32 dots.
    clock.openBefore(10, 45, 30, 0);
    EXPECT_EQ(litRun(clock.members<surface::Shape>("shpMinute", 60), PaleYellow), 60)
        << "designed colours until the first tick";
    clock.p.advanceToTime(10, 45, 31);
    EXPECT_EQ(litHourBar(Cyan), 10);
    EXPECT_EQ(litRun(clock.members<surface::Shape>("shpMinute", 60), Cyan), 46);
    EXPECT_EQ(litRun(clock.members<surface::Shape>("shpSecond", 60), Cyan), 32);
}

TEST_F(KeyBoardClockTest, ShowHideHoursFlipsNumbersAndTags)
{
    clock.tickAt(14, 30, 16);
    // The first click hides the labels and the second shows them again. Both times their
    // backgrounds must match the hour bars, so toggling must not lose the red of bar 2.
    for (int click = 0; click < 2; ++click) {
        clock.clickOn("mnuShow");
        const bool shown = click == 1;
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(clock.label("lblHour", i).visible(), shown) << i;
            EXPECT_EQ(clock.label("lblAmPm", i).visible(), shown) << i;
            expectHourLabels(i, clock.shape("shpHour", i).fillColor());
        }
    }
    EXPECT_EQ(clock.form().findMenu("mnuShow")->caption(), "&Show/Hide Hours");
    EXPECT_FALSE(clock.form().findMenu("mnuShow")->checked());
}

TEST_F(KeyBoardClockTest, BorderlessStripWithEachGroupOfFiveUnderItsHourBar)
{
    clock.openBefore(0, 0, 0);
    EXPECT_EQ(clock.form().design().border, surface::BorderStyle::None);
    EXPECT_EQ(clock.form().design().start, surface::StartPosition::CenterScreen);
    EXPECT_FALSE(clock.form().design().showInTaskbar);
    // Five minutes belong to one hour bar: k / 5 sends 0 to 4 to bar 0 and 59 to bar 11. Each dot
    // lines up with the left edge of its minute bar.
    for (std::size_t k = 0; k < 60; ++k) {
        const surface::Rect bar = clock.shape("shpMinute", k).bounds();
        const surface::Rect hour = clock.shape("shpHour", k / 5).bounds();
        EXPECT_GE(bar.left, hour.left) << k;
        EXPECT_LE(bar.right(), hour.right()) << k;
        EXPECT_EQ(clock.shape("shpSecond", k).bounds().left, bar.left) << k;
        // Neighbours are compared within a group of five only; the first of each group has its
        // place checked against the hour bar alone.
        if (k % 5 != 0) {
            EXPECT_GT(bar.left, clock.shape("shpMinute", k - 1).bounds().right()) << k;
        }
    }
    // A smaller index is nearer the front, so the hour numbers are drawn over the bar and not
    // hidden by it.
    for (const surface::Label* l : clock.members<surface::Label>("lblHour", 12))
        EXPECT_LT(clock.form().zIndex(*l), clock.form().zIndex(clock.shape("shpHour", 0)));
}

}  // namespace
