// The system clock set forward and back, a machine that slept, and the turn
// of the second, minute, hour and day: every face keeps ticking and shows the
// new time from its next tick.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <variant>

#include "face_program.h"
#include "surface/core/format.h"

namespace reliability {
namespace {

using surface::TimeReading;

constexpr std::int64_t Hour = 3'600'000;
constexpr std::int64_t Day = 24 * Hour;

struct JumpRow {
    const char* name;
    std::int64_t deltaMs;
    bool announced;  // the clock says it was set; false for a machine waking from sleep
};

const JumpRow Jumps[] = {
    {"back an hour", -Hour, true},      {"back a second", -1000, true},       {"forward a second", 1000, true},
    {"forward an hour", Hour, true},    {"forward a day", Day, true},         {"back 30 minutes", -Hour / 2, true},
    {"suspended 5 h", 5 * Hour, false}, {"suspended 3 days", 3 * Day, false},
};

std::string two(int v)
{
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string variable(const surface::Form& form, const std::string& name)
{
    for (const surface::Variable& v : form.variables())
        if (v.name == name)
            if (const auto* s = std::get_if<std::string>(&v.value)) return *s;
    return "?";
}

// What a face shows of the time, read by control or variable name, and what
// it should show for a reading.
struct ReadoutRow {
    const char* face;
    std::function<std::string(const FaceProgram&)> shown;
    std::function<std::string(const TimeReading&)> expected;
};

const std::vector<ReadoutRow>& readouts()
{
    static const std::vector<ReadoutRow> rows = {
        {"frmSimpleClock", [](const FaceProgram& f) { return f.text("frmSimpleClock", "txtTime"); },
         [](const TimeReading& t) { return two(t.hour) + ":" + two(t.minute) + ":" + two(t.second); }},
        {"frmBinary",
         [](const FaceProgram& f) {
             const surface::Form& b = *f.p.runtime.find("frmBinary");
             return variable(b, "mHour") + ":" + variable(b, "mMinute") + ":" + variable(b, "mSecond");
         },
         [](const TimeReading& t) {
             return std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
         }},
        {"frmParameter",
         [](const FaceProgram& f) {
             return f.text("frmParameter", "lblHour") + ":" + f.text("frmParameter", "lblMinute") + ":" +
                    f.text("frmParameter", "lblSecond1");
         },
         [](const TimeReading& t) {
             return std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
         }},
        {"frmBigNumbers",
         [](const FaceProgram& f) {
             return f.text("frmBigNumbers", "lblMinute") + ":" + f.text("frmBigNumbers", "lblSecond") + " " +
                    f.text("frmBigNumbers", "lblAMPM");
         },
         [](const TimeReading& t) { return two(t.minute) + ":" + two(t.second) + (t.hour < 12 ? " AM" : " PM"); }},
    };
    return rows;
}

TimeReading wholeSecond(TimeReading t)
{
    t.millisecond = 0;
    return t;
}

// Start times: mid-morning, and just before midnight so that the jumps cross days.
const std::int64_t Starts[] = {localMs(2026, 3, 29, 10, 30, 0, 250), localMs(2026, 12, 31, 23, 59, 58, 600)};

TEST(ClockJump, EveryReadoutShowsTheNewTimeFromItsNextTick)
{
    int checks = 0;
    for (const ReadoutRow& row : readouts()) {
        for (const std::int64_t start : Starts) {
            for (const JumpRow& jump : Jumps) {
                SCOPED_TRACE(std::string(row.face) + ", " + jump.name);
                FaceProgram f(start);
                ASSERT_TRUE(f.openAlone(row.face));
                f.p.advanceBy(2500);
                if (jump.announced) {
                    f.jump(jump.deltaMs);
                } else {
                    f.p.clock.setMs(f.p.clock.ms() + jump.deltaMs);  // no word of it: the next tick is late
                }
                const auto before = std::chrono::steady_clock::now();
                f.p.advanceBy(1000);
                // A late timer goes back on its grid; it does not catch up hours of ticks.
                EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
                EXPECT_EQ(row.shown(f), row.expected(wholeSecond(f.p.clock.now())));
                EXPECT_TRUE(f.timersRunning());
                f.p.advanceBy(5000);
                EXPECT_EQ(row.shown(f), row.expected(wholeSecond(f.p.clock.now())));
                ++checks;
            }
        }
    }
    std::printf("clock jumps: %d face/jump runs, each shown correctly at the next tick\n", checks);
}

// Every face, run across each jump and across the turns of the second, the
// minute, the hour and the day: nothing stops and nothing reads out of range
// (the sanitizer build catches the latter).
TEST(ClockJump, EveryFaceKeepsTickingAcrossJumpsAndTurns)
{
    for (const std::string& face : testing_support::everyFace()) {
        for (const JumpRow& jump : Jumps) {
            SCOPED_TRACE(face + ", " + jump.name);
            FaceProgram f(localMs(2026, 12, 31, 23, 59, 57, 500));
            ASSERT_TRUE(f.openAlone(face));
            f.p.advanceBy(4000);  // 23:59:59 then 00:00:00 of a new year
            if (jump.announced)
                f.jump(jump.deltaMs);
            else
                f.p.clock.setMs(f.p.clock.ms() + jump.deltaMs);
            f.p.advanceBy(3000);
            EXPECT_TRUE(f.timersRunning());
            std::vector<std::string> open;
            for (const surface::Form* form : f.p.runtime.openForms()) open.push_back(form->name());
            EXPECT_EQ(open, std::vector<std::string>{face});
        }
    }
}

// The Stop Watch works on times of day: a setting of the clock between the
// presses is measured as the time of day moved, across midnight when it went back.
TEST(ClockJump, StopWatchMeasuresTimesOfDay)
{
    struct Row {
        std::int64_t deltaMs;
        const char* seconds;
    };
    const Row rows[] = {
        {-Hour, "82810.0"},  // 10 s on, an hour back: 10 - 3600 + 86400
        {-1000, "9.0"},     {1000, "11.0"}, {Hour, "3610.0"}, {Day, "10.0"},  // a day on shows the same time of day
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        FaceProgram f(localMs(2026, 10, 25, 2, 30, 0, 300));
        ASSERT_TRUE(f.openAlone("frmStopWatch"));
        ASSERT_TRUE(f.click("frmStopWatch", "cmdStart"));
        f.p.advanceBy(10'000);
        f.jump(row.deltaMs);
        ASSERT_TRUE(f.click("frmStopWatch", "cmdStop"));
        EXPECT_EQ(f.text("frmStopWatch", "lblLapseSeconds"), row.seconds);
    }
}

// A target in the hour that a change to summer time skips never comes up, so
// it never fires; the clock going on past it does not fire it late either.
TEST(ClockJump, TargetInASkippedHourNeverFires)
{
    FaceProgram f(localMs(2026, 3, 29, 1, 59, 0, 400));
    ASSERT_TRUE(f.openAlone("frmSimpleClock"));
    ASSERT_TRUE(f.dblClick("frmSimpleClock", "txtTime"));
    ASSERT_TRUE(f.type("frmSetTime", "txtSetTime", "023000"));

    f.p.advanceToTime(1, 59, 59, 500);
    f.jump(Hour);  // 01:59:59 -> 03:00:00, summer time begins
    f.p.advanceToTime(12, 0, 0);
    EXPECT_TRUE(f.p.messages.shown.empty());
    EXPECT_TRUE(f.p.runtime.isOpen("frmSetTime"));  // the target is still held
    EXPECT_EQ(f.text("frmSimpleClock", "txtTime"), "12:00:00");

    // Back in winter time the hour comes twice; the target fires once, on its first pass.
    FaceProgram g(localMs(2026, 10, 25, 2, 29, 50, 400));
    ASSERT_TRUE(g.openAlone("frmSimpleClock"));
    ASSERT_TRUE(g.dblClick("frmSimpleClock", "txtTime"));
    ASSERT_TRUE(g.type("frmSetTime", "txtSetTime", "023000"));
    g.p.advanceToTime(2, 59, 59, 500);
    g.jump(-Hour);
    g.p.advanceToTime(3, 30, 0);
    EXPECT_EQ(g.p.messages.shown.size(), 1u);
    EXPECT_FALSE(g.p.runtime.isOpen("frmSetTime"));
}

}  // namespace
}  // namespace reliability
