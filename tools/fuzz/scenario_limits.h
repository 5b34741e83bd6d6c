#pragma once

#include <regex>
#include <string>
#include <string_view>

namespace fuzz {

// Whether a scenario text asks for a long run of the simulated clock: an
// advance to a time of day (up to a day of ticks) or by more than 999
// seconds. Such texts are valid but slow, so random inputs skip them.
inline bool asksForALongRun(std::string_view text)
{
    static const std::regex longAdvance(R"(^[ \t\r]*advance[ \t]+(\d{2}:\d{2}:\d{2}|\+\d{4,}))");
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(start, end - start));
        if (std::regex_search(line, longAdvance)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace fuzz
