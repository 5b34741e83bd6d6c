// The machine's clock read through the program's system clock while the time
// zone changes under it and while summer time begins and ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "surface/qt/services/system_clock.h"

namespace {

constexpr std::int64_t Minute = 60'000;

// Sets TZ for the test and puts the old one back after it.
class ZoneTest : public ::testing::Test {
protected:
    ZoneTest()
    {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        hadZone_ = std::getenv("TZ") != nullptr;
    }
    ~ZoneTest() override
    {
        if (hadZone_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // The clock's local reading under `zone`; TZ is set and the clock is left to notice.
    std::int64_t readUnder(const std::string& zone) const
    {
        setenv("TZ", zone.c_str(), 1);
        return clock.now().localMs();
    }

    surface::qt::SystemClock clock;

private:
    std::string saved_;
    bool hadZone_ = false;
};

// Local time minus universal time, in minutes, as the zone's rules say for now.
long zoneOffsetMinutes(const std::string& zone)
{
    setenv("TZ", zone.c_str(), 1);
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff / 60;
}

TEST_F(ZoneTest, ReadingFollowsEachZoneAsSoonAsItIsSet)
{
    const char* const zones[] = {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "UTC"};
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        const long offset = zoneOffsetMinutes(zone);
        setenv("TZ", "UTC", 1);
        tzset();
        const std::int64_t utc = clock.now().localMs();
        const std::int64_t local = readUnder(zone);  // no tzset(): the clock must notice the new zone itself
        EXPECT_NEAR(static_cast<double>(local - utc), static_cast<double>(offset * Minute), 1000.0);
        // Two consecutive readings agree with the C library's local time to the second.
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        const surface::TimeReading r = clock.now();
        EXPECT_EQ(r.year, tm.tm_year + 1900);
        EXPECT_EQ(r.month, tm.tm_mon + 1);
        EXPECT_EQ(r.day, tm.tm_mday);
        EXPECT_EQ(r.hour, tm.tm_hour);
        EXPECT_EQ(r.minute, tm.tm_min);
        EXPECT_NEAR(r.second, tm.tm_sec, 1);
    }
    // Lord Howe keeps half-hour offsets: 10:30 in winter, 11:00 in summer.
    const long lordHowe = zoneOffsetMinutes("Australia/Lord_Howe");
    EXPECT_TRUE(lordHowe == 630 || lordHowe == 660) << lordHowe;
}

// A rule of the POSIX TZ form whose change of time falls `secondsAhead` from
// now: `zone` names the standard and summer offsets, and `startsNow` says
// whether the change begins summer time (else it ends it).
std::string ruleChangingSoon(const std::string& zone, long standardOffsetSeconds, long summerOffsetSeconds,
                             bool startsNow, int secondsAhead)
{
    const std::time_t change = std::time(nullptr) + secondsAhead;
    // The rule names the moment in the local time in force before it.
    const std::time_t wallBefore = change + (startsNow ? standardOffsetSeconds : summerOffsetSeconds);
    std::tm at{};
    gmtime_r(&wallBefore, &at);
    const int otherDay = (at.tm_yday + 120) % 365;
    char rule[200];
    if (startsNow)
        std::snprintf(rule, sizeof rule, "%s,%d/%02d:%02d:%02d,%d/00:00:00", zone.c_str(), at.tm_yday, at.tm_hour,
                      at.tm_min, at.tm_sec, otherDay);
    else
        std::snprintf(rule, sizeof rule, "%s,%d/00:00:00,%d/%02d:%02d:%02d", zone.c_str(), otherDay, at.tm_yday,
                      at.tm_hour, at.tm_min, at.tm_sec);
    return rule;
}

TEST_F(ZoneTest, SummerTimeBeginningAndEndingWhileRunning)
{
    struct Row {
        const char* name;
        std::string zone;
        long standard, summer;  // offsets in seconds
        bool starts;
        std::int64_t expectedJumpMs;
    };
    const Row rows[] = {
        {"Lord Howe style: half an hour forward", "<+1030>-10:30<+11>-11", 37'800, 39'600, true, 30 * Minute},
        {"Berlin style: an hour forward", "CET-1CEST", 3'600, 7'200, true, 60 * Minute},
        {"New York style: an hour back", "EST5EDT", -18'000, -14'400, false, -60 * Minute},
        {"Lord Howe style: half an hour back", "<+1030>-10:30<+11>-11", 37'800, 39'600, false, -30 * Minute},
    };
    constexpr int Ahead = 2;
    std::vector<std::string> rules;
    for (const Row& row : rows)
        rules.push_back(ruleChangingSoon(row.zone, row.standard, row.summer, row.starts, Ahead));

    std::vector<std::int64_t> before;
    for (const std::string& rule : rules) before.push_back(readUnder(rule));
    std::this_thread::sleep_for(std::chrono::seconds(Ahead + 1));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(std::string(rows[i].name) + " " + rules[i]);
        const std::int64_t after = readUnder(rules[i]);
        // About three seconds passed, plus the change of the wall clock.
        EXPECT_NEAR(static_cast<double>(after - before[i]),
                    static_cast<double>(rows[i].expectedJumpMs + (Ahead + 1) * 1000), 1500.0);
    }
}

// Runs `command` with sh and returns what it printed, or nothing and false when it failed.
bool runShell(const std::string& command, std::string& output)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    return pclose(pipe) == 0;
}

TEST_F(ZoneTest, FollowsTheMachinesZoneWhenTZIsUnset)
{
    // The machine's zone file is swapped in a private mount namespace, so the
    // real one is never touched.
    char file[] = "/tmp/marlix-localtime-XXXXXX";
    const int fd = mkstemp(file);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string quoted = std::string("'") + file + "'";
    // Runs the rest of a command line with `file` mounted over /etc/localtime.
    const std::string withZoneFile = "unshare -rm sh -c 'mount --bind \"$0\" /etc/localtime && exec \"$@\"' " + quoted;
    std::string ignored;
    if (!runShell("cp /etc/localtime " + quoted + " && " + withZoneFile + " true 2>/dev/null", ignored)) {
        std::remove(file);
        GTEST_SKIP() << "this machine gives no private mount namespace (unshare -rm) or zone files";
    }
    const std::vector<std::string> zones = {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Etc/UTC"};
    std::string command = "env -u TZ " + withZoneFile + " " ZONE_PROBE " " + quoted;
    for (const std::string& zone : zones) command += " " + zone;
    std::string output;
    const bool ran = runShell(command, output);
    std::remove(file);
    ASSERT_TRUE(ran) << output;

    std::string expected;
    for (const std::string& zone : zones) expected += zone + " " + std::to_string(zoneOffsetMinutes(zone)) + "\n";
    EXPECT_EQ(output, expected);
}

}  // namespace
