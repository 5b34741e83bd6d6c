#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Readers of the scenario's arguments. Each walks its text once, left to
// right, so a line of any length is read in time and stack proportional to
// nothing more than the line.
namespace scenario::parse {

struct CivilDate {
    int year, month, day;
};

// "HH:MM:SS" with an optional ".m", ".mm" or ".mmm": milliseconds of the day.
std::optional<std::int64_t> timeOfDay(std::string_view text);

// "YYYY-MM-DD", one or more blanks, then a time of day as above.
struct DateTime {
    CivilDate date;
    std::int64_t msOfDay;
};
std::optional<DateTime> dateTime(std::string_view text);

// "+SECONDS" with one to nine digits and an optional fraction of one to three.
std::optional<std::int64_t> secondsFromNow(std::string_view text);

// A locale name: two or three letters, then optionally "_" and two to four
// letters, then optionally "." and a codeset of letters, digits and "-".
bool isLocaleName(std::string_view text);

}  // namespace scenario::parse
