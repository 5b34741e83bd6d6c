#pragma once

#include <functional>

#include "surface/core/form.h"

namespace faces {

// The one timer every face is driven by, "Timer1", ticking every `intervalMs`.
surface::Timer& addTimer1(surface::Form& form, int intervalMs, std::function<void()> onTimer);

// The maker's logo, stretched to its box; a click on it is given its command by the shell.
inline constexpr const char* RoundLogo = "logo-round";
inline constexpr const char* SquareLogo = "logo-square";
surface::Picture& addLogo(surface::Form& form, const char* name, surface::Rect place, const char* image = RoundLogo);

}  // namespace faces
