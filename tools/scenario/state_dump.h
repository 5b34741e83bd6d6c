#pragma once

#include <string>
#include <vector>

#include "surface/core/runtime.h"

namespace scenario {

// The state document: the time, whether the program has ended, every open
// window with its controls, menu entries and variables, and the events.
std::string stateDocument(const surface::Runtime& runtime, bool ended, const std::vector<std::string>& events);

}  // namespace scenario
