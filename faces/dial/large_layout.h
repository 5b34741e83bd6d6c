#pragma once

#include <array>

#include "surface/core/colour.h"
#include "surface/core/geometry.h"

// Where the Large clock's dial elements stand and which colours they start
// with. The hour discs are placed by hand; the dots of the two inner rings
// follow an ellipse slightly wider than high, like the dial picture.
namespace faces::large_layout {

struct HourPlace {
    const char* caption;
    surface::Rect disc;
    surface::Point label;
};

// Hour disc k stands at the k o'clock place (k = 0 at 12 o'clock).
extern const std::array<HourPlace, 12> HourPlaces;
// Every number label is designed this size, then sized to its caption.
inline constexpr surface::Twips LabelWidth = 570;
inline constexpr surface::Twips LabelHeight = 555;

// An ellipse of ring elements: element i sits 6 * i degrees clockwise from
// 12 o'clock.
struct Ring {
    double cx;
    double cy;
    double rx;
    double ry;
};

// The element's box: its centre on the ring, left and top rounded to the
// nearest whole pixel (15 twips).
surface::Rect placeOnRing(const Ring& ring, int index, surface::Twips width, surface::Twips height);

surface::Rect secondDotPlace(int index);
surface::Rect minuteDotPlace(int index);  // large dots at the five-minute places
bool isLargeMinuteDot(int index);

// Design colours of the minute ring.
surface::Colour minuteDotDesignFill(int index);
surface::Colour minuteDotDesignBorder(int index);

}  // namespace faces::large_layout
