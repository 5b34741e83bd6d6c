#pragma once

#include <string>

#include "event_log.h"
#include "surface/core/services.h"

namespace scenario {

// The simulated clock: a local date and time that only the scenario moves.
class SimClock : public surface::Clock {
public:
    surface::TimeReading now() const override { return surface::TimeReading::fromLocalMs(ms_); }
    std::int64_t ms() const { return ms_; }
    void setMs(std::int64_t ms) { ms_ = ms; }

private:
    std::int64_t ms_ = surface::TimeReading{}.localMs();
};

// Records each message box and answers it with OK at once. A box without a
// title of its own shows the application's title, as the desktop's does.
class RecordedMessageBox : public surface::MessageBoxService {
public:
    RecordedMessageBox(EventLog& log, std::string applicationTitle)
        : log_(log), applicationTitle_(std::move(applicationTitle))
    {
    }
    void show(const std::string& text, const std::string& title, surface::MessageIcon icon) override;

private:
    EventLog& log_;
    std::string applicationTitle_;
};

class RecordedHelp : public surface::HelpService {
public:
    explicit RecordedHelp(EventLog& log) : log_(log) {}
    void showHelp(const std::string& file, int command) override;

private:
    EventLog& log_;
};

// A mail system that answers sign-on as the scenario says.
class SimMail : public surface::MailService {
public:
    enum class Answer { Ok, Cancel, Fail };
    explicit SimMail(EventLog& log) : log_(log) {}
    void setAnswer(Answer answer) { answer_ = answer; }

    long signOn(bool downloadMail, bool logonDialog) override;
    void signOff(long session) override;
    void compose(long session) override;
    void send(long session, const std::string& recipient, bool showDialog) override;

private:
    EventLog& log_;
    Answer answer_ = Answer::Ok;
    long nextSession_ = 1;
    long openSession_ = 0;
};

}  // namespace scenario
