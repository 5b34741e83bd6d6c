#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/driver.h"

namespace dial_test {

using surface::Colour;

inline constexpr Colour Red(0x0000FF);
inline constexpr Colour LightBlue(0xFF8080);
inline constexpr Colour Black(0x000000);
inline constexpr Colour DarkGrey(0x404040);
inline constexpr Colour LightGrey(0xC0C0C0);
inline constexpr Colour VeryLightGrey(0xE0E0E0);
inline constexpr Colour White(0xFFFFFF);
inline constexpr Colour Yellow(0x00FFFF);

// One dial face, opened on 2026-12-16 at the given time on a simulated clock.
struct OpenDial : testing_support::OnFakePlatform, testing_support::WindowDriver {
    OpenDial(const char* name, surface::Runtime::Factory make, int hour, int minute, int second, int millisecond)
        : WindowDriver(p, name)
    {
        p.runtime.registerForm(name, std::move(make));
        openAt(name, hour, minute, second, millisecond);
    }
};

// Indices `from` to `to` of one ring: shown or hidden, and the fill they show.
struct RingExpectation {
    const char* ring;
    int from;
    int to;
    bool visible;
    // Left empty, the fill is not checked, which suits hidden shapes.
    std::optional<Colour> fill;
};

inline void expectRings(const OpenDial& clock, const std::vector<RingExpectation>& rows, const std::string& when)
{
    for (const RingExpectation& row : rows) {
        // Both ends are included.
        for (int i = row.from; i <= row.to; ++i) {
            const surface::Shape& s = clock.shape(row.ring, i);
            SCOPED_TRACE(when + " " + s.qualifiedName());
            EXPECT_EQ(s.visible(), row.visible);
            if (row.fill) {
                // Comparing the texts makes a failure show readable colours.
                EXPECT_EQ(s.fillColor().text(), row.fill->text());
            }
        }
    }
}

}  // namespace dial_test
