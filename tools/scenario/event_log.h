/*
 * Gathers window loads, unloads and other reported events as finished JSON texts, stamped with the
 * clock's time, until take() hands them over and empties the record.
 */
#pragma once

#include <string>
#include <vector>

#include "surface/core/runtime.h"

namespace scenario {

std::string jsonString(const std::string& text);

// What happened since the last dump, as JSON objects in order.
class EventLog : public surface::RuntimeListener {
public:
    explicit EventLog(const surface::Clock& clock) : clock_(clock) {}

    // Field values must already be JSON, since add() quotes only their names.
    void add(const std::string& kind, const std::vector<std::pair<std::string, std::string>>& fields);
    std::vector<std::string> take();

    void formLoaded(surface::Form& form) override { add("load", {{"window", jsonString(form.name())}}); }
    void formUnloaded(const std::string& name) override { add("unload", {{"window", jsonString(name)}}); }

private:
    const surface::Clock& clock_;
    std::vector<std::string> events_;
};

}  // namespace scenario
