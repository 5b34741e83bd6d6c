// The X server's stamps put back on the wall clock: the end of the
// millisecond stamped (never later than the reading), across the 32-bit
// count's wrap, and the time of reading for a stamp that cannot be the
// server's monotonic time.
#include <gtest/gtest.h>

#include <cstdint>

#include "server_time.h"

namespace {

constexpr double Wall = 1'797'549'048'000.0;  // the wall clock when read
constexpr double Wrap = 4'294'967'296.0;      // 2^32 ms

struct StampRow {
    const char* name;
    double monotonicNow;  // the monotonic clock when read, ms
    std::uint32_t stamp;
    double expected;  // wall-clock ms
};

const StampRow Rows[] = {
    {"stamped 3 ms before reading", 5'000'103.75, 5'000'100, Wall - 2.75},
    {"stamped in the millisecond before reading, read early in the next", 5'000'100.2, 5'000'099, Wall - 0.2},
    {"stamped in the millisecond of reading", 5'000'100.9, 5'000'100, Wall},
    {"stamped before the count wrapped, read after", Wrap + 2.5, 4'294'967'294u, Wall - 3.5},
    {"a stamp from the future", 5'000'100.5, 5'000'200, Wall},
    {"a stamp older than any report waits", 5'000'100.5, 100, Wall},
};

class StampToWall : public ::testing::TestWithParam<StampRow> {};

TEST_P(StampToWall, IsTheEndOfTheStampedMillisecond)
{
    const StampRow& row = GetParam();
    EXPECT_DOUBLE_EQ(stampToWallMs(row.stamp, Wall, row.monotonicNow), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Stamps, StampToWall, ::testing::ValuesIn(Rows));

}  // namespace
