// clock-scenario: runs the program's own windows, faces and runtime on a
// simulated clock, reading one command a line, and reports what they show.
#include <QApplication>
#include <QImage>
#include <fstream>
#include <iostream>

#include "scenario_runner.h"
#include "surface/qt/render.h"

int main(int argc, char* argv[])
{
    // Nothing here needs a display: render offscreen whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    if (argc > 2) {
        std::cerr << "usage: clock-scenario [FILE]\n";
        return 2;
    }

    scenario::ScenarioRunner runner([](surface::Form& form, const std::string& path) {
        const QImage image = surface::qt::renderClientArea(form);
        return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
    });

    const std::string file = argc == 2 ? argv[1] : "-";
    if (file == "-") return runner.run(std::cin, std::cout, std::cerr);
    std::ifstream in(file);
    if (!in) {
        std::cerr << "clock-scenario: cannot read " << file << "\n";
        return 2;
    }
    return runner.run(in, std::cout, std::cerr);
}
