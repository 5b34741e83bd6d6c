#pragma once
// The X server stamps its events with its own clock: the monotonic clock in
// whole milliseconds, cut to 32 bits. Put back on the wall clock, a stamp
// tells when the server did what the event reports, however late its reader
// got to run.
#include <algorithm>
#include <cmath>
#include <cstdint>

// A stamp older than this is not the server's monotonic time (a server whose
// clock is another): the time of reading stands instead.
constexpr double MostBelievableStampAgeMs = 10'000;

// The wall-clock time of `stamp`, read at `nowWallMs` and `nowMonotonicMs`:
// the end of the millisecond the stamp names, never later than now, the
// latest the change can have come. A clock repaints after the turn of the
// second it shows; a change that came just after a turn has the stamp of the
// millisecond that began before it, and put at that millisecond's middle it
// could fall in the second before (on a fast machine, where repaints come
// within half a millisecond of the turn, it often did).
inline double stampToWallMs(std::uint32_t stamp, double nowWallMs, double nowMonotonicMs)
{
    const double wholeNow = std::floor(nowMonotonicMs);
    // Unsigned, so a stamp from before the 32-bit count last wrapped is still
    // a few milliseconds old, and one from the future is very old.
    const std::uint32_t age = static_cast<std::uint32_t>(static_cast<std::uint64_t>(wholeNow)) - stamp;
    if (age > MostBelievableStampAgeMs) return nowWallMs;
    const double changedMonotonicMs = std::min(wholeNow - age + 1.0, nowMonotonicMs);
    return nowWallMs - (nowMonotonicMs - changedMonotonicMs);
}
