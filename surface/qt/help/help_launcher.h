#pragma once

#include <QString>
#include <QtGlobal>

#include "surface/core/services.h"

namespace surface::qt {

// Help as the program asks for it: the help viewer runs as a program of its
// own (marlix-clock-help, see HelpViewer), started without a shell and never
// waited for, so that nothing a help document does to the viewer can stop
// the clocks. The viewer keeps one window for each clock: a second request
// raises the window already open (see HelpInstance), and the viewer ends
// with the clock. When the viewer cannot be started, help does nothing.
class HelpLauncher : public surface::HelpService {
public:
    HelpLauncher();
    // For tests: start `viewer` instead.
    explicit HelpLauncher(QString viewer);

    void showHelp(const std::string& file, int command) override;

    // The viewer program: where it is installed beside this program, or, in
    // the build tree, in this program's own folder. Empty when neither holds it.
    static QString installedViewer();

    // The process id of the viewer the last request started, or 0.
    qint64 lastStarted() const { return lastStarted_; }

private:
    QString viewer_;
    qint64 lastStarted_ = 0;
};

}  // namespace surface::qt
