/*
 * Works out the boxes and starting colours of the dial's elements. Hour discs come from a table,
 * while each dot's index gives its angle on an ellipse and, for minute dots, its size and colours
 * too. Indexes are expected in 0 to 59 and are not checked.
 */
#include "large_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace faces::large_layout {

using surface::Colour;
using surface::Rect;
using surface::Twips;

const std::array<HourPlace, 12> HourPlaces = {{
    {"12", {3645, 465, 855, 855}, {3765, 615}},
    {"1", {5250, 870, 855, 855}, {5370, 1005}},
    {"2", {6420, 2010, 855, 855}, {6570, 2160}},
    {"3", {6840, 3570, 855, 855}, {6975, 3705}},
    {"4", {6420, 5130, 855, 855}, {6570, 5265}},
    {"5", {5250, 6270, 855, 855}, {5385, 6405}},
    {"6", {3645, 6690, 855, 855}, {3780, 6840}},
    {"7", {2040, 6255, 855, 855}, {2175, 6405}},
    {"8", {870, 5115, 855, 855}, {1005, 5265}},
    {"9", {450, 3570, 855, 855}, {585, 3720}},
    {"10", {870, 2010, 855, 855}, {990, 2160}},
    {"11", {2040, 870, 855, 870}, {2160, 1035}},
}};

namespace {

constexpr Ring SecondRing{4089, 3993, 1870, 1822};
constexpr Ring SmallMinuteRing{4072, 3988, 2094, 2043};
constexpr Ring LargeMinuteRing{4069, 4008, 2448, 2391};

constexpr Twips SecondDotWidth = 195;
constexpr Twips SecondDotHeight = 180;

// Small dots of the first half hour that were drawn a little larger.
constexpr std::array<int, 11> SlightlyLargerDots = {1, 2, 3, 4, 7, 8, 9, 12, 13, 26, 27};

Twips nearestPixel(double twips)
{
    return static_cast<Twips>(std::lround(twips / surface::TwipsPerPixel)) * surface::TwipsPerPixel;
}

// Called only for dots off the five-minute places. Dot 26 gives 185, dot 28 gives 180 and dot 31
// gives 165.
Twips smallDotSize(int index)
{
    if (index > 30) return 165;
    const bool larger =
        std::find(SlightlyLargerDots.begin(), SlightlyLargerDots.end(), index) != SlightlyLargerDots.end();
    return larger ? 185 : 180;
}

}  // namespace

Rect placeOnRing(const Ring& ring, int index, Twips width, Twips height)
{
    // Sine goes with x and cosine is subtracted from y, since y grows downwards; index 0 is thus
    // at the top. Second dot 15 has its centre at (5959, 3993), so its corner (5861.5, 3903)
    // rounds to (5865, 3900).
    const double a = 6.0 * index * std::numbers::pi / 180.0;
    const double x = ring.cx + ring.rx * std::sin(a);
    const double y = ring.cy - ring.ry * std::cos(a);
    return {nearestPixel(x - width / 2.0), nearestPixel(y - height / 2.0), width, height};
}

Rect secondDotPlace(int index)
{
    return placeOnRing(SecondRing, index, SecondDotWidth, SecondDotHeight);
}

bool isLargeMinuteDot(int index)
{
    return index % 5 == 0;
}

Rect minuteDotPlace(int index)
{
    if (isLargeMinuteDot(index)) {
        // Dot 20 is widened but not heightened, so it is 495 by 480.
        const Twips width = (index == 0 || index == 20) ? 495 : 480;
        const Twips height = index == 0 ? 495 : 480;
        return placeOnRing(LargeMinuteRing, index, width, height);
    }
    const Twips size = smallDotSize(index);
    return placeOnRing(SmallMinuteRing, index, size, size);
}

Colour minuteDotDesignFill(int index)
{
    // Dot 30 is a five-minute dot and so takes the light fill.
    const bool smallFirstHalf = index >= 1 && index <= 29 && !isLargeMinuteDot(index);
    return smallFirstHalf ? Colour(0x808080) : Colour(0xE0E0E0);
}

Colour minuteDotDesignBorder(int index)
{
    // Large dots follow this split too: 25 and 35 share a fill but not a border.
    return index >= 31 ? Colour(0xFFFFFF) : surface::colours::WindowText;
}

}  // namespace faces::large_layout
