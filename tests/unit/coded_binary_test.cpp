// The Binary clock: seventeen lamps, their colour by the hour, the digital label.
#include "coded_fixture.h"
#include "faces/coded/binary_clock.h"

namespace {

using faces::BinaryClock;
using surface::Colour;

constexpr Colour White = 0xFFFFFF;
constexpr Colour LightCyan = 0xFFFF80;
constexpr Colour Red = 0x0000FF;

struct BinaryClockTest : testing::Test {
    coded_tests::OpenFace<BinaryClock> clock{"frmBinary", faces::makeBinary};

    // The lamps written from the highest index to index 0, '1' for lit.
    template <std::size_t N>
    static std::string pattern(const std::array<surface::Shape*, N>& lamps, Colour lit)
    {
        std::string out;
        for (std::size_t i = N; i-- > 0;) {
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
        coded_tests::OpenFace<BinaryClock> c{"frmBinary", faces::makeBinary};
        c.openBefore(row.h, row.m, row.s);
        c.clickMenu("mnuShowDigital");
        c.p.advanceToTime(row.h, row.m, row.s);
        const BinaryClock& face = c.face();
        EXPECT_EQ(pattern(face.shpHour, row.lit), row.hours);
        EXPECT_EQ(pattern(face.shpMinute, row.lit), row.minutes);
        EXPECT_EQ(pattern(face.shpSecond, row.lit), row.seconds);
        EXPECT_EQ(face.lblDigital->caption(), row.label);
        EXPECT_EQ(std::get<std::string>(c.variable("mHour")), std::to_string(row.h));
        EXPECT_EQ(std::get<std::string>(c.variable("mMinute")), std::to_string(row.m));
        EXPECT_EQ(std::get<std::string>(c.variable("mSecond")), std::to_string(row.s));
    }
}

TEST_F(BinaryClockTest, EveryGroupTurnsRedAtNoon)
{
    clock.tickAt(11, 59, 59);
    clock.p.advanceToTime(12, 0, 0);
    EXPECT_EQ(pattern(clock.face().shpHour, Red), "01100");
    clock.p.advanceToTime(12, 0, 11);
    EXPECT_EQ(pattern(clock.face().shpSecond, Red), "001011");
    clock.p.advanceToTime(13, 0, 0);
    EXPECT_EQ(pattern(clock.face().shpHour, Red), "00001");
}

TEST_F(BinaryClockTest, OpensWhiteWithTheLabelHiddenUntilTheFirstTick)
{
    clock.openBefore(13, 45, 30, 1);
    const BinaryClock& face = clock.face();
    EXPECT_EQ(pattern(face.shpHour, LightCyan), "00000");
    EXPECT_EQ(pattern(face.shpMinute, LightCyan), "000000");
    EXPECT_EQ(pattern(face.shpSecond, LightCyan), "000000");
    EXPECT_FALSE(face.lblDigital->visible());
    EXPECT_EQ(face.lblDigital->caption(), "x");
    EXPECT_EQ(face.design.clientWidth, 7125);
    EXPECT_EQ(face.design.backColor, Colour(0x000000));
}

TEST_F(BinaryClockTest, LabelTextFollowsOneTickAfterShowingOrHiding)
{
    clock.openBefore(7, 5, 9, 1);
    clock.clickMenu("mnuShowDigital");
    EXPECT_EQ(clock.face().lblDigital->caption(), "x") << "still the designed text";
    clock.p.advanceToTime(7, 5, 9);
    EXPECT_EQ(clock.face().lblDigital->caption(), "07:05:09");

    clock.clickMenu("mnuShowDigital");
    EXPECT_FALSE(clock.face().lblDigital->visible());
    clock.p.advanceToTime(7, 5, 10);
    EXPECT_EQ(clock.face().lblDigital->caption(), "");

    clock.clickMenu("mnuShowDigital");
    EXPECT_TRUE(clock.face().lblDigital->visible());
    EXPECT_EQ(clock.face().lblDigital->caption(), "");
    EXPECT_FALSE(clock.face().findMenu("mnuShowDigital")->checked());
    clock.p.advanceToTime(7, 5, 11);
    EXPECT_EQ(clock.face().lblDigital->caption(), "07:05:11");
}

}  // namespace
