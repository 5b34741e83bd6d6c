#include "target_time.h"

#include <array>
#include <cstddef>

namespace faces {

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte just past the character that starts at `pos`. A character is its
// lead byte and at most three continuation bytes, so a run of stray
// continuation bytes is cut into pieces instead of being scanned to its end.
std::size_t nextCharacter(std::string_view text, std::size_t pos)
{
    ++pos;
    for (int extra = 0; extra < 3 && pos < text.size() && isContinuationByte(text[pos]); ++extra) ++pos;
    return pos;
}

}  // namespace

std::string targetTimeText(std::string_view box)
{
    // ends[k]: the byte just past the k-th character, or the end of the text.
    std::array<std::size_t, 7> ends{};
    for (std::size_t k = 1; k < ends.size(); ++k)
        ends[k] = ends[k - 1] < box.size() ? nextCharacter(box, ends[k - 1]) : ends[k - 1];

    std::string target;
    target.append(box.substr(0, ends[2]));
    target += ':';
    target.append(box.substr(ends[2], ends[4] - ends[2]));
    target += ':';
    target.append(box.substr(ends[4], ends[6] - ends[4]));
    return target;
}

}  // namespace faces
