#pragma once

#include "surface/core/services.h"

namespace surface::qt {

// Stand-ins until the help viewer and the mail system are in: they show
// nothing. The mail one answers as a machine without a mail system, an error
// the e-mail window passes over silently.
class NullHelp : public HelpService {
public:
    void showHelp(const std::string&, int) override {}
};

class NullMail : public MailService {
public:
    long signOn(bool, bool) override { throw MailError{MailFailure}; }
    void signOff(long) override {}
    void compose(long) override { throw MailError{MailFailure}; }
    void send(long, const std::string&, bool) override { throw MailError{MailFailure}; }
};

}  // namespace surface::qt
