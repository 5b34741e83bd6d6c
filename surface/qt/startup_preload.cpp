#include "startup_preload.h"

#include <fontconfig/fontconfig.h>
#include <QDBusConnection>
#include <QThread>
#include <cstdlib>
#include <string_view>

namespace surface::qt {

StartupPreload::StartupPreload()
{
    // The toolkit takes the first thread that uses it for its main thread, so
    // this one makes itself known before the bus thread touches the toolkit.
    QThread::currentThread();
    // The font library loads its configuration once, safely from any thread;
    // the toolkit's font database later finds it loaded.
    fonts_ = std::thread([] { FcInit(); });
    // The toolkit keeps one session bus connection per process, made once
    // under a lock: the bridge's later request finds it made, or waits only
    // for the rest of it.
    if (!connectingMayFork(std::getenv("DBUS_SESSION_BUS_ADDRESS")))
        sessionBus_ = std::thread([] { QDBusConnection::sessionBus(); });
}

bool StartupPreload::connectingMayFork(const char* address)
{
    // With no address the bus library searches, and may end by starting a
    // bus; an address may also ask for that outright.
    return address == nullptr || *address == '\0' ||
           std::string_view(address).find("autolaunch:") != std::string_view::npos;
}

StartupPreload::~StartupPreload()
{
    fonts_.join();
    if (sessionBus_.joinable()) sessionBus_.join();
}

}  // namespace surface::qt
