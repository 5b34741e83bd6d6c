// clock-scenario: runs the program's own windows, faces and runtime on a
// simulated clock, reading one command a line, and reports what they show.
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <fstream>
#include <iostream>
#include <string>

#include "scenario_runner.h"
#include "surface/qt/view/render.h"

int main(int argc, char* argv[])
{
    // Nothing here needs a display: render offscreen whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; give it one quietly where the session has none.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const std::string dir = "/tmp/clock-scenario-" + std::to_string(getuid());
        mkdir(dir.c_str(), 0700);
        struct stat info {};
        if (stat(dir.c_str(), &info) == 0 && info.st_uid == getuid() && (info.st_mode & 0077) == 0)
            qputenv("XDG_RUNTIME_DIR", dir.c_str());
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    if (argc > 2) {
        std::cerr << "usage: clock-scenario [FILE]\n";
        return 2;
    }

    scenario::ScenarioRunner runner([](surface::Form& form, const std::string& path) -> std::string {
        const QImage image = surface::qt::renderClientArea(form);
        if (image.isNull()) return "the window could not be drawn";
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return file.errorString().toStdString();
        QImageWriter writer(&file, "PNG");
        if (!writer.write(image)) return writer.errorString().toStdString();
        return {};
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
