// The Small clock's window: its layout and the digital box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dial_fixture.h"
#include "faces/dial/clock_small.h"
#include "shell/shell.h"

namespace {

using namespace dial_test;
using surface::Control;

// Opened at the given hour and minute, 300 ms past the minute.
struct SmallClock : OpenDial {
    SmallClock(int hour, int minute) : OpenDial("frmClockSml", faces::makeClockSmall, hour, minute, 0, 300) {}
};

TEST(SmallFace, DigitalBoxKeepsTheTimeTheWindowOpened)
{
    struct Row {
        int hour, minute;
        const char* text;
    };
    // The text is a 12-hour time with two-digit hours: hour 0 reads 12 AM, hour 12 reads 12 PM and
    // hour 14 reads 02 PM.
    const Row rows[] = {{0, 5, "12:05 AM"}, {12, 0, "12:00 PM"}, {14, 35, "02:35 PM"}, {9, 7, "09:07 AM"}};
    for (const Row& row : rows) {
        SmallClock clock(row.hour, row.minute);
        const surface::TextBox& box = clock.find<surface::TextBox>("txtTime");
        EXPECT_EQ(box.text(), row.text);
        EXPECT_FALSE(box.visible());
        EXPECT_FALSE(box.enabled());
        // One hour of ticks passes, and the text must still be that of the opening.
        clock.p.advanceBy(3'600'000);
        EXPECT_EQ(box.text(), row.text) << "an hour later";
    }
}

TEST(SmallFace, DigitalMenuShowsAndHidesTheBox)
{
    SmallClock clock(14, 35);
    // The same entry works as a toggle: the first click shows the box and the second hides it. The
    // box stays disabled even while shown.
    clock.clickOn("mnuShowNumbers");
    EXPECT_TRUE(clock.find<surface::TextBox>("txtTime").visible());
    EXPECT_FALSE(clock.find<surface::TextBox>("txtTime").enabled());
    clock.clickOn("mnuShowNumbers");
    EXPECT_FALSE(clock.find<surface::TextBox>("txtTime").visible());
}

TEST(SmallFace, ANewWindowShowsItsOwnOpeningTime)
{
    testing_support::FakePlatform p;
    // A real shell runs here, because the window has to be closed and built anew by the program's
    // own switches.
    shell::Shell shell(p.runtime);
    p.clock.set(2026, 12, 16, 14, 35, 0);
    shell.start();
    p.runtime.dispatch([&] { shell.runSwitch("frmClockLrg", "mnuSmall"); });
    p.advanceToTime(15, 0, 0);
    p.runtime.dispatch([&] { shell.runSwitch("frmClockSml", "mnuLargeClock"); });
    // If the first window were still open, the next switch would keep it, and its box would still
    // read 02:35 PM.
    ASSERT_FALSE(p.runtime.isOpen("frmClockSml"));
    p.advanceToTime(15, 40, 0);
    p.runtime.dispatch([&] { shell.runSwitch("frmClockLrg", "mnuSmall"); });
    EXPECT_EQ(testing_support::Driver(p).control<surface::TextBox>("frmClockSml", "txtTime").text(), "03:40 PM");
}

TEST(SmallFace, StacksFromDigitalBoxToDialPicture)
{
    SmallClock clock(10, 0);
    std::vector<std::string> expected = {"txtTime", "Image2", "Image1"};
    // The half dots are listed from 11 down to 0, while the minute and hour discs run from 0 up to
    // 11. The whole list is compared, so an added, missing or moved control fails the test.
    for (int i = 11; i >= 0; --i) expected.push_back("shpHalf(" + std::to_string(i) + ")");
    for (int i = 0; i < 12; ++i) expected.push_back("shpMin(" + std::to_string(i) + ")");
    for (int i = 0; i < 12; ++i) expected.push_back("shpHour(" + std::to_string(i) + ")");
    expected.push_back("Picture");
    std::vector<std::string> order;
    for (const Control* c : clock.form().drawOrder()) order.push_back(c->qualifiedName());
    EXPECT_EQ(order, expected);
}

}  // namespace
