// The clock as the benchmark and the desktop tests run it: the same program,
// which after start opens the face named in MARLIX_START_FACE (frmClockMed,
// frmParameter, frmColor, ...) through the Large clock's own menu switch, as
// if the user had picked it. Never installed: the clock itself reads no
// environment of its own.
#include <cstdlib>

#include "app/clock_program.h"
#include "shell/shell.h"
#include "shell/switch_table.h"
#include "shell/window_names.h"

namespace {

void openStartFace(shell::Shell& shell)
{
    const char* face = std::getenv("MARLIX_START_FACE");
    if (!face || !*face) return;
    if (const shell::SwitchEntry* entry = shell::findSwitchTo(shell::names::ClockLarge, face))
        shell.runtime().dispatch([&shell, entry] { shell.runSwitch(entry->form, entry->entry); });
}

}  // namespace

int main(int argc, char* argv[])
{
    return app::runClock(argc, argv, openStartFace);
}
