/*
 * Drives a stop watch window through its start and stop buttons and checks the recorded times and
 * the elapsed seconds, minutes and hours. The fixture sets the simulated clock directly before
 * each press, so the result depends on the two clock readings and not on ticks in between. Only
 * times of day are kept, without a date, which decides what happens across midnight. The last test
 * builds a second runtime to check where the text of the times comes from.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "faces/readout/stop_watch.h"
#include "support/driver.h"

namespace {

using namespace surface;
using testing_support::FakePlatform;

constexpr const char* Face = "frmStopWatch";

// Base classes are constructed in the order listed, and WindowDriver receives p from
// OnFakePlatform, so OnFakePlatform has to stay ahead of it.
class StopWatchTest : public ::testing::Test,
                      protected testing_support::OnFakePlatform,
                      protected testing_support::WindowDriver {
protected:
    StopWatchTest() : WindowDriver(p, Face)
    {
        p.runtime.registerForm(Face, faces::makeStopWatch);
        p.clock.set(2024, 5, 6, 0, 0, 0);
    }
    void open() { WindowDriver::open(Face); }
    // The clock jumps to the given moment, always 700 ms into the second; recorded times and
    // differences must still come out in whole seconds.
    void setTime(int day, int h, int m, int s) { p.clock.set(2024, 5, day, h, m, s, 700); }
    void press(const char* button) { clickOn(button); }
    std::string caption(const char* name) { return find<Label>(name).caption(); }
    std::string text(const char* name) { return find<TextBox>(name).text(); }
    // The qualified call reaches the driver's lookup, which this member hides; unqualified it
    // would call itself.
    TimeOfDay variable(const char* name) { return std::get<TimeOfDay>(WindowDriver::variable(name)); }
};

TEST_F(StopWatchTest, OpensWithEmptyBoxesAndZeroes)
{
    open();
    EXPECT_EQ(text("txtStartTime"), "");
    EXPECT_EQ(text("txtStopTime"), "");
    // A new window shows "0" here, whereas pressing start later leaves these labels blank.
    for (const char* number : {"lblLapseSeconds", "lblLapseMinutes", "lblLapseHours"}) EXPECT_EQ(caption(number), "0");
    EXPECT_EQ(variable("mStartTime"), (TimeOfDay{0, 0, 0}));
    EXPECT_EQ(variable("mStopTime"), (TimeOfDay{0, 0, 0}));
    EXPECT_FALSE(find<TextBox>("txtStartTime").enabled());
}

struct Moment {
    int day, h, m, s;
};

TEST_F(StopWatchTest, MeasuresTheIntervalInSecondsMinutesAndHours)
{
    struct Row {
        const char* what;
        std::optional<Moment> start;  // none: "Stop Now" before any "Start Now"
        Moment stop;
        const char *seconds, *minutes, *hours;
    };
    // Seconds are always shown, minutes from 60 seconds on, hours once the rounded minutes reach
    // 60. Thus 3599 seconds gives 59.98, shown as 60.0, and hours appear as "1." although a full
    // hour has not passed. Without a start, counting begins at 00:00:00: 14:05:10 is 50710
    // seconds, 845.2 minutes, 14.1 hours. A negative difference gains a day: from 09:30:01 to
    // 09:30:00 is -1 + 86400 = 86399, and equal times on successive days give 0.
    const std::vector<Row> rows = {
        {"stop before any start", std::nullopt, {6, 14, 5, 10}, "50710.0", "845.2", "14.1"},
        {"same second", Moment{6, 10, 0, 0}, {6, 10, 0, 0}, "0.0", "", ""},
        {"59 seconds", Moment{6, 10, 0, 0}, {6, 10, 0, 59}, "59.0", "", ""},
        {"60 seconds", Moment{6, 10, 0, 0}, {6, 10, 1, 0}, "60.0", "1.0", ""},
        {"75 seconds", Moment{6, 10, 0, 0}, {6, 10, 1, 15}, "75.0", "1.3", ""},
        {"3599 seconds", Moment{6, 10, 0, 0}, {6, 10, 59, 59}, "3599.0", "60.0", "1."},
        {"across midnight", Moment{6, 23, 59, 50}, {7, 0, 0, 10}, "20.0", "", ""},
        {"same time next day", Moment{6, 9, 30, 0}, {7, 9, 30, 0}, "0.0", "", ""},
        {"longest interval", Moment{6, 9, 30, 1}, {7, 9, 30, 0}, "86399.0", "1440.0", "24."},
        {"two hours", Moment{6, 8, 0, 0}, {6, 10, 0, 0}, "7200.0", "120.0", "2."},
    };
    // One window throughout: the first row needs its start still at 00:00:00,
    // every later row presses "Start Now" first.
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.start) {
            setTime(row.start->day, row.start->h, row.start->m, row.start->s);
            press("cmdStart");
        }
        setTime(row.stop.day, row.stop.h, row.stop.m, row.stop.s);
        press("cmdStop");
        EXPECT_EQ(caption("lblLapseSeconds"), row.seconds);
        EXPECT_EQ(caption("lblLapseMinutes"), row.minutes);
        EXPECT_EQ(caption("lblLapseHours"), row.hours);
        EXPECT_EQ(variable("mStopTime"), (TimeOfDay{row.stop.h, row.stop.m, row.stop.s}));
        // The missing start counts as midnight in the sum, but the start box must not pretend that
        // a time was recorded.
        if (!row.start) {
            EXPECT_EQ(text("txtStartTime"), "");
        }
    }
}

TEST_F(StopWatchTest, StartClearsTheLastResultAndStopMeasuresAgainFromTheSameStart)
{
    open();
    setTime(6, 10, 0, 0);
    press("cmdStart");
    EXPECT_EQ(text("txtStartTime"), "10:00:00");
    EXPECT_EQ(variable("mStartTime"), (TimeOfDay{10, 0, 0}));

    setTime(6, 10, 1, 15);
    press("cmdStop");
    EXPECT_EQ(text("txtStopTime"), "10:01:15");
    setTime(6, 10, 2, 0);
    press("cmdStop");
    EXPECT_EQ(text("txtStopTime"), "10:02:00");
    // The second stop measures from 10:00:00 again, giving 120 seconds, not the 45 since the
    // previous stop.
    EXPECT_EQ(caption("lblLapseSeconds"), "120.0");
    EXPECT_EQ(caption("lblLapseMinutes"), "2.0");

    setTime(6, 11, 0, 0);
    press("cmdStart");
    EXPECT_EQ(text("txtStartTime"), "11:00:00");
    EXPECT_EQ(text("txtStopTime"), "");
    for (const char* number : {"lblLapseSeconds", "lblLapseMinutes", "lblLapseHours"}) EXPECT_EQ(caption(number), "");
}

TEST_F(StopWatchTest, TimeBoxesUseTheLocaleTimeOfDayText)
{
    // The unusual format makes the source of the text unmistakable: only a call to this override
    // can yield "7h8m9s".
    struct MarkedLocale : testing_support::FakeLocale {
        std::string timeOfDay(const TimeReading& t) const override
        {
            return std::to_string(t.hour) + "h" + std::to_string(t.minute) + "m" + std::to_string(t.second) + "s";
        }
    } locale;
    // The fixture's services are reused with only the locale swapped, so setTime still controls
    // the clock this runtime reads. Locale, platform and runtime are declared in order of
    // dependence and are destroyed in reverse.
    Platform platform{p.clock, p.messages, p.help, p.mail, locale};
    Runtime runtime(platform);
    runtime.registerForm(Face, faces::makeStopWatch);
    runtime.dispatch([&] { runtime.show(Face); });
    setTime(6, 7, 8, 9);
    // The driver helpers act on the fixture's own runtime, so the button's handler is called
    // directly, inside dispatch to run as an event.
    runtime.dispatch([&] { runtime.find(Face)->find("cmdStart")->onClick(-1); });
    EXPECT_EQ(static_cast<const TextBox&>(*runtime.find(Face)->find("txtStartTime")).text(), "7h8m9s");
}

}  // namespace
