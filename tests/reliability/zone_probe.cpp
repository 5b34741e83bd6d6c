// zone-probe: reads the program's system clock while the machine's own zone
// file changes under it, with TZ unset, as when the user picks another zone in
// the desktop's settings. Meant to run in a private mount namespace where
// ZONE_FILE is mounted over /etc/localtime.
//   zone-probe ZONE_FILE ZONE...
// For each zone it writes /usr/share/zoneinfo/ZONE over ZONE_FILE and prints
// "ZONE MINUTES": the clock's local reading minus universal time.
#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "surface/qt/services/system_clock.h"

namespace {

// The zone file's contents, read before any write: the mount over
// /etc/localtime also covers the zone file it links to.
std::string zoneData(const std::string& zone)
{
    std::ifstream in("/usr/share/zoneinfo/" + zone, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool replaceContents(const char* file, const std::string& data, std::time_t stamp)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);  // in place: the mount stays
    out << data;
    out.close();
    // A new modification time tells the C library the zone has changed, even
    // when the two writes fall within one second.
    const timespec times[2] = {{stamp, 0}, {stamp, 0}};
    return out && utimensat(AT_FDCWD, file, times, 0) == 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || std::getenv("TZ")) {
        std::fprintf(stderr, "usage: zone-probe ZONE_FILE ZONE... (with TZ unset)\n");
        return 2;
    }
    std::vector<std::string> zones(argv + 2, argv + argc);
    std::vector<std::string> data;
    for (const std::string& zone : zones) {
        data.push_back(zoneData(zone));
        if (data.back().empty()) {
            std::fprintf(stderr, "no zone file for %s\n", zone.c_str());
            return 1;
        }
    }
    surface::qt::SystemClock clock;
    clock.now();  // the zone in force at start has been read
    std::time_t stamp = std::time(nullptr) - 1000;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (!replaceContents(argv[1], data[i], ++stamp)) {
            std::fprintf(stderr, "cannot write over %s\n", argv[1]);
            return 1;
        }
        timespec utc{};
        clock_gettime(CLOCK_REALTIME, &utc);
        const std::int64_t utcMs = std::int64_t{utc.tv_sec} * 1000 + utc.tv_nsec / 1'000'000;
        const double minutes = static_cast<double>(clock.now().localMs() - utcMs) / 60'000.0;
        std::printf("%s %ld\n", zones[i].c_str(), std::lround(minutes));
    }
    return 0;
}
