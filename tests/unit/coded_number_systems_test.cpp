// The Number Systems clock: the four boxes, their menu switches and the date.
#include "coded_fixture.h"
#include "faces/coded/number_systems_clock.h"

namespace {

using surface::Colour;

// In these values the low byte is red, as 0x0000FF is red in the dial tests. Morning is therefore
// a pale blue-green and Afternoon a pale orange.
constexpr Colour Morning = 0xFFFFC0;
constexpr Colour Afternoon = 0xC0E0FF;

// Each test gets its own fixture and so its own clock. The window stays closed until the test
// calls tickAt or openBefore, which leaves time to set the locale first.
struct NumberSystemsTest : testing::Test {
    coded_tests::OpenFace clock{"frmNumSysTime", faces::makeNumberSystems};
};

// The hour is first brought to 1 to 12, with 0 and 12 both giving 12, and then written in each
// base. At 22:59 the hour is 10, so the boxes start 01010, 12, 10 and A, and minute 59 reads
// 111011, 73, 59 and 3B. On the full hour the binary box shows a bare 00 and drops the designator,
// while the other three boxes keep theirs.
TEST_F(NumberSystemsTest, WorkedExamples)
{
    struct Row {
        int h, m;
        const char* binary;
        const char* octal;
        const char* decimal;
        const char* hex;
        Colour back;
    };
    const Row rows[] = {
        {0, 0, "01100:00", "14:00 AM", "12:00 AM", "C:00 AM", Morning},
        {0, 5, "01100:000101 AM", "14:05 AM", "12:05 AM", "C:05 AM", Morning},
        {5, 30, "00101:011110 AM", "5:36 AM", "5:30 AM", "5:1E AM", Morning},
        {9, 7, "01001:000111 AM", "11:07 AM", "9:07 AM", "9:07 AM", Morning},
        {10, 12, "01010:001100 AM", "12:14 AM", "10:12 AM", "A:0C AM", Morning},
        {11, 59, "01011:111011 AM", "13:73 AM", "11:59 AM", "B:3B AM", Morning},
        {12, 0, "01100:00", "14:00 PM", "12:00 PM", "C:00 PM", Afternoon},
        {12, 8, "01100:001000 PM", "14:10 PM", "12:08 PM", "C:08 PM", Afternoon},
        {13, 45, "00001:101101 PM", "1:55 PM", "1:45 PM", "1:2D PM", Afternoon},
        {22, 59, "01010:111011 PM", "12:73 PM", "10:59 PM", "A:3B PM", Afternoon},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.h) + ":" + std::to_string(row.m));
        // A new face for each row keeps text or colour left by the row before from satisfying a
        // check. The fixture's own clock stays unopened in this test.
        coded_tests::OpenFace c{"frmNumSysTime", faces::makeNumberSystems};
        c.tickAt(row.h, row.m, 0);
        EXPECT_EQ(c.find<surface::TextBox>("txtBinary").text(), row.binary);
        EXPECT_EQ(c.find<surface::TextBox>("txtOctal").text(), row.octal);
        EXPECT_EQ(c.find<surface::TextBox>("txtDecimal").text(), row.decimal);
        EXPECT_EQ(c.find<surface::TextBox>("txtHexadecimal").text(), row.hex);
        EXPECT_EQ(c.find<surface::TextBox>("txtDecimal").backColor(), row.back);
    }
}

// Octal carries at minute 8, from 07 to 10, and again at 16, from 17 to 20. Hexadecimal turns to
// letters at 10 and carries at 16, from 0F to 10. Both keep two digits, so small values need their
// leading zero.
TEST_F(NumberSystemsTest, MinutePartsInOctalAndHexadecimal)
{
    struct Row {
        int minute;
        const char* octal;
        const char* hex;
    };
    const Row rows[] = {
        {7, "2:07 AM", "2:07 AM"},  {8, "2:10 AM", "2:08 AM"},  {9, "2:11 AM", "2:09 AM"},  {10, "2:12 AM", "2:0A AM"},
        {11, "2:13 AM", "2:0B AM"}, {12, "2:14 AM", "2:0C AM"}, {13, "2:15 AM", "2:0D AM"}, {14, "2:16 AM", "2:0E AM"},
        {15, "2:17 AM", "2:0F AM"}, {16, "2:20 AM", "2:10 AM"},
    };
    // One clock serves all the rows, so the minutes must ascend: a time of day already passed
    // would be reached only on the next day.
    clock.openBefore(2, 7, 0);
    for (const Row& row : rows) {
        clock.p.advanceToTime(2, row.minute, 0);
        EXPECT_EQ(clock.find<surface::TextBox>("txtOctal").text(), row.octal) << "minute " << row.minute;
        EXPECT_EQ(clock.find<surface::TextBox>("txtHexadecimal").text(), row.hex) << "minute " << row.minute;
    }
}

