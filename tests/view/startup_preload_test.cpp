// Where connecting to the session bus may fork a process to start a bus, the
// rest of the start waits for that fork: forked while another thread of the
// program holds a lock, that process can hang, and the program with it.
#include <gtest/gtest.h>

#include "surface/qt/startup_preload.h"

namespace view_tests {
namespace {

struct AddressRow {
    const char* address;  // the environment's value; null when unset
    bool mayFork;
};

const AddressRow Addresses[] = {
    {nullptr, true},
    {"", true},
    {"autolaunch:", true},
    {"unix:path=/run/user/1000/bus;autolaunch:", true},
    {"unix:path=/run/user/1000/bus", false},
    {"unix:abstract=/tmp/dbus-Qx1,guid=5d0c8a1f", false},
};

TEST(StartupPreload, KnowsWhereConnectingMayStartABus)
{
    for (const AddressRow& row : Addresses) {
        SCOPED_TRACE(row.address ? row.address : "(unset)");
        EXPECT_EQ(surface::qt::StartupPreload::connectingMayFork(row.address), row.mayFork);
    }
}

}  // namespace
}  // namespace view_tests
