// Marlix Clock. It takes no command line of its own (the toolkit's options,
// such as -platform, still apply) and starts on the Large clock.
#include "clock_program.h"

int main(int argc, char* argv[])
{
    return app::runClock(argc, argv);
}
