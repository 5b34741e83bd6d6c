#pragma once

#include <memory>

#include "surface/core/form.h"

namespace shell {

// The About window: three notes and a Close button.
std::unique_ptr<surface::Form> makeAboutWindow(surface::Runtime& runtime);

}  // namespace shell
