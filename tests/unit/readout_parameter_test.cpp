/*
 * Opens the frmParameter form on a fake platform and compares its display with the simulated time:
 * three number captions and a frame of sixty squares that follows the seconds. A test calls open()
 * before anything else, because the accessors reach the form through the platform that open()
 * creates. Advancing the platform lets the form's timer fire, and the test then inspects captions,
 * squares or reported changes.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "faces/readout/parameter_clock.h"
#include "support/driver.h"
#include "support/fake_platform.h"

namespace {

using namespace surface;
using testing_support::FakePlatform;

constexpr const char* Face = "frmParameter";
constexpr Colour LightYellow(0xC0FFFF);
constexpr Colour Purple(0x800080);

class ParameterTest : public ::testing::Test {
protected:
    // Replaces the whole platform, so a second call in one test starts from a new runtime, and
    // references into the earlier form are no longer valid. The clock is set before the form
    // opens, because the opening time decides when the first tick falls.
    void open(int h, int m, int s, int ms = 0)
    {
        fp = std::make_unique<FakePlatform>();
        fp->runtime.registerForm(Face, faces::makeParameterClock);
        fp->clock.set(2024, 5, 6, h, m, s, ms);
        testing_support::Driver(*fp).open(Face);
    }
    testing_support::Driver drive() const { return testing_support::Driver(*fp); }
    Form& face() const { return drive().window(Face); }
    const Label& label(const char* name) const { return drive().control<Label>(Face, name); }
    const Shape& square(int i) const { return drive().control<Shape>(Face, "shpSecond", i); }

    // Squares 1 to yellow - 1 purple, `yellow` light yellow, the rest hidden
    // (yellow 0: the frame is empty).
    void expectFrame(int yellow)
    {
        // Square 0 is expected hidden at every second, since the shown range begins at 1. For
        // yellow = 3, squares 1 and 2 are purple, 3 is light yellow and 4 to 59 are hidden.
        for (int i = 0; i < 60; ++i) {
            SCOPED_TRACE("shpSecond(" + std::to_string(i) + ")");
            const bool shown = i >= 1 && i <= yellow;
            EXPECT_EQ(square(i).visible(), shown);
            if (shown) {
                EXPECT_EQ(square(i).fillColor(), i == yellow ? LightYellow : Purple);
            }
        }
    }

    std::unique_ptr<FakePlatform> fp;
};

TEST_F(ParameterTest, OpensWithZeroesAndAnEmptyFrameUntilTheFirstTick)
{
    open(13, 59, 30);
    EXPECT_EQ(label("lblHour").caption(), "0");
    EXPECT_EQ(label("lblMinute").caption(), "0");
    EXPECT_EQ(label("lblSecond1").caption(), "0");
    expectFrame(0);
    EXPECT_EQ(static_cast<Timer&>(*face().find("Timer1")).interval(), 100);
}

TEST_F(ParameterTest, TheFrameFillsThroughTheMinuteAndEmptiesAtSecondZero)
{
    struct Row {
        int h, m, s;
        const char *hour, *minute, *second;
        int yellow;
    };
    struct Run {
        int openH, openM, openS;
        std::vector<Row> rows;
    };
    const std::vector<Run> runs = {
        {0, 4, 59, {{0, 5, 0, "0", "5", "0", 0}, {0, 5, 1, "0", "5", "1", 1}, {0, 5, 2, "0", "5", "2", 2}}},
        {13,
         58,
         59,
         {{13, 59, 59, "13", "59", "59", 59}, {14, 0, 0, "14", "0", "0", 0}, {14, 0, 1, "14", "0", "1", 1}}},
    };
    for (const Run& run : runs) {
        open(run.openH, run.openM, run.openS);
        for (const Row& row : run.rows) {
            SCOPED_TRACE(std::to_string(row.h) + ":" + std::to_string(row.m) + ":" + std::to_string(row.s));
            // Stopping at .950 leaves the tick at the start of that second behind. The second
            // run's first step lasts a full minute, from 13:58:59 to 13:59:59, and fills squares 1
            // to 59; the next row needs them all cleared.
            fp->advanceToTime(row.h, row.m, row.s, 950);
            EXPECT_EQ(label("lblHour").caption(), row.hour);
            EXPECT_EQ(label("lblMinute").caption(), row.minute);
            EXPECT_EQ(label("lblSecond1").caption(), row.second);
            expectFrame(row.yellow);
        }
    }
}

// The squares before the opening second stay hidden until the frame refills.
TEST_F(ParameterTest, OpenedMidMinuteTheFrameStartsAtTheOpeningSecond)
{
    open(8, 15, 40, 500);
    fp->advanceToTime(8, 15, 41, 50);
    // Square 39 is expected although second 39 had passed before the opening at 40.5 s: the range
    // begins one square before the opening second.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(square(i).visible(), i >= 39 && i <= 41) << i;
    EXPECT_EQ(square(39).fillColor(), Purple);
    EXPECT_EQ(square(40).fillColor(), Purple);
    EXPECT_EQ(square(41).fillColor(), LightYellow);
}

TEST_F(ParameterTest, SquaresStandRoundTheEdgeClockwiseFromTheBottomLeft)
{
    struct Row {
        int index;
        Rect place;
    };
    // Squares 0, 15, 30 and 45 are the corners. The steps between neighbours are uneven, 252 from
    // square 7 to 8 but 260 from 43 to 44, so no single spacing yields these places.
    const std::vector<Row> rows = {
        {0, {0, 3960, 255, 270}},     {7, {0, 2112, 255, 270}},     {8, {0, 1860, 255, 270}},
        {15, {0, 0, 255, 270}},       {22, {1757, 0, 255, 270}},    {30, {3765, 0, 255, 270}},
        {31, {3765, 265, 255, 265}},  {43, {3765, 3440, 255, 265}}, {44, {3765, 3700, 255, 265}},
        {45, {3765, 3960, 255, 270}}, {48, {3015, 3960, 255, 270}}, {59, {240, 3960, 255, 270}},
    };
    open(12, 0, 0);
    for (const Row& row : rows) EXPECT_EQ(square(row.index).bounds(), row.place) << row.index;
}

// Counts every change the form reports to its view.
class CountingObserver : public FormObserver {
public:
    void controlChanged(const Control&, const Rect&) override { ++changes; }
    void textChanged(const TextBox&) override { ++changes; }
    void menuChanged(const MenuItem&) override { ++changes; }
    void orderChanged() override { ++changes; }
    int changes = 0;
};

// The display changes within the first tenth of each second and not in the
// other nine, and the face wakes once a second for it, not ten times.
TEST_F(ParameterTest, OnlyTheFirstTickOfASecondChangesAnything)
{
    open(10, 20, 53, 500);
    // Ending the warm-up at 54.95 s makes the first 100 ms step of each ten cross the start of a
    // second: the step to 55.05 passes 55.00, and the nine after it, up to 55.95, pass none.
    fp->advanceToTime(10, 20, 54, 950);
    CountingObserver observer;
    face().setObserver(&observer);
    int ticks = 0;
    fp->runtime.onTick = [&](const Timer&) { ++ticks; };

    int total = 0;
    for (int second = 0; second < 10; ++second) {  // 10:20:55 to 10:21:04, through second 0
        for (int tick = 0; tick < 10; ++tick) {
            observer.changes = 0;
            fp->advanceBy(100);
            total += observer.changes;
            if (tick == 0)
                EXPECT_GT(observer.changes, 0) << "second " << second;
            else
                EXPECT_EQ(observer.changes, 0) << "second " << second << " tick " << tick;
        }
    }
    // The observer and the tick counter are locals, while the platform lives on until the fixture
    // goes, so both are detached here.
    face().setObserver(nullptr);
    fp->runtime.onTick = nullptr;
    EXPECT_EQ(ticks, 10);
    std::cout << "[ readout  ] frmParameter: " << total << " model changes in 10 s\n";
    RecordProperty("changesIn10Seconds", total);
}

}  // namespace
