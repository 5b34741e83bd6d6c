// libFuzzer entry: each input is a scenario text for the scenario runner.
// The run must end with status 0, or with status 2 and a "line N: reason"
// message; anything else (a crash, a sanitizer report, an escaped exception,
// another status) is a finding.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "scenario_limits.h"
#include "scenario_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (fuzz::asksForALongRun(text)) return -1;  // valid but hours of ticks: not worth the time

    scenario::ScenarioRunner runner(
        [](surface::Form&, const std::string&) { return std::string(); });  // writes nothing
    std::istringstream in(text);
    std::ostringstream out, err;
    const int status = runner.run(in, out, err);
    const std::string message = err.str();
    const bool clean =
        (status == 0 && message.empty()) || (status == 2 && message.rfind("line ", 0) == 0 &&
                                             message.find(": ") != std::string::npos && message.back() == '\n');
    if (!clean) std::abort();
    return 0;
}
