#pragma once

#include <string>
#include <string_view>

namespace faces {

// The target as the Simple Military clock compares it: characters 1-2, ":",
// characters 3-4, ":", characters 5-6 of the Set Timer box. Characters are
// UTF-8 code points, never split; only the first six are looked at, so the
// cost does not depend on how much text the box holds.
std::string targetTimeText(std::string_view box);

}  // namespace faces
