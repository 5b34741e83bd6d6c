/*
 * Passes a window's mail calls on to the mail service, with the session handle they need.
 */
#include "mapi.h"

namespace surface {

void MapiSession::signOn()
{
    handle_ = service_.signOn(downloadMail, logonUI);
}

void MapiSession::signOff()
{
    const long handle = handle_;
    // Cleared before the call, so the handle is 0 even when signOff throws.
    handle_ = 0;
    service_.signOff(handle);
}

void MapiMessages::compose()
{
    recipientAddress.clear();
    service_.compose(sessionHandle);
}

void MapiMessages::send(bool showDialog)
{
    service_.send(sessionHandle, recipientAddress, showDialog);
}

}  // namespace surface
