// The Small clock's tick: hour discs, minute discs and half dots.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "faces/dial/clock_small.h"
#include "support/fake_platform.h"

namespace {

using surface::Colour;
using surface::Shape;

constexpr Colour Red(0x0000FF);
constexpr Colour LightBlue(0xFF8080);
constexpr Colour Black(0x000000);
constexpr Colour DarkGrey(0x404040);
constexpr Colour LightGrey(0xC0C0C0);
constexpr Colour White(0xFFFFFF);
constexpr Colour Yellow(0x00FFFF);

struct SmallClock {
    testing_support::FakePlatform p;
    faces::ClockSmall* face = nullptr;

    SmallClock(int hour, int minute, int second)
    {
        p.runtime.registerForm("frmClockSml", faces::makeClockSmall);
        p.clock.set(2026, 12, 16, hour, minute, second);
        p.runtime.dispatch([&] { p.runtime.show("frmClockSml"); });
        face = static_cast<faces::ClockSmall*>(p.runtime.find("frmClockSml"));
    }
};

struct RingExpectation {
    const char* ring;
    int from;
    int to;
    bool visible;
    std::optional<Colour> fill;
};

void expectRings(const SmallClock& clock, const std::vector<RingExpectation>& rows, const std::string& when)
{
    for (const RingExpectation& row : rows) {
        for (int i = row.from; i <= row.to; ++i) {
            const auto& s = *static_cast<Shape*>(clock.face->find(row.ring + ("(" + std::to_string(i) + ")")));
            SCOPED_TRACE(when + " " + s.qualifiedName());
            EXPECT_EQ(s.visible(), row.visible);
            if (row.fill) {
                EXPECT_EQ(s.fillColor().text(), row.fill->text());
            }
        }
    }
}

TEST(SmallDisplay, OpenedThisHourShowsTheTimeAt103720)
{
    SmallClock clock(10, 0, 30);
    clock.p.advanceToTime(10, 37, 20);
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
    SmallClock clock(7, 1, 10);
    clock.p.advanceToTime(7, 1, 40);
    expectRings(clock, {{"shpMin", 0, 0, true, Yellow}, {"shpHour", 7, 7, true, DarkGrey}}, "07:01:40");
    clock.p.advanceToTime(7, 2, 0);
    expectRings(clock, {{"shpMin", 0, 0, false, {}}, {"shpHalf", 0, 0, true, Black}}, "07:02");
}

}  // namespace
