#include "viewer_limits.h"

#include <algorithm>

namespace surface::qt {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer reserves terabytes of address space for its own use.
constexpr bool LimitAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool LimitAddressSpace = false;
#else
constexpr bool LimitAddressSpace = true;
#endif
#else
constexpr bool LimitAddressSpace = true;
#endif

bool lower(int resource, rlim_t soft, rlim_t hard)
{
    rlimit now{};
    if (::getrlimit(resource, &now) != 0) return false;
    // Never above a limit already set: that one was meant too.
    rlimit limit{std::min(soft, now.rlim_cur), std::min(hard, now.rlim_max)};
    limit.rlim_cur = std::min(limit.rlim_cur, limit.rlim_max);
    return ::setrlimit(resource, &limit) == 0;
}

}  // namespace

bool ViewerLimits::apply()
{
    // Past the soft limit of time the kernel sends SIGXCPU, which ends the
    // viewer; a second later, SIGKILL.
    bool applied = lower(RLIMIT_CPU, ProcessorSeconds, ProcessorSeconds + 1);
    if (LimitAddressSpace) applied = lower(RLIMIT_AS, AddressSpaceBytes, AddressSpaceBytes) && applied;
    return applied;
}

}  // namespace surface::qt
