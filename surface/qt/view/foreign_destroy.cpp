#include "foreign_destroy.h"

#include <xcb/xcb.h>

namespace surface::qt {

bool isDestroyOf(const QByteArray& eventType, const void* message, WId window)
{
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event another client sent: a real destroy comes from the server.
    if (event->response_type != XCB_DESTROY_NOTIFY) return false;
    return static_cast<const xcb_destroy_notify_event_t*>(message)->window == window;
}

}  // namespace surface::qt
