#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "faces/dial/clock_large.h"
#include "support/fake_platform.h"

namespace large_test {

using surface::Colour;

// Disc colours written one letter a disc, disc 0 first.
inline Colour discColour(char letter)
{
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
    ADD_FAILURE() << "no colour letter " << letter;
    return Colour();
}

inline constexpr Colour Black = Colour(0x000000);
inline constexpr Colour White = Colour(0xFFFFFF);
inline constexpr Colour DarkRed = Colour(0x0000C0);
inline constexpr Colour Grey = Colour(0x808080);
inline constexpr Colour VeryLightGrey = Colour(0xE0E0E0);

// The Large clock alone on a simulated clock.
class LargeClockTest : public ::testing::Test {
protected:
    void SetUp() override { p.runtime.registerForm("frmClockLrg", faces::makeClockLarge); }

    void open(int hour, int minute, int second, int millisecond = 0)
    {
        p.clock.set(2024, 5, 6, hour, minute, second, millisecond);
        p.runtime.dispatch([this] { p.runtime.show("frmClockLrg"); });
        form = p.runtime.find("frmClockLrg");
        ASSERT_NE(form, nullptr);
    }

    // Sets the system clock without firing the ticks in between.
    void jumpTo(int hour, int minute, int second, int millisecond)
    {
        p.clock.set(2024, 5, 6, hour, minute, second, millisecond);
        p.runtime.clockJumped();
    }

    template <class T>
    T& control(const std::string& name, int index)
    {
        surface::Control* c = form->find(name + "(" + std::to_string(index) + ")");
        if (!c) throw std::runtime_error("no control " + name);
        return static_cast<T&>(*c);
    }
    surface::Shape& disc(int k) { return control<surface::Shape>("shpHour", k); }
    surface::Label& number(int k) { return control<surface::Label>("lblNum", k); }
    surface::Shape& minuteDot(int i) { return control<surface::Shape>("shpMinute", i); }
    surface::Shape& secondDot(int i) { return control<surface::Shape>("shpSec", i); }

    void click(const std::string& menu)
    {
        surface::MenuItem* item = form->findMenu(menu);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->onClick);
        p.runtime.dispatch(item->onClick);
    }

    // Every disc as a letter pattern, disc 0 first; every label's background
    // must equal its disc.
    void expectDiscs(const std::string& pattern, const std::string& when)
    {
        ASSERT_EQ(pattern.size(), 12u);
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(disc(k).fillColor(), discColour(pattern[k])) << when << ": disc " << k;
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

    testing_support::FakePlatform p;
    surface::Form* form = nullptr;
};

inline std::set<int> range(int first, int last)
{
    std::set<int> s;
    for (int i = first; i <= last; ++i) s.insert(i);
    return s;
}

}  // namespace large_test
