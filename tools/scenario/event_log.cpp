#include "event_log.h"

#include <cstdio>
#include <string_view>

#include "surface/core/format.h"

namespace scenario {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0
// when it starts with a byte that begins none: a stray continuation byte, an
// overlong form, a surrogate, a code point past U+10FFFF or a cut-off sequence.
std::size_t utf8SequenceLength(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

constexpr const char* ReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

}  // namespace

// Valid UTF-8 JSON whatever the bytes: each byte that is not part of a
// well-formed sequence becomes U+FFFD.
std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = utf8SequenceLength(std::string_view(text).substr(i));
            if (length == 0) {
                out += ReplacementCharacter;
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    return out + "\"";
}

void EventLog::add(const std::string& kind, const std::vector<std::pair<std::string, std::string>>& fields)
{
    const surface::TimeReading t = clock_.now();
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d.%03d", t.hour, t.minute, t.second, t.millisecond);
    std::string event = "{\"time\":" + jsonString(time) + ",\"kind\":" + jsonString(kind);
    for (const auto& [name, value] : fields) event += "," + jsonString(name) + ":" + value;
    events_.push_back(event + "}");
}

std::vector<std::string> EventLog::take()
{
    std::vector<std::string> taken;
    taken.swap(events_);
    return taken;
}

}  // namespace scenario
