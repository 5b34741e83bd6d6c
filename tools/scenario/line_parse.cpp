/*
 * Reads times, dates, second counts and locale names by moving one position forward through the
 * text. The helpers digits() and take() advance it past what they accept, and the first mismatch
 * ends the reading with nullopt or false. Times and second counts finish in fraction(), which must
 * use up the text, so trailing characters are refused.
 */
#include "line_parse.h"

namespace scenario::parse {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads `count` digits at `pos` as a number and moves past them.
std::optional<int> digits(std::string_view text, std::size_t& pos, std::size_t count)
{
    // Callers keep pos within the text, so this unsigned subtraction cannot wrap.
    if (text.size() - pos < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i, ++pos) {
        if (!isDigit(text[pos])) return std::nullopt;
        value = value * 10 + (text[pos] - '0');
    }
    return value;
}

bool take(std::string_view text, std::size_t& pos, char expected)
{
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

// ".d", ".dd" or ".ddd" as milliseconds, when text[pos] is the point; the
// whole rest of the text must be the fraction.
std::optional<int> fraction(std::string_view text, std::size_t pos)
{
    // A text that ends here has no fraction and counts as 0 ms; a point without digits is refused
    // below.
    if (pos == text.size()) return 0;
    if (!take(text, pos, '.')) return std::nullopt;
    const std::size_t length = text.size() - pos;
    if (length < 1 || length > 3) return std::nullopt;
    const std::optional<int> value = digits(text, pos, length);
    if (!value) return std::nullopt;
    // Indexed by the number of digits: ".5" gives 5 * 100 = 500 ms, ".05" gives 5 * 10 = 50 ms.
    static constexpr int Scale[] = {0, 100, 10, 1};
    return *value * Scale[length];
}

bool validDate(int y, int mo, int d)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month was checked above, so the index stays in the table. February 2024 allows 28 + 1
    // days, February 1900 only 28.
    return d <= Days[mo - 1] + (mo == 2 && leap ? 1 : 0);
}

}  // namespace

std::optional<std::int64_t> timeOfDay(std::string_view text)
{
    std::size_t pos = 0;
    const auto h = digits(text, pos, 2);
    if (!h || !take(text, pos, ':')) return std::nullopt;
    const auto m = digits(text, pos, 2);
    if (!m || !take(text, pos, ':')) return std::nullopt;
    const auto s = digits(text, pos, 2);
    if (!s) return std::nullopt;
    const auto milli = fraction(text, pos);
    if (!milli || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
    // "01:02:03.5" gives (62 * 60 + 3) * 1000 + 500 = 3723500.
    return ((*h * 60 + *m) * 60 + *s) * std::int64_t{1000} + *milli;
}

std::optional<DateTime> dateTime(std::string_view text)
{
    std::size_t pos = 0;
    const auto y = digits(text, pos, 4);
    if (!y || !take(text, pos, '-')) return std::nullopt;
    const auto mo = digits(text, pos, 2);
    if (!mo || !take(text, pos, '-')) return std::nullopt;
    const auto d = digits(text, pos, 2);
    if (!d || !take(text, pos, ' ')) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    const auto ms = timeOfDay(text.substr(pos));
    if (!ms || !validDate(*y, *mo, *d)) return std::nullopt;
    return DateTime{{*y, *mo, *d}, *ms};
}

std::optional<std::int64_t> secondsFromNow(std::string_view text)
{
    std::size_t pos = 0;
    if (!take(text, pos, '+')) return std::nullopt;
    std::size_t end = pos;
    while (end < text.size() && isDigit(text[end])) ++end;
    const std::size_t length = end - pos;
    // Nine digits at most keep the sum and its product with 1000 far inside 64 bits.
    if (length < 1 || length > 9) return std::nullopt;
    std::int64_t seconds = 0;
    for (; pos < end; ++pos) seconds = seconds * 10 + (text[pos] - '0');
    const auto milli = fraction(text, pos);
    if (!milli) return std::nullopt;
    return seconds * 1000 + *milli;
}

bool isLocaleName(std::string_view text)
{
    std::size_t pos = 0;
    // Stops after `most` letters and leaves the rest unread, so "engl" halts after "eng" and fails
    // the final check for the end of the text.
    auto letters = [&](std::size_t least, std::size_t most) {
        const std::size_t start = pos;
        while (pos < text.size() && isLetter(text[pos]) && pos - start < most) ++pos;
        return pos - start >= least;
    };
    if (!letters(2, 3)) return false;
    if (take(text, pos, '_') && !letters(2, 4)) return false;
    if (take(text, pos, '.')) {
        const std::size_t start = pos;
        while (pos < text.size() && (isLetter(text[pos]) || isDigit(text[pos]) || text[pos] == '-')) ++pos;
        if (pos == start) return false;
    }
    return pos == text.size();
}

}  // namespace scenario::parse
