#include "startup_preload.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <QDBusConnection>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace surface::qt {

namespace {

// Set once the bus library has forked, or has connected (or failed to)
// without forking: from then on the program's other threads may run.
struct BusSettled {
    std::mutex lock;
    std::condition_variable changed;
    bool settled = false;

    void set()
    {
        {
            const std::lock_guard<std::mutex> hold(lock);
            settled = true;
        }
        changed.notify_all();
    }
};

BusSettled busSettled;

// Long enough for the bus library to read its settings and fork; a bus that
// is slower to answer than that is waited for by the toolkit, not here.
constexpr auto ForkWaitLimit = std::chrono::milliseconds(200);

}  // namespace

StartupPreload::StartupPreload()
{
    // The toolkit takes the first thread that uses it for its main thread, so
    // this one makes itself known before the bus thread touches the toolkit.
    QThread::currentThread();
    // The toolkit keeps one session bus connection per process, made once
    // under a lock: the bridge's later request finds it made, or waits only
    // for the rest of it.
    const bool mayFork = connectingMayFork(std::getenv("DBUS_SESSION_BUS_ADDRESS"));
    // Runs in this process after every fork; only the first one matters.
    if (mayFork)
        pthread_atfork(
            nullptr, [] { busSettled.set(); }, nullptr);
    sessionBus_ = std::thread([] {
        QDBusConnection::sessionBus();
        busSettled.set();
    });
    if (mayFork) {
        std::unique_lock<std::mutex> hold(busSettled.lock);
        busSettled.changed.wait_for(hold, ForkWaitLimit, [] { return busSettled.settled; });
    }
    // The font library loads its configuration once, safely from any thread;
    // the toolkit's font database later finds it loaded.
    fonts_ = std::thread([] { FcInit(); });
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
    sessionBus_.join();
}

}  // namespace surface::qt
