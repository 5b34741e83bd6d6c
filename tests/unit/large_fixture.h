/*
 * Fixture for tests of the Large clock: it registers the face on a simulated platform, opens it at
 * a chosen time and reads back its discs, labels and dots. A test calls openAt first, since the
 * accessors look the window up by name and throw while it is closed. Disc colours are compared
 * through a twelve-letter pattern, and visible minute dots as a set that range can build the
 * expected value for.
 */
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "faces/dial/clock_large.h"
#include "shell/window_names.h"
#include "support/driver.h"

namespace large_test {

using surface::Colour;

// Disc colours written one letter a disc, disc 0 first.
inline Colour discColour(char letter)
{
    // Case matters: 'l' is 0xC0C0C0 and 'L' the lighter 0xE0E0E0. Red sits in the low byte of
    // these values.
    switch (letter) {
        case 'R': return Colour(0x0000FF);  // red, an hour still to come
        case 'B': return Colour(0xFF8080);  // light blue, an hour passed
        case 'K': return Colour(0x000000);
        case 'd': return Colour(0x404040);
        case 'g': return Colour(0x808080);
        case 'l': return Colour(0xC0C0C0);
        case 'L': return Colour(0xE0E0E0);
        case 'W': return Colour(0xFFFFFF);
    }
    // An unknown letter fails the test but still returns a colour, so the caller's loop runs on.
    ADD_FAILURE() << "no colour letter " << letter;
    return Colour();
}

inline constexpr Colour Black = Colour(0x000000);
inline constexpr Colour White = Colour(0xFFFFFF);
inline constexpr Colour DarkRed = Colour(0x0000C0);
inline constexpr Colour Grey = Colour(0x808080);
inline constexpr Colour VeryLightGrey = Colour(0xE0E0E0);

// The Large clock alone on a simulated clock.
class LargeClockTest : public ::testing::Test,
                       protected testing_support::OnFakePlatform,
                       protected testing_support::WindowDriver {
protected:
    LargeClockTest() : WindowDriver(p, shell::names::ClockLarge)
    {
        p.runtime.registerForm(shell::names::ClockLarge, faces::makeClockLarge);
    }

    void openAt(int hour, int minute, int second, int millisecond = 0)
    {
        // This overload hides the driver's openAt, hence the qualified call, and it fixes the day
        // to 6 May 2024 instead of the driver's default.
        Driver::openAt(shell::names::ClockLarge, hour, minute, second, millisecond, {2024, 5, 6});
    }

    surface::Shape& disc(int k) { return shape("shpHour", k); }
    surface::Label& number(int k) { return label("lblNum", k); }
    surface::Shape& minuteDot(int i) { return shape("shpMinute", i); }
    surface::Shape& secondDot(int i) { return shape("shpSec", i); }

    // Every disc as a letter pattern, disc 0 first; every label's background
    // must equal its disc.
    void expectDiscs(const std::string& pattern, const std::string& when)
    {
        // Stops before a short pattern could be indexed past its end; it leaves only this
        // function, not the calling test.
        ASSERT_EQ(pattern.size(), 12u);
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(disc(k).fillColor(), discColour(pattern[k])) << when << ": disc " << k;
            // Compared with the disc's actual fill, not the letter, so a wrongly coloured disc
            // does not also fail its label.
            EXPECT_EQ(number(k).backColor(), disc(k).fillColor()) << when << ": label " << k;
        }
    }

    std::set<int> shownMinuteDots()
    {
        std::set<int> shown;
        for (int i = 0; i < 60; ++i)
            if (minuteDot(i).visible()) shown.insert(i);
        return shown;
    }
};

// Both ends are included, and a first above last gives an empty set. Nothing wraps at 60, so a
// span across the hour needs two ranges.
inline std::set<int> range(int first, int last)
{
    std::set<int> s;
    for (int i = first; i <= last; ++i) s.insert(i);
    return s;
}

}  // namespace large_test