TEST_F(NumberSystemsTest, LoadFillsEveryBoxAndTheDateBeforeTheFirstTick)
{
    // No tick has run yet, so the boxes must show the opening minute, 44, and not 45. In binary 44
    // is 32 + 8 + 4, or 101100.
    clock.openBefore(13, 45, 0, 1);  // opened at 13:44:59
    EXPECT_EQ(clock.find<surface::TextBox>("txtBinary").text(), "00001:101100 PM");
    EXPECT_EQ(clock.find<surface::TextBox>("txtDecimal").text(), "1:44 PM");
    EXPECT_EQ(clock.find<surface::TextBox>("txtDecimal").backColor(), Afternoon);
    // The expected text is formed by the same fake locale from the clock's present time, so this
    // checks that the label uses the long date, whatever its format.
    EXPECT_EQ(clock.find<surface::Label>("lblDate").caption(), clock.p.locale.longDate(clock.p.clock.now()));
    for (const char* entry : {"mnuBinary", "mnuOctal", "mnuDecimal", "mnuHexadecimal"})
        EXPECT_TRUE(clock.form().findMenu(entry)->checked()) << entry;
}

// Clearing the menu switch makes the next tick empty the box without touching its colour. Going
// past noon shows this, since a box still being updated would have turned to the afternoon colour.
TEST_F(NumberSystemsTest, UncheckedDecimalBoxEmptiesAndKeepsItsColour)
{
    clock.tickAt(11, 59, 58);
    clock.clickOn("mnuDecimal");
    EXPECT_FALSE(clock.form().findMenu("mnuDecimal")->checked());
    EXPECT_EQ(clock.find<surface::TextBox>("txtDecimal").text(), "11:59 AM") << "the box changes at the next tick";

    clock.p.advanceToTime(12, 0, 1);
    EXPECT_EQ(clock.find<surface::TextBox>("txtDecimal").text(), "");
    EXPECT_EQ(clock.find<surface::TextBox>("txtDecimal").backColor(), Morning) << "keeps the morning colour past noon";
    // The octal box has moved on to 12 o'clock, 14 in octal, which proves that ticks still arrive
    // and only the decimal box is left out.
    EXPECT_EQ(clock.find<surface::TextBox>("txtOctal").text(), "14:00 PM");

    clock.clickOn("mnuDecimal");
    EXPECT_TRUE(clock.form().findMenu("mnuDecimal")->checked());
    // Checking the switch again fills nothing by itself here; one tick later both the text and the
    // overdue colour are brought up to date.
    clock.p.advanceToTime(12, 0, 2);
    EXPECT_EQ(clock.find<surface::TextBox>("txtDecimal").text(), "12:00 PM");
    EXPECT_EQ(clock.find<surface::TextBox>("txtDecimal").backColor(), Afternoon);
}

TEST_F(NumberSystemsTest, AllUncheckedLeavesOnlyTheDate)
{
    clock.openBefore(9, 7, 0);
    // All four switches start checked, so one click on each turns it off. Load has already filled
    // the boxes, so the tick that follows has to empty them and not merely skip them.
    for (const char* entry : {"mnuBinary", "mnuOctal", "mnuDecimal", "mnuHexadecimal"}) clock.clickOn(entry);
    clock.p.advanceToTime(9, 7, 0);
    for (const surface::TextBox* box :
         {&clock.find<surface::TextBox>("txtBinary"), &clock.find<surface::TextBox>("txtOctal"),
          &clock.find<surface::TextBox>("txtDecimal"), &clock.find<surface::TextBox>("txtHexadecimal")})
        EXPECT_EQ(box->text(), "") << box->name();
    // The date has no switch of its own and is still written when the four boxes are off.
    EXPECT_EQ(clock.find<surface::Label>("lblDate").caption(), "2024-3-14");
}

TEST_F(NumberSystemsTest, TypedTextIsOverwrittenAtTheNextTick)
{
    clock.tickAt(5, 30, 0);
    // Typing is only a meaningful case if the box accepts input, so the test stops here when it is
    // disabled.
    ASSERT_TRUE(clock.find<surface::TextBox>("txtHexadecimal").enabled());
    clock.find<surface::TextBox>("txtHexadecimal").userSetText("hello");
    clock.p.advanceToTime(5, 30, 1);
    EXPECT_EQ(clock.find<surface::TextBox>("txtHexadecimal").text(), "5:1E AM");
}

TEST_F(NumberSystemsTest, DesignatorsAndDateFollowTheLocale)
{
    // The designators are replaced before the window opens, so Load and the ticks alike see the
    // new strings.
    clock.p.locale.am = "vorm.";
    clock.p.locale.pm = "nachm.";
    clock.tickAt(13, 45, 0);
    EXPECT_EQ(clock.find<surface::TextBox>("txtBinary").text(), "00001:101101 nachm.");
    EXPECT_EQ(clock.find<surface::TextBox>("txtOctal").text(), "1:55 nachm.");
    EXPECT_EQ(clock.find<surface::TextBox>("txtDecimal").text(), "1:45 nachm.");
    EXPECT_EQ(clock.find<surface::TextBox>("txtHexadecimal").text(), "1:2D nachm.");
    // 0:05 is earlier than 13:45, so the clock runs through midnight. That is why the date below
    // reads the 15th, and hour 0 shows as 12 with the morning designator.
    clock.p.advanceToTime(0, 5, 0);  // the next morning
    EXPECT_EQ(clock.find<surface::TextBox>("txtDecimal").text(), "12:05 vorm.");
    EXPECT_EQ(clock.find<surface::TextBox>("txtBinary").text(), "01100:000101 vorm.");
    EXPECT_EQ(clock.find<surface::Label>("lblDate").caption(), "2024-3-15");
}

}  // namespace
