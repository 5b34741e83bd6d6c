#include "event_log.h"

#include <cstdio>

#include "surface/core/format.h"

namespace scenario {

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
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
                    out += ch;
                }
        }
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
