// A long run of simulated seconds across every face, with the Qt view
// attached and painting: resident memory settles after a warm-up pass.
// MARLIX_SOAK_TICKS sets the number of seconds (tools/soak.sh runs a million).
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "shell/shell.h"
#include "support/driver.h"
#include "surface/qt/view/qt_view.h"
#include "surface/qt/view/render.h"

namespace {

// AddressSanitizer keeps freed memory in quarantine for a while, so resident
// memory says nothing there; the sanitizer build runs the soak for its reports.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentMemoryIsMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ResidentMemoryIsMeaningful = false;
#else
constexpr bool ResidentMemoryIsMeaningful = true;
#endif
#else
constexpr bool ResidentMemoryIsMeaningful = true;
#endif

// Resident memory in bytes, after handing freed heap back to the system so
// that only memory in use counts.
long residentBytes()
{
    // Windows closed by the last switch are deleted first, as the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Bytes of heap handed out and not yet freed.
long heapInUse()
{
    return static_cast<long>(mallinfo2().uordblks);
}

double mib(long bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Every face in turn, by the Large clock's entries; the Large clock itself between them.
// Every face in turn.
const std::vector<std::string> Cycle = testing_support::everyFace();

class Soak : public testing_support::OnFakePlatform, public testing_support::Driver {
public:
    Soak() : Driver(p)
    {
        p.clock.set(2026, 3, 28, 23, 50, 0, 300);  // crosses midnight and the hours
        shell.start();
    }

    // From whatever face is open to the face at `index` of the cycle.
    void switchTo(std::size_t index)
    {
        std::string current;
        for (const surface::Form* form : p.runtime.openForms())
            if (form->name() != "frmAbout") current = form->name();
        if (current != "frmClockLrg") {
            ASSERT_TRUE(click(current, "mnuLargeClock")) << current;
        }
        ASSERT_TRUE(selectFromLarge(Cycle[index]));
        ASSERT_TRUE(p.runtime.isOpen(Cycle[index]));
        // The About window comes and goes with every switch.
        ASSERT_TRUE(click(Cycle[index], "mnuAbout"));
    }
    // One simulated second; the view paints what changed.
    void tick()
    {
        p.advanceBy(1000);
        QCoreApplication::processEvents();
        // As the program's event loop does: windows closed by a switch are deleted once back in the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void renderOpenWindows()
    {
        for (surface::Form* form : p.runtime.openForms()) surface::qt::renderClientArea(*form);
    }

    shell::Shell shell{p.runtime};
    surface::qt::QtView view{p.runtime};
};

TEST(Soak, ResidentMemorySettlesAcrossEveryFace)
{
    const char* env = std::getenv("MARLIX_SOAK_TICKS");
    const long ticks = env ? std::atol(env) : 30'000;
    constexpr long TicksPerFace = 1000;
    const long warmUp = TicksPerFace * static_cast<long>(Cycle.size());  // one pass through every face
    ASSERT_GT(ticks, warmUp) << "the soak needs more than one pass";

    Soak soak;
    const long atStart = residentBytes();
    const long heapAtStart = heapInUse();
    long afterWarmUp = 0, heapAfterWarmUp = 0;
    const auto started = std::chrono::steady_clock::now();
    for (long t = 0; t < ticks; ++t) {
        if (t % TicksPerFace == 0) {
            soak.switchTo(static_cast<std::size_t>(t / TicksPerFace) % Cycle.size());
            soak.renderOpenWindows();
        }
        if (t == warmUp) {
            afterWarmUp = residentBytes();
            heapAfterWarmUp = heapInUse();
        }
        soak.tick();
        ASSERT_FALSE(soak.p.runtime.ended());
    }
    // Measured with the same windows open as after the warm-up.
    soak.switchTo(0);
    soak.renderOpenWindows();
    const long atEnd = residentBytes();
    const long heapAtEnd = heapInUse();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const surface::TimeReading end = soak.p.clock.now();
    std::printf(
        "soak: %ld simulated seconds from 2026-03-28 23:50:00 to %04d-%02d-%02d %02d:%02d:%02d, Qt view "
        "attached, %.1f s\n",
        ticks, end.year, end.month, end.day, end.hour, end.minute, end.second, seconds);
    std::printf("soak: RSS at start %.2f MiB, after warm-up %.2f MiB, at end %.2f MiB: growth after warm-up %.3f MiB\n",
                mib(atStart), mib(afterWarmUp), mib(atEnd), mib(atEnd - afterWarmUp));
    std::printf("soak: heap in use at start %.2f MiB, after warm-up %.2f MiB, at end %.2f MiB: growth %.3f MiB\n",
                mib(heapAtStart), mib(heapAfterWarmUp), mib(heapAtEnd), mib(heapAtEnd - heapAfterWarmUp));
    if (ResidentMemoryIsMeaningful)
        EXPECT_LT(atEnd - afterWarmUp, 1L << 20);
    else
        std::printf("soak: growth not judged under AddressSanitizer, which holds freed memory in quarantine\n");
}

}  // namespace
