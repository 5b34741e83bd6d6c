#pragma once

namespace surface {

// Every place and size in a window is in twips: 1440 to the inch, 15 to a
// logical pixel.
using Twips = int;
inline constexpr int TwipsPerPixel = 15;

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    constexpr Twips right() const { return left + width; }
    constexpr Twips bottom() const { return top + height; }
    constexpr bool operator==(const Rect&) const = default;
};

struct Point {
    Twips x = 0;
    Twips y = 0;
    constexpr bool operator==(const Point&) const = default;
};

}  // namespace surface
