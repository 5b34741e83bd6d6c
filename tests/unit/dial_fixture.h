#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/fake_platform.h"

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
template <class Face>
struct OpenDial {
    using Factory = std::unique_ptr<surface::Form> (*)(surface::Runtime&);

    testing_support::FakePlatform p;
    Face* face = nullptr;

    OpenDial(const char* name, Factory make, int hour, int minute, int second, int millisecond)
    {
        p.runtime.registerForm(name, make);
        p.clock.set(2026, 12, 16, hour, minute, second, millisecond);
        p.runtime.dispatch([&] { p.runtime.show(name); });
        face = static_cast<Face*>(p.runtime.find(name));
    }
    surface::Shape& shape(const std::string& ring, int i) const
    {
        return *static_cast<surface::Shape*>(face->find(ring + "(" + std::to_string(i) + ")"));
    }
    void clickMenu(const char* name)
    {
        p.runtime.dispatch([&] { face->findMenu(name)->onClick(); });
    }
    void clickControl(surface::Control& c)
    {
        p.runtime.dispatch([&] { c.onClick(c.index()); });
    }
};

// Indices `from` to `to` of one ring: shown or hidden, and the fill they show.
struct RingExpectation {
    const char* ring;
    int from;
    int to;
    bool visible;
    std::optional<Colour> fill;
};

template <class Face>
void expectRings(const OpenDial<Face>& clock, const std::vector<RingExpectation>& rows, const std::string& when)
{
    for (const RingExpectation& row : rows) {
        for (int i = row.from; i <= row.to; ++i) {
            const surface::Shape& s = clock.shape(row.ring, i);
            SCOPED_TRACE(when + " " + s.qualifiedName());
            EXPECT_EQ(s.visible(), row.visible);
            if (row.fill) {
                EXPECT_EQ(s.fillColor().text(), row.fill->text());
            }
        }
    }
}

}  // namespace dial_test
