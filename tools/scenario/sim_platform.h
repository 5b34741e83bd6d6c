#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "surface/core/runtime.h"
#include "surface/core/services.h"
#include "surface/core/time.h"

// The program's surroundings simulated: a clock that moves only when told,
// and message boxes, help and mail that record what they were asked and
// answer at once. The scenario runner and the tests run the program on it.
namespace sim {

class SimClock : public surface::Clock {
public:
    surface::TimeReading now() const override { return surface::TimeReading::fromLocalMs(ms_); }
    std::int64_t ms() const { return ms_; }
    void setMs(std::int64_t ms) { ms_ = ms; }
    void set(int year, int month, int day, int hour, int minute, int second, int millisecond = 0)
    {
        ms_ = surface::TimeReading{year, month, day, hour, minute, second, millisecond}.localMs();
    }

private:
    std::int64_t ms_ = surface::TimeReading{}.localMs();
};

struct ShownMessage {
    std::string text;
    std::string title;
    surface::MessageIcon icon;
};

// Records each message box and answers OK at once; `whileOpen` runs as if
// events came while the box was open.
class SimMessageBox : public surface::MessageBoxService {
public:
    void show(const std::string& text, const std::string& title, surface::MessageIcon icon) override;
    std::vector<ShownMessage> shown;
    std::function<void(const ShownMessage&)> whileOpen;
};

class SimHelp : public surface::HelpService {
public:
    void showHelp(const std::string& file, int command) override;
    std::vector<std::pair<std::string, int>> requests;
    std::function<void(const std::string& file, int command)> onRequest;
};

// A mail system that answers sign-on with `signOnError` (0: success) and
// records every call. Without a session it refuses to compose or send, as a
// real one does.
class SimMail : public surface::MailService {
public:
    long signOn(bool downloadMail, bool logonDialog) override;
    void signOff(long session) override;
    void compose(long session) override;
    void send(long session, const std::string& recipient, bool showDialog) override;

    int signOnError = 0;
    std::vector<std::string> calls;
    std::vector<long> signedOff;
    std::string lastRecipient;
    // Told each call; the recipient is empty but for "send".
    std::function<void(const std::string& call, const std::string& recipient)> onCall;

private:
    void record(const std::string& call, const std::string& recipient = {});
    long sessions_ = 0;
};

// Runs the clock forward to `ms`, firing on the way every timer that falls
// due, in time order, each event run to its end before the next.
void advanceClockTo(surface::Runtime& runtime, SimClock& clock, std::int64_t ms);

// The simulated services with a runtime on top; the regional formats come
// from outside.
struct SimPlatform {
    explicit SimPlatform(surface::LocaleService& locale, std::int64_t timerPhaseMs = 0)
        : platform{clock, messages, help, mail, locale}, runtime{platform, timerPhaseMs}
    {
    }
    SimPlatform(const SimPlatform&) = delete;
    SimPlatform& operator=(const SimPlatform&) = delete;

    SimClock clock;
    SimMessageBox messages;
    SimHelp help;
    SimMail mail;
    surface::Platform platform;
    surface::Runtime runtime;

    // Moves the clock forward to `ms`, firing every timer due on the way.
    void advanceTo(std::int64_t ms) { advanceClockTo(runtime, clock, ms); }
    void advanceBy(std::int64_t ms) { advanceTo(clock.ms() + ms); }
    // Moves to the given time of day, in ms after midnight: today when that is
    // still to come, else tomorrow.
    void advanceToTimeOfDay(std::int64_t msOfDay);
    void advanceToTime(int hour, int minute, int second, int millisecond = 0)
    {
        advanceToTimeOfDay(((hour * 60LL + minute) * 60 + second) * 1000 + millisecond);
    }
    // The system clock set to `ms`: the timers re-align, none fires for it.
    void jumpTo(std::int64_t ms);
};

}  // namespace sim
