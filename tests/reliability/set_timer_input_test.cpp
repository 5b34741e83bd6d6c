// Whatever lands in the Set Timer box: a pasted megabyte, control characters,
// right-to-left marks, combining accents, broken UTF-8, ten thousand edits in
// a row. Nothing crashes, only the six leading digits can ever match, and a
// tick of the Simple Military face stays cheap.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "face_program.h"

namespace reliability {
namespace {

class SetTimerInput : public ::testing::Test {
protected:
    SetTimerInput() : f(localMs(2026, 6, 1, 14, 29, 50, 300))
    {
        EXPECT_TRUE(f.openAlone("frmSimpleClock"));
        EXPECT_TRUE(f.dblClick("frmSimpleClock", "txtTime"));
    }
    void type(const std::string& text) { ASSERT_TRUE(f.type("frmSetTime", "txtSetTime", text)); }
    // How long `n` ticks took, each one second of the simulated clock. A text
    // that made the tick slow would slow every tick, so the median judges the
    // cost; the slowest also counts whatever else the machine was doing.
    struct TickTimes {
        double medianMs;
        double slowestMs;
    };
    TickTimes timeTicks(int n)
    {
        std::vector<double> times;
        for (int i = 0; i < n; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            f.p.advanceBy(1000);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(times.begin(), times.end());
        return {times[times.size() / 2], times.back()};
    }
    bool matched() const { return !f.p.messages.shown.empty(); }

    FaceProgram f;
};

std::string megabyte(std::string head)
{
    std::string text = std::move(head);
    std::mt19937 random(7);
    while (text.size() < (1u << 20)) text += static_cast<char>(' ' + random() % 95);
    return text;
}

struct TextRow {
    const char* name;
    std::string text;
    bool fires;  // at 14:30:00
};

const std::vector<TextRow>& texts()
{
    static const std::vector<TextRow> rows = {
        {"a megabyte after the six digits", megabyte("143000"), true},
        {"a megabyte of text", megabyte("x"), false},
        {"control characters", std::string("14\r\n30\t00\0\x1b[2J", 14), false},
        {"a right-to-left mark first", "\u200F143000", false},
        {"right-to-left digits", "\u0661\u0664\u0663\u0660\u0660\u0660", false},
        {"combining accents", "1\u03014\u03013\u03010\u03010\u03010\u0301", false},
        {"broken UTF-8", "\xff\xfe\x80\x80\x80\xc3", false},
        {"stray continuation bytes then digits",
         "\x80\x80\x80\x80\x80\x80\x80\x80"
         "143000",
         false},
        {"six digits then a combining mark", "143000\u0301", true},
    };
    return rows;
}

TEST_F(SetTimerInput, OddTextNeverCrashesAndOnlyLeadingDigitsMatch)
{
    for (const TextRow& row : texts()) {
        SCOPED_TRACE(row.name);
        FaceProgram g(localMs(2026, 6, 1, 14, 29, 50, 300));
        ASSERT_TRUE(g.openAlone("frmSimpleClock"));
        ASSERT_TRUE(g.dblClick("frmSimpleClock", "txtTime"));
        ASSERT_TRUE(g.type("frmSetTime", "txtSetTime", row.text));
        g.p.advanceToTime(14, 30, 5);
        EXPECT_EQ(!g.p.messages.shown.empty(), row.fires);
        EXPECT_EQ(g.p.runtime.isOpen("frmSetTime"), !row.fires);
    }
}

TEST_F(SetTimerInput, APastedMegabyteLeavesTicksUnderAMillisecond)
{
    type(megabyte("x"));
    const TickTimes ticks = timeTicks(200);
    std::printf("Set Timer box with a 1 MiB text: 200 ticks, median %.3f ms, slowest %.3f ms\n", ticks.medianMs,
                ticks.slowestMs);
    EXPECT_LT(ticks.medianMs, 1.0);
    EXPECT_FALSE(matched());
}

TEST_F(SetTimerInput, TenThousandEditsInARow)
{
    std::mt19937 random(11);
    const std::string pieces[] = {"1", "14", "1430", "143000", "\u200F", "\u0301", "\r\n", "", "99:99:99", "\xff"};
    const auto t0 = std::chrono::steady_clock::now();
    std::string text;
    for (int i = 0; i < 10'000; ++i) {
        text = i % 50 == 0 ? "" : text + pieces[random() % std::size(pieces)];
        type(text);
    }
    const double editsMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    type("143000");
    const TickTimes ticks = timeTicks(20);  // 14:29:51 .. 14:30:10: the target comes up on the way
    std::printf("Set Timer box: 10,000 edits in %.1f ms, then 20 ticks, median %.3f ms, slowest %.3f ms\n", editsMs,
                ticks.medianMs, ticks.slowestMs);
    EXPECT_LT(ticks.medianMs, 1.0);
    EXPECT_EQ(f.p.messages.shown.size(), 1u);
    EXPECT_FALSE(f.p.runtime.isOpen("frmSetTime"));
}

}  // namespace
}  // namespace reliability
