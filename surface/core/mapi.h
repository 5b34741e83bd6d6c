#pragma once

#include <string>

#include "services.h"

namespace surface {

// The mail session a window holds, with the properties and calls a window
// uses: whether it has a session, how to sign on, the session handle.
// Destroying it leaves the session as it is: only signOff ends one.
class MapiSession {
public:
    explicit MapiSession(MailService& service) : service_(service) {}

    // Set by the window once it has signed on; read to tell a second sign-on.
    bool sessionFlag = false;
    bool downloadMail = true;
    bool logonUI = false;  // the mail system may ask the user to log on

    // Starts a session; throws MailError, leaving the handle as it was.
    void signOn();
    // Ends the session; throws MailError. The handle is 0 afterwards.
    void signOff();
    long sessionHandle() const { return handle_; }  // 0 while no session is open

private:
    MailService& service_;
    long handle_ = 0;
};

// The outgoing message a window composes on a session.
class MapiMessages {
public:
    explicit MapiMessages(MailService& service) : service_(service) {}

    long sessionHandle = 0;
    std::string recipientAddress;

    // Each throws MailError.
    void compose();
    void send(bool showDialog);

private:
    MailService& service_;
};

}  // namespace surface
