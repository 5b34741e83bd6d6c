#pragma once

#include <string>
#include <string_view>

#include "services.h"
#include "time.h"

namespace surface {

std::string twoDigits(int value);

// Writes a time with a pattern such as "hh:mm:ss", "Hh:mm:ss", "hh:mm AM/PM"
// or "h:mm AMPM". Pattern letters ignore case. "AM/PM" writes AM or PM;
// "AMPM" writes the locale's designators; either turns the hour to the
// 12-hour clock (12 for noon and midnight). Other characters stand as they are.
std::string formatTime(const TimeReading& t, std::string_view pattern, const LocaleService* locale = nullptr);

std::string toOctal(long value);
std::string toHex(long value);  // capital letters
std::string toBinary(long value, int width);

// "#.0": the integer digits (none below 1), a point and exactly one decimal.
// "#.#": the same with at most one decimal; the point stays when it is 0.
// Both round half away from zero.
std::string formatNumber(double value, std::string_view pattern);

// Reads a caption as a number: an optional leading minus sign and the longest
// run of digits with at most one decimal point; anything else reads as 0.
double readNumber(std::string_view text);

}  // namespace surface
