// The Binary clock: seventeen lamps, their colour by the hour, the digital label.
#include "coded_fixture.h"
#include "faces/coded/binary_clock.h"

#include <vector>

namespace {

using surface::Colour;

// Colours keep red in the lowest byte and blue in the highest, so 0x0000FF is red and 0xFFFF80 has
// full blue and green with half red.
constexpr Colour White = 0xFFFFFF;
constexpr Colour LightCyan = 0xFFFF80;
constexpr Colour Red = 0x0000FF;

struct BinaryClockTest : testing::Test {
    coded_tests::OpenFace clock{"frmBinary", faces::makeBinary};

    // The lamps written from the highest index to index 0, '1' for lit.
    static std::string pattern(const std::vector<surface::Shape*>& lamps, Colour lit)
    {
        // Index 0 is written last, so the text reads as a binary number with its lowest bit on the
        // right. A lamp that is neither lit nor white fails the test, which makes an all-zero
        // result proof that every lamp is white.
        std::string out;
        for (std::size_t i = lamps.size(); i-- > 0;) {
            const Colour fill = lamps[i]->fillColor();
            EXPECT_TRUE(fill == lit || fill == White) << "lamp " << i << " is " << fill.text();
            out += fill == lit ? '1' : '0';
        }
        return out;
    }
};

TEST_F(BinaryClockTest, WorkedExamples)
{
    struct Row {
        int h, m, s;
        const char* hours;
        const char* minutes;
        const char* seconds;
        Colour lit;
        const char* label;
    };
    // Hours are shown on a twelve-hour dial with 12 in place of 0: hour 0 gives 01100 (8+4), 13
    // gives 00001 and 23 gives 01011 (8+2+1). Minutes and seconds are plain six-bit numbers, as 45
    // = 101101 (32+8+4+1). The lit colour depends on the hour alone and changes at 12.
    const Row rows[] = {
        {0, 0, 0, "01100", "000000", "000000", LightCyan, "00:00:00"},
        {0, 5, 9, "01100", "000101", "001001", LightCyan, "00:05:09"},
        {11, 59, 59, "01011", "111011", "111011", LightCyan, "11:59:59"},
        {12, 0, 0, "01100", "000000", "000000", Red, "12:00:00"},
        {13, 45, 30, "00001", "101101", "011110", Red, "13:45:30"},
        {23, 59, 59, "01011", "111011", "111011", Red, "23:59:59"},
        {11, 30, 0, "01011", "011110", "000000", LightCyan, "11:30:00"},
        {12, 30, 0, "01100", "011110", "000000", Red, "12:30:00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        coded_tests::OpenFace c{"frmBinary", faces::makeBinary};
        c.openBefore(row.h, row.m, row.s);
        // The label is switched on before the clock advances, because its text is written by a
        // tick and not by the click.
        c.clickOn("mnuShowDigital");
        c.p.advanceToTime(row.h, row.m, row.s);
        EXPECT_EQ(pattern(c.shapes("shpHour", 5), row.lit), row.hours);
        EXPECT_EQ(pattern(c.shapes("shpMinute", 6), row.lit), row.minutes);
        EXPECT_EQ(pattern(c.shapes("shpSecond", 6), row.lit), row.seconds);
        EXPECT_EQ(c.find<surface::Label>("lblDigital").caption(), row.label);
        // The face keeps these readings as text without leading zeros, so 00:05:09 is held as "0",
        // "5" and "9" while the label pads them.
        EXPECT_EQ(std::get<std::string>(c.variable("mHour")), std::to_string(row.h));
        EXPECT_EQ(std::get<std::string>(c.variable("mMinute")), std::to_string(row.m));
        EXPECT_EQ(std::get<std::string>(c.variable("mSecond")), std::to_string(row.s));
    }
}

TEST_F(BinaryClockTest, EveryGroupTurnsRedAtNoon)
{
    // The face is already lit in the morning colour before noon, so the next step tests the change
    // of colour on a running clock and not on a newly opened one.
    clock.tickAt(11, 59, 59);
    clock.p.advanceToTime(12, 0, 0);
    EXPECT_EQ(pattern(clock.shapes("shpHour", 5), Red), "01100");
    clock.p.advanceToTime(12, 0, 11);
    EXPECT_EQ(pattern(clock.shapes("shpSecond", 6), Red), "001011");
    clock.p.advanceToTime(13, 0, 0);
    EXPECT_EQ(pattern(clock.shapes("shpHour", 5), Red), "00001");
}

TEST_F(BinaryClockTest, OpensWhiteWithTheLabelHiddenUntilTheFirstTick)
{
    // The clock stands at 13:45:29 and no tick has run, so the lamps still have their designed
    // white although red would be due at this hour.
    clock.openBefore(13, 45, 30, 1);
    EXPECT_EQ(pattern(clock.shapes("shpHour", 5), LightCyan), "00000");
    EXPECT_EQ(pattern(clock.shapes("shpMinute", 6), LightCyan), "000000");
    EXPECT_EQ(pattern(clock.shapes("shpSecond", 6), LightCyan), "000000");
    EXPECT_FALSE(clock.find<surface::Label>("lblDigital").visible());
    EXPECT_EQ(clock.find<surface::Label>("lblDigital").caption(), "x");
    EXPECT_EQ(clock.form().design().clientWidth, 7125);
    EXPECT_EQ(clock.form().design().backColor, Colour(0x000000));
}

TEST_F(BinaryClockTest, LabelTextFollowsOneTickAfterShowingOrHiding)
{
    clock.openBefore(7, 5, 9, 1);
    clock.clickOn("mnuShowDigital");
    EXPECT_EQ(clock.find<surface::Label>("lblDigital").caption(), "x") << "still the designed text";
    clock.p.advanceToTime(7, 5, 9);
    EXPECT_EQ(clock.find<surface::Label>("lblDigital").caption(), "07:05:09");

    // Hiding takes effect at once, but the old text stays until the next tick empties it. Showing
    // again therefore brings up an empty label, which gets its time one tick later.
    clock.clickOn("mnuShowDigital");
    EXPECT_FALSE(clock.find<surface::Label>("lblDigital").visible());
    clock.p.advanceToTime(7, 5, 10);
    EXPECT_EQ(clock.find<surface::Label>("lblDigital").caption(), "");

    clock.clickOn("mnuShowDigital");
    EXPECT_TRUE(clock.find<surface::Label>("lblDigital").visible());
    EXPECT_EQ(clock.find<surface::Label>("lblDigital").caption(), "");
    EXPECT_FALSE(clock.form().findMenu("mnuShowDigital")->checked());
    clock.p.advanceToTime(7, 5, 11);
    EXPECT_EQ(clock.find<surface::Label>("lblDigital").caption(), "07:05:11");
}

}  // namespace
