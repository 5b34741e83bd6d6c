#pragma once

namespace surface::qt {

// Called before the application connects to its display. On X11 the windows'
// pictures go to the server over the connection itself rather than through
// shared memory: a clock repaints a few small areas each second, and with
// shared memory each repaint that overlaps the last one would first wait for
// a round trip to the server (two more thread wake-ups a second). A choice
// made in the environment is left alone.
void chooseDisplayTransfer();
}  // namespace surface::qt
