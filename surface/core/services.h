#pragma once

#include <string>

#include "time.h"

namespace surface {

enum class MessageIcon { None, Information };

// A modal message box with an OK button. While it is open, every timer of
// every open window goes on ticking.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // An empty title shows the application title.
    virtual void show(const std::string& text, const std::string& title, MessageIcon icon) = 0;
};

// Shows a help file in a viewer window of its own; does not wait for it.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showHelp(const std::string& file, int command) = 0;
};

// A mail-system failure, by the number the e-mail window tells apart.
struct MailError {
    int number;
};
inline constexpr int MailFailure = 32002;         // no mail system, no session, or it could not be started
inline constexpr int MailLoginCancelled = 32003;  // the user cancelled the log-on

// The user's mail system: a session and the message composed on it. Each call
// may throw MailError; a call on a session handle that is not open throws
// MailFailure.
class MailService {
public:
    virtual ~MailService() = default;
    virtual long signOn(bool downloadMail, bool logonDialog) = 0;  // returns the session handle, never 0
    virtual void signOff(long session) = 0;
    virtual void compose(long session) = 0;
    virtual void send(long session, const std::string& recipient, bool showDialog) = 0;
};

// The system's regional formats, for the texts that follow the locale.
class LocaleService {
public:
    virtual ~LocaleService() = default;
    virtual std::string longDate(const TimeReading& t) const = 0;
    virtual std::string amDesignator() const = 0;
    virtual std::string pmDesignator() const = 0;
    virtual std::string timeOfDay(const TimeReading& t) const = 0;  // hours, minutes, seconds
};

// Everything the windows reach outside themselves.
struct Platform {
    Clock& clock;
    MessageBoxService& messages;
    HelpService& help;
    MailService& mail;
    LocaleService& locale;
};

}  // namespace surface
