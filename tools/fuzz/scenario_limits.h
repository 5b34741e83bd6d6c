#pragma once

#include <string_view>

namespace fuzz {

// Whether a scenario text asks for a long run of the simulated clock: an
// advance to a time of day (up to a day of ticks) or by more than 999
// seconds. Such texts are valid but slow, so random inputs skip them. Read
// one pass a line, so long lines cost no more than their length.
inline bool asksForALongRun(std::string_view text)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
        constexpr std::string_view Advance = "advance";
        if (line.substr(0, Advance.size()) != Advance) continue;
        line.remove_prefix(Advance.size());
        if (line.empty() || (line.front() != ' ' && line.front() != '\t')) continue;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        const bool timeOfDay = line.size() >= 8 && isDigit(line[0]) && isDigit(line[1]) && line[2] == ':' &&
                               isDigit(line[3]) && isDigit(line[4]) && line[5] == ':' && isDigit(line[6]) &&
                               isDigit(line[7]);
        std::size_t digits = 0;
        if (!line.empty() && line.front() == '+')
            while (digits + 1 < line.size() && isDigit(line[digits + 1])) ++digits;
        if (timeOfDay || digits >= 4) return true;
    }
    return false;
}

}  // namespace fuzz
