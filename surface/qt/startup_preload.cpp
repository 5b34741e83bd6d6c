#include "startup_preload.h"

#include <fontconfig/fontconfig.h>
#include <QDBusConnection>
#include <QThread>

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
    sessionBus_ = std::thread([] { QDBusConnection::sessionBus(); });
}

StartupPreload::~StartupPreload()
{
    fonts_.join();
    sessionBus_.join();
}

}  // namespace surface::qt
