#pragma once

#include <sys/resource.h>

namespace surface::qt {

// What the help viewer's process may take: whatever a document makes the
// page view do, it ends the viewer, never the machine. Memory is its
// address space, more than twice the 870 MiB the viewer showing the shipped
// guide takes (most of it kept for its threads' heaps, little of it used);
// the time is processor time, far more than reading help for a day takes.
struct ViewerLimits {
    static constexpr rlim_t AddressSpaceBytes = rlim_t(2) * 1024 * 1024 * 1024;
    static constexpr rlim_t ProcessorSeconds = 60;

    // Puts both limits on the calling process; false when one could not be set.
    static bool apply();
};

}  // namespace surface::qt
