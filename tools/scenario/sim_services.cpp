/*
 * Each service call becomes an event log entry and returns at once, with no real box, help window
 * or mail program involved. Only sign-on follows the scenario's chosen answer, while composing and
 * sending depend on the session number passed in.
 */
#include "sim_services.h"

namespace scenario {

void RecordedMessageBox::show(const std::string& text, const std::string& title, surface::MessageIcon icon)
{
    log_.add("message", {{"text", jsonString(text)},
                         {"title", jsonString(title.empty() ? applicationTitle_ : title)},
                         {"icon", jsonString(icon == surface::MessageIcon::Information ? "information" : "none")}});
}

void RecordedHelp::showHelp(const std::string& file, int command)
{
    log_.add("help", {{"file", jsonString(file)}, {"command", std::to_string(command)}});
}

long SimMail::signOn(bool, bool)
{
    // Logged before the answer is looked at, so a cancelled or failed sign-on still leaves its
    // entry.
    log_.add("mail", {{"call", jsonString("signOn")}});
    switch (answer_) {
        case Answer::Cancel: throw surface::MailError{surface::MailLoginCancelled};
        case Answer::Fail: throw surface::MailError{32002};
        case Answer::Ok: break;
    }
    // Numbers start at 1 and rise with each success, so 0 can stand for no session in compose and
    // send.
    openSession_ = nextSession_++;
    return openSession_;
}

void SimMail::signOff(long)
{
    log_.add("mail", {{"call", jsonString("signOff")}});
    openSession_ = 0;
}

// Without a session the mail system refuses to compose or send, as a real one does.
void SimMail::compose(long session)
{
    log_.add("mail", {{"call", jsonString("compose")}});
    if (session == 0) throw surface::MailError{32002};
}

void SimMail::send(long session, const std::string& recipient, bool)
{
    log_.add("mail", {{"call", jsonString("send")}, {"recipient", jsonString(recipient)}});
    if (session == 0) throw surface::MailError{32002};
}

}  // namespace scenario
