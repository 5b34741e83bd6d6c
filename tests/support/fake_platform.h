#pragma once

#include <string>
#include <vector>

#include "surface/core/runtime.h"
#include "surface/core/services.h"
#include "surface/core/time.h"

namespace testing_support {

// A clock that shows whatever the test sets.
class FakeClock : public surface::Clock {
public:
    surface::TimeReading now() const override { return surface::TimeReading::fromLocalMs(ms_); }
    void set(int year, int month, int day, int hour, int minute, int second, int millisecond = 0)
    {
        ms_ = surface::TimeReading{year, month, day, hour, minute, second, millisecond}.localMs();
    }
    void setMs(std::int64_t ms) { ms_ = ms; }
    std::int64_t ms() const { return ms_; }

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
class FakeMessageBox : public surface::MessageBoxService {
public:
    void show(const std::string& text, const std::string& title, surface::MessageIcon icon) override
    {
        shown.push_back({text, title, icon});
        if (whileOpen) whileOpen();
    }
    std::vector<ShownMessage> shown;
    std::function<void()> whileOpen;
};

class FakeHelp : public surface::HelpService {
public:
    void showHelp(const std::string& file, int command) override { requests.emplace_back(file, command); }
    std::vector<std::pair<std::string, int>> requests;
};

// A mail system that answers sign-on as told and records every call.
class FakeMail : public surface::MailService {
public:
    int signOnError = 0;  // 0: success
    std::vector<std::string> calls;
    std::string lastRecipient;

    long signOn(bool, bool) override
    {
        calls.push_back("signOn");
        if (signOnError != 0) throw surface::MailError{signOnError};
        return ++sessions;
    }
    void signOff(long session) override
    {
        calls.push_back("signOff");
        signedOff.push_back(session);
    }
    void compose(long session) override
    {
        calls.push_back("compose");
        if (session == 0) throw surface::MailError{surface::MailFailure};
    }
    void send(long session, const std::string& recipient, bool) override
    {
        calls.push_back("send");
        if (session == 0) throw surface::MailError{surface::MailFailure};
        lastRecipient = recipient;
    }
    std::vector<long> signedOff;

private:
    long sessions = 0;
};

// English designators and a fixed long date, enough for the faces' logic.
class FakeLocale : public surface::LocaleService {
public:
    std::string longDate(const surface::TimeReading& t) const override
    {
        return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day);
    }
    std::string amDesignator() const override { return am; }
    std::string pmDesignator() const override { return pm; }
    std::string timeOfDay(const surface::TimeReading& t) const override;
    std::string am = "AM";
    std::string pm = "PM";
};

// Everything a form needs, faked, with a runtime on top.
// Runs the clock forward to `ms`, firing on the way every timer that falls
// due, in time order, each event run to its end before the next.
void advanceClockTo(surface::Runtime& runtime, FakeClock& clock, std::int64_t ms);

struct FakePlatform {
    FakeClock clock;
    FakeMessageBox messages;
    FakeHelp help;
    FakeMail mail;
    FakeLocale locale;
    surface::Platform platform{clock, messages, help, mail, locale};
    surface::Runtime runtime{platform};

    // Moves the clock forward to `ms`, firing every timer due on the way.
    void advanceTo(std::int64_t ms);
    void advanceBy(std::int64_t ms) { advanceTo(clock.ms() + ms); }
    // Moves to the given time of day (the next day when not later than now).
    void advanceToTime(int hour, int minute, int second, int millisecond = 0);
};

}  // namespace testing_support
