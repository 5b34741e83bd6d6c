/*
 * Runs the big-numeral clock face on a simulated platform and compares the four label captions
 * with the expected twelve-hour reading. A helper opens the face one second early, lets simulated
 * time run into the wanted second, and gathers the captions into one comparable value. The
 * captions stay empty until a tick fills them, so time must be advanced before anything can be
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faces/readout/big_numbers_clock.h"
#include "support/driver.h"
#include "support/fake_platform.h"

namespace {

using namespace surface;
using testing_support::FakePlatform;

constexpr const char* Face = "frmBigNumbers";

struct Shown {
    std::string hour, minute, second, ampm;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s)
{
    return os << s.hour << " " << s.minute << " " << s.second << " " << s.ampm;
}

Shown shownBy(const Form& face)
{
    // The name must belong to a label on the form: the lookup is dereferenced and cast without a
    // check.
    const auto caption = [&](const char* name) { return static_cast<const Label&>(*face.find(name)).caption(); };
    return {caption("lblHour"), caption("lblMinute"), caption("lblSecond"), caption("lblAMPM")};
}

// Opens the face one second before `h:m:s` and lets its first tick read that time.
Shown showAt(FakePlatform& p, int h, int m, int s)
{
    p.runtime.registerForm(Face, faces::makeBigNumbersClock);
    // Subtracting in milliseconds borrows across minutes and hours, so a target of 9:00:00 opens
    // the face at 8:59:59.
    p.clock.setMs(TimeReading{2024, 5, 6, h, m, s, 0}.localMs() - 1000);
    testing_support::Driver(p).open(Face);
    p.advanceToTime(h, m, s, 500);
    return shownBy(*p.runtime.find(Face));
}

TEST(BigNumbers, ShowsTheTwelveHourClockInTwoDigitNumerals)
{
    struct Row {
        int h, m, s;
        Shown shown;
    };
    // Hours are taken modulo twelve except at noon: midnight reads 00 AM, noon 12 PM, and 13:07:45
    // gives 01 PM.
    const std::vector<Row> rows = {
        {0, 5, 9, {"00", "05", "09", "AM"}},    {9, 0, 0, {"09", "00", "00", "AM"}},
        {11, 59, 59, {"11", "59", "59", "AM"}}, {12, 0, 0, {"12", "00", "00", "PM"}},
        {13, 7, 45, {"01", "07", "45", "PM"}},  {23, 59, 59, {"11", "59", "59", "PM"}},
    };
    for (const Row& row : rows) {
        FakePlatform p;
        EXPECT_EQ(showAt(p, row.h, row.m, row.s), row.shown) << row.h << ":" << row.m << ":" << row.s;
    }
}

TEST(BigNumbers, TheNumeralsAreEmptyUntilTheFirstTick)
{
    FakePlatform p;
    p.runtime.registerForm(Face, faces::makeBigNumbersClock);
    // Opening just before noon makes the first tick cross from AM to PM, so a caption left over
    // from the opening time would be noticed.
    p.clock.set(2024, 5, 6, 11, 59, 59, 400);
    testing_support::Driver(p).open(Face);
    EXPECT_EQ(shownBy(*p.runtime.find(Face)), (Shown{"", "", "", ""}));
    p.advanceToTime(12, 0, 0, 500);
    EXPECT_EQ(shownBy(*p.runtime.find(Face)), (Shown{"12", "00", "00", "PM"}));
}

}  // namespace
