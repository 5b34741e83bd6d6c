#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "event_log.h"
#include "shell/shell.h"
#include "sim_platform.h"
#include "surface/qt/services/qt_locale.h"

namespace scenario {

// Writes a window's client area to a PNG file; says why when it could not,
// and returns the empty text when it did.
using PngWriter = std::function<std::string(surface::Form&, const std::string& path)>;

// Runs the program's own shell, faces and runtime on a simulated clock, one
// scenario line at a time.
class ScenarioRunner {
public:
    explicit ScenarioRunner(PngWriter writePng);
    ~ScenarioRunner();

    // Runs every line; returns 0, or 2 at the first line that cannot run,
    // after writing "line N: reason" to `err`.
    int run(std::istream& in, std::ostream& out, std::ostream& err);

private:
    struct LineError {
        std::string reason;
    };

    void runLine(const std::string& line, std::ostream& out);
    void setClock(const std::string& args);
    void advance(const std::string& args);
    void act(const std::string& command, const std::string& args);
    surface::Form& openWindow(const std::string& name);

    void logServices();

    // Regional formats of a named locale, by the program's own rules.
    surface::qt::QtLocale locale_{QLocale(QStringLiteral("en_US"))};
    sim::SimPlatform sim_{locale_};
    surface::Runtime& runtime_ = sim_.runtime;
    EventLog log_{sim_.clock};
    std::unique_ptr<shell::Shell> shell_;
    PngWriter writePng_;
    bool started_ = false;
};

}  // namespace scenario
