#pragma once

namespace surface::qt {

// Called before the application connects to its display. On X11 the windows'
// pictures go to the server over the connection itself rather than through
// shared memory: a clock repaints a few small areas each second, and with
// shared memory each repaint that overlaps the last one would first wait for
// a round trip to the server (two more thread wake-ups a second). A choice
// made in the environment is left alone.
void chooseDisplayTransfer();

// Called once the application is connected. On X11 it widens the send buffer
// of the display connection, so that a large repaint (a whole disc taking a
// new colour) is queued at once and the requests after it do not wait for the
// server to read the picture (a second wake-up each second). Elsewhere it does
// nothing. The kernel may cap the size below what is asked for.
void widenDisplaySendBuffer();

// What widenDisplaySendBuffer asks the kernel for, in bytes.
inline constexpr int DisplaySendBufferBytes = 1 << 20;

// Asks for a send buffer of at least `bytes` on `socket`; a buffer already
// that large is kept. Returns the size the kernel then reports, or -1 on error.
int widenSendBuffer(int socket, int bytes);

}  // namespace surface::qt
