/*
 * Simulates message boxes, help and mail by recording each call and then telling an optional
 * callback, and moves the simulated clock, firing timers on the way.
 */
#include "sim_platform.h"

#include <algorithm>

namespace sim {

void SimMessageBox::show(const std::string& text, const std::string& title, surface::MessageIcon icon)
{
    shown.push_back({text, title, icon});
    if (whileOpen) whileOpen(shown.back());
}

void SimHelp::showHelp(const std::string& file, int command)
{
    requests.emplace_back(file, command);
    if (onRequest) onRequest(file, command);
}

void SimMail::record(const std::string& call, const std::string& recipient)
{
    calls.push_back(call);
    if (onCall) onCall(call, recipient);
}

long SimMail::signOn(bool, bool)
{
    // Recorded before the error is thrown, so a refused sign-on still appears among the calls.
    record("signOn");
    if (signOnError != 0) throw surface::MailError{signOnError};
    return ++sessions_;
}

void SimMail::signOff(long session)
{
    record("signOff");
    signedOff.push_back(session);
}

void SimMail::compose(long session)
{
    record("compose");
    if (session == 0) throw surface::MailError{surface::MailFailure};
}

void SimMail::send(long session, const std::string& recipient, bool)
{
    record("send", recipient);
    if (session == 0) throw surface::MailError{surface::MailFailure};
    lastRecipient = recipient;
}

void advanceClockTo(surface::Runtime& runtime, SimClock& clock, std::int64_t ms)
{
    for (;;) {
        // Asked anew each round, since a handler may set or stop timers. One due exactly at `ms`
        // still fires.
        const auto due = runtime.scheduler().nextDue();
        if (!due || *due > ms || runtime.ended()) break;
        // A handler that ran long may have moved the clock past the due time.
        clock.setMs(std::max(clock.ms(), *due));
        runtime.fireDue(clock.ms());
    }
    // Reached even when the program has ended, so the clock still arrives at `ms`.
    clock.setMs(ms);
}

void SimPlatform::advanceToTimeOfDay(std::int64_t msOfDay)
{
    constexpr std::int64_t MsPerDay = 86'400'000;
    const std::int64_t now = clock.ms();
    std::int64_t target = surface::floorDiv(now, MsPerDay) * MsPerDay + msOfDay;
    // At 10:00, both 09:00 and 10:00 mean tomorrow, so the target is always ahead.
    if (target <= now) target += MsPerDay;
    advanceTo(target);
}

void SimPlatform::jumpTo(std::int64_t ms)
{
    // Set first, so the runtime finds the new time when told of the jump.
    clock.setMs(ms);
    runtime.clockJumped();
}

}  // namespace sim
