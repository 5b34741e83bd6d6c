#pragma once

#include "surface/core/colour.h"

// The plain colours several faces paint with. Shades that only one face uses
// are named in that face.
namespace faces::palette {
inline constexpr surface::Colour Black(0x000000);
inline constexpr surface::Colour White(0xFFFFFF);
inline constexpr surface::Colour Red(0x0000FF);
inline constexpr surface::Colour Yellow(0x00FFFF);
inline constexpr surface::Colour Grey(0x808080);
inline constexpr surface::Colour DarkGrey(0x404040);
}  // namespace faces::palette
