/*
 * Lets the user write to the support address through their own mail system. Compose signs on
 * first, passes the session handle to the message object, then composes and sends, whatever the
 * sign-on gave. Close ends a session that is still held, closes the window and brings up the Large
 * clock. A MailError from signing on, composing, sending or signing off is caught here and never
 * leaves a click handler.
 */
#include "email_window.h"

#include "settings.h"
#include "surface/core/runtime.h"
#include "window_names.h"

namespace shell {

using namespace surface;

namespace {

WindowDesign emailDesign()
{
    // Sizes are in twips, 15 to the pixel, so the client area is 199 by 80 pixels.
    WindowDesign d;
    d.caption = " Schedule Mail";
    d.border = BorderStyle::FixedSingle;
    d.minButton = true;
    d.maxButton = false;
    d.start = StartPosition::Manual;
    d.place = {1440, 1635};
    d.clientWidth = 2985;
    d.clientHeight = 1200;
    d.icon = "icon-mail";
    d.tellsTime = false;
    d.closesOnEscape = true;
    return d;
}

Button& designButton(Form& form, const char* name, Rect place, const char* caption, Colour back)
{
    Button& button = form.add<Button>(name);
    button.setBounds(place);
    button.designCaption(caption);
    button.designGraphical(true);
    button.designBack(back);
    return button;
}

Label& designAddress(Form& form)
{
    Label& label = form.add<Label>("lblAdress");
    label.setBounds({135, 225, 2865, 315});
    label.designCaption(std::string("Address:  ") + settings::SupportAddress);
    label.designFont(Font{"MS Sans Serif", 8.25, true});
    return label;
}

void showPlain(Runtime& runtime, const char* text)
{
    runtime.platform().messages.show(text, "", MessageIcon::None);
}

}  // namespace

// The control members are references, so they must be bound in this list. They are built in the
// header's order, not the list's, so moving a declaration changes the order in which the controls
// are added.
EmailWindow::EmailWindow(Runtime& runtime)
    : Form(runtime, names::EMail, emailDesign()),
      cmdCompose(designButton(*this, "cmdCompose", {150, 705, 1350, 300}, "Compose", Colour(0xC0FFFF))),
      cmdClose(designButton(*this, "cmdClose", {1935, 705, 795, 300}, "&Close", Colour(0xC0E0FF))),
      lblAdress(designAddress(*this)),
      mapSess(runtime.platform().mail),
      mapMess(runtime.platform().mail)
{
    cmdCompose.onClick = [this](int) { cmdCompose_Click(); };
    cmdClose.onClick = [this](int) { cmdClose_Click(); };
}

void EmailWindow::cmdCompose_Click()
{
    SignOnMail();  // its result tells nothing ComposeMail needs
    ComposeMail();
}

// True only when this call opened a session; false covers both a session already there and a
// failed sign-on.
bool EmailWindow::SignOnMail()
{
    if (mapSess.sessionFlag) {
        showPlain(runtime(), "Session already established");
        return false;
    }
    try {
        mapSess.downloadMail = false;
        mapSess.logonUI = true;
        mapSess.signOn();
        // Set only once signOn has returned: if it throws, the flag stays false and the next
        // Compose tries again.
        mapSess.sessionFlag = true;
        mapMess.sessionHandle = mapSess.sessionHandle();
        return true;
    } catch (const MailError& error) {
        if (error.number == MailLoginCancelled) {
            showPlain(runtime(), "Canceled Login");
            return false;
        }
        return false;  // any other failure passes silently
    }
}

void EmailWindow::ComposeMail()
{
    // Each step runs even when the one before failed; without a session they
    // all fail quietly.
    try {
        mapMess.compose();
    } catch (const MailError&) {
    }
    mapMess.recipientAddress = settings::SupportAddress;
    try {
        mapMess.send(true);
    } catch (const MailError&) {
    }
}

void EmailWindow::cmdClose_Click()
{
    // A zero handle means there is no session to end.
    if (mapSess.sessionHandle() != 0) {
        try {
            mapSess.signOff();
        } catch (const MailError&) {
            // The window closes all the same; a session the mail system will not end is its own matter.
        }
    }
    runtime().close(names::EMail);
    runtime().show(names::ClockLarge);
}

std::unique_ptr<Form> makeEmailWindow(Runtime& runtime)
{
    return std::make_unique<EmailWindow>(runtime);
}

}  // namespace shell
