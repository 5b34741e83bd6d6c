/*
 * Turns times and numbers into the text that windows show, and reads numbers back from such text.
 * The time writer walks its pattern from left to right, while the number writers build their
 * digits from integers.
 */
#include "format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace surface {

std::string twoDigits(int value)
{
    std::string s = std::to_string(value);
    return s.size() < 2 ? "0" + s : s;
}

namespace {
bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

bool hasDesignator(std::string_view pattern)
{
    // The whole pattern is scanned before anything is written, because the hour usually stands
    // before the designator that decides its form.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (startsWithNoCase(pattern.substr(i), "am/pm") || startsWithNoCase(pattern.substr(i), "ampm")) return true;
    return false;
}
}  // namespace

std::string formatTime(const TimeReading& t, std::string_view pattern, const LocaleService* locale)
{
    const bool twelveHour = hasDesignator(pattern);
    const int hour = twelveHour ? twelveHourClock(t.hour) : t.hour;
    const bool morning = halfOfDay(t.hour) == 0;

    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::string_view rest = pattern.substr(i);
        // Longer tokens are tried before shorter ones: if "h" came before "hh", 9 o'clock under
        // "hh" would give "99" and not "09". With "h:mm:ss AM/PM", 15:07:09 becomes "3:07:09 PM".
        // A single m or s matches no token and is copied as it stands.
        if (startsWithNoCase(rest, "am/pm")) {
            out += amPm(t.hour);
            i += 5;
        } else if (startsWithNoCase(rest, "ampm")) {
            if (locale)
                out += morning ? locale->amDesignator() : locale->pmDesignator();
            else
                out += amPm(t.hour);
            i += 4;
        } else if (startsWithNoCase(rest, "hh")) {
            out += twoDigits(hour);
            i += 2;
        } else if (startsWithNoCase(rest, "h")) {
            out += std::to_string(hour);
            i += 1;
        } else if (startsWithNoCase(rest, "mm") || startsWithNoCase(rest, "nn")) {
            out += twoDigits(t.minute);
            i += 2;
        } else if (startsWithNoCase(rest, "ss")) {
            out += twoDigits(t.second);
            i += 2;
        } else {
            out += pattern[i];
            i += 1;
        }
    }
    return out;
}

namespace {
std::string inBase(long value, int base)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    if (value == 0) return "0";
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the lowest long value defined, where -value would
    // overflow.
    unsigned long v = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    std::string out;
    while (v > 0) {
        // Digits come out lowest first, so each goes in at the front: 10 in base 8 gives 2, then
        // 1, read as "12".
        out.insert(out.begin(), Digits[v % static_cast<unsigned long>(base)]);
        v /= static_cast<unsigned long>(base);
    }
    return negative ? "-" + out : out;
}
}  // namespace

std::string toOctal(long value)
{
    return inBase(value, 8);
}
std::string toHex(long value)
{
    return inBase(value, 16);
}

std::string toBinary(long value, int width)
{
    std::string out = inBase(value, 2);
    // Pads with zeros on the left, so 5 at width 8 gives "00000101". A result longer than the
    // width is kept whole.
    if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<std::size_t>(width) - out.size(), '0');
    return out;
}

std::string formatNumber(double value, std::string_view pattern)
{
    const bool negative = value < 0;
    // Round half away from zero in tenths, working on a scaled integer so that
    // 1.25 becomes 1.3 (the nudge absorbs binary representation error).
    const long long tenths = static_cast<long long>(std::floor(std::fabs(value) * 10.0 + 0.5 + 1e-9));
    const long long whole = tenths / 10;
    const long long decimal = tenths % 10;

    // A negative value that rounds to zero loses its sign: -0.04 gives 0 tenths.
    std::string out = negative && tenths != 0 ? "-" : "";
    if (whole != 0) out += std::to_string(whole);
    out += '.';
    // 12.34 gives 123 tenths and so "12.3"; 0.5 gives ".5"; 3.0 gives "3.0" under "#.0" but "3."
    // under "#.#".
    if (pattern == "#.0" || decimal != 0) out += std::to_string(decimal);
    return out;
}

double readNumber(std::string_view text)
{
    std::size_t i = 0;
    std::string digits;
    if (i < text.size() && text[i] == '-') {
        digits += '-';
        ++i;
    }
    bool point = false;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            any = true;
        } else if (c == '.' && !point) {
            digits += c;
            point = true;
        } else {
            // The first character that doesn't fit ends the number, so "12.5.3" reads as 12.5.
            break;
        }
    }
    // A lone "-" or "." has no digit to convert.
    if (!any) return 0.0;
    // from_chars always reads a point as the decimal separator; strtod would
    // follow the process locale, which the toolkit sets from the desktop.
    double value = 0.0;
    // A number outside the range of double leaves value untouched, so it reads as 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace surface
