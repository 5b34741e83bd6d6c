// The ring of minute blocks, the hour marker and the digital line behave the
// same on both colour faces, except for the marker's sizes.
#include <set>

#include "colour_fixture.h"
#include "faces/colour/color_clock.h"
#include "faces/colour/small_color_clock.h"

namespace {

using colour_tests::OpenFace;
using surface::Colour;

// One row per face. The three sizes are the only expectations that differ between the faces; the
// rest of each test is shared.
struct FaceCase {
    const char* name;
    surface::Runtime::Factory factory;
    int designedSize;      // every block as designed
    int markerSize;        // the current hour's marker
    int formerMarkerSize;  // a block that was the marker
};

// GoogleTest finds this overload by the argument's type and prints the face name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const FaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// On the small face all three sizes are 210, so only the Color clock's rows can reveal a block
// resized in the wrong role.
const FaceCase Faces[] = {
    {"frmColor", faces::makeColorClock, 345, 500, 350},
    {"frmSmallColor", faces::makeSmallColorClock, 210, 210, 210},
};

// Each test runs once per face. GetParam() is already valid while the fixture is being built, so
// the member initialiser can use it.
class MinuteRing : public testing::TestWithParam<FaceCase> {
protected:
    OpenFace face{GetParam().name, GetParam().factory};

    // Blocks hidden, and blocks that are not white, as sets of indices.
    std::set<int> hidden() const
    {
        std::set<int> out;
        for (int k = 0; k < 60; ++k)
            if (!face.block(k).visible()) out.insert(k);
        return out;
    }
    std::set<int> coloured() const
    {
        std::set<int> out;
        for (int k = 0; k < 60; ++k)
            if (face.block(k).fillColor() != Colour(0xFFFFFF)) out.insert(k);
        return out;
    }
    // Both ends are included and the indices in `except` are left out, which is how the marker is
    // taken out of the elapsed minutes.
    static std::set<int> range(int from, int to, std::set<int> except = {})
    {
        std::set<int> out;
        for (int k = from; k <= to; ++k)
            if (!except.count(k)) out.insert(k);
        return out;
    }
    void expectSize(int k, int size) const
    {
        EXPECT_EQ(face.block(k).bounds().width, size) << "block " << k;
        EXPECT_EQ(face.block(k).bounds().height, size) << "block " << k;
    }
};

TEST_P(MinuteRing, AllBlocksWhiteAndVisibleUntilTheFirstTick)
{
    face.openAt(14, 20, 5, 200);
    EXPECT_EQ(hidden(), std::set<int>{});
    EXPECT_EQ(coloured(), std::set<int>{});
    for (int k = 0; k < 60; ++k) expectSize(k, GetParam().designedSize);
}

// The marker is the block at five times the hour on a twelve-hour dial: 14 gives 2, hence block
// 10. At minute 20 the blocks 0 to 20 are hidden, the current minute included, but block 10 stays
// visible.
TEST_P(MinuteRing, ElapsedMinutesHiddenExceptTheMarker)
{
    face.openAt(14, 20, 5);
    face.p.advanceToTime(14, 20, 6);

    EXPECT_EQ(hidden(), range(0, 20, {10}));
    EXPECT_EQ(coloured(), std::set<int>{10});
    EXPECT_EQ(face.block(10).fillColor(), Colour(0x0000FF));
    EXPECT_EQ(face.form().zIndex(face.block(10)), 0);
    expectSize(10, GetParam().markerSize);
    // Block 5 marked the hour before; it lies within the elapsed minutes.
    expectSize(5, GetParam().formerMarkerSize);
    EXPECT_FALSE(face.block(5).visible());
    // The marker grows from its designed corner.
    const surface::Rect designed = [&] {
        // A second face, opened but not ticked, still has block 10 at its designed place, so no
        // coordinates need to be written into the test.
        OpenFace fresh{GetParam().name, GetParam().factory};
        fresh.openAt(0, 0, 0);
        return fresh.block(10).bounds();
    }();
    EXPECT_EQ(face.block(10).bounds().left, designed.left);
    EXPECT_EQ(face.block(10).bounds().top, designed.top);
}

TEST_P(MinuteRing, NewHourBringsEveryBlockBackAndMovesTheMarker)
{
    face.openAt(14, 59, 57);
    face.p.advanceToTime(14, 59, 59);
    // This must hold first, or the next check would not prove that the hour change brought blocks
    // back.
    ASSERT_EQ(hidden(), range(0, 59, {10}));

    face.p.advanceToTime(15, 0, 0);
    // Minute 0 already counts as elapsed, so block 0 is hidden at once unless it is the marker.
    EXPECT_EQ(hidden(), std::set<int>{0});
    EXPECT_EQ(coloured(), std::set<int>{15});
    EXPECT_EQ(face.form().zIndex(face.block(15)), 0);
    expectSize(15, GetParam().markerSize);
    expectSize(10, GetParam().formerMarkerSize);
    // Block 5 got its former size at the first tick, as the block before 10, and the new hour does
    // not restore it. Block 20 has had no part yet and keeps its designed size.
    expectSize(5, GetParam().formerMarkerSize);
    expectSize(20, GetParam().designedSize);
}

// No tick falls on 15:00 here, so the reset has to follow from the hour having changed, not from
// seeing minute 0. After it, minutes 0 to 3 are hidden and the rest are back.
TEST_P(MinuteRing, MissedTickAtTheHourStillBringsTheBlocksBack)
{
    face.openAt(14, 59, 57);
    face.p.advanceToTime(14, 59, 59);
    // The machine sleeps over the change of hour.
    face.jumpToTime(15, 3, 30, 400);
    face.p.advanceToTime(15, 3, 32);
    EXPECT_EQ(hidden(), range(0, 3));
    EXPECT_EQ(coloured(), std::set<int>{15});
}

// Hours 0 and 12 both give block 0, which minute 0 would otherwise hide. The block before it wraps
// round to 55, for hour 11, and takes the former marker's size.
TEST_P(MinuteRing, MarkerAtMidnightAndNoonIsBlockZeroAndStaysVisible)
{
    for (const int hour : {0, 12}) {
        SCOPED_TRACE(hour);
        OpenFace f{GetParam().name, GetParam().factory};
        f.openAt(hour, 4, 58);
        f.p.advanceToTime(hour, 5, 0);
        EXPECT_TRUE(f.block(0).visible());
        EXPECT_EQ(f.block(0).fillColor(), Colour(0x0000FF));
        EXPECT_EQ(f.block(55).fillColor(), Colour(0xFFFFFF));
        EXPECT_EQ(f.block(55).bounds().width, GetParam().formerMarkerSize);
        EXPECT_EQ(f.block(0).bounds().width, GetParam().markerSize);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(f.block(k).visible()) << k;
        EXPECT_TRUE(f.block(6).visible());
    }
}

TEST_P(MinuteRing, LastHourIsReportedAfterEachTick)
{
    face.openAt(9, 4, 4);
    // Looks the variable up by name among those the form reports. A lambda that returns a value
    // cannot use the fatal assertions, so a missing name records a failure and yields -1, which
    // matches neither expected hour.
    auto lastHour = [&] {
        for (const surface::Variable& v : face.form().variables())
            if (v.name == "mLastHour") return std::get<std::int64_t>(v.value);
        ADD_FAILURE() << "mLastHour not reported";
        return std::int64_t{-1};
    };
    EXPECT_EQ(lastHour(), 0);
    face.p.advanceToTime(9, 4, 5);
    EXPECT_EQ(lastHour(), 9);
}

// The menu entry changes only visibility; the caption is written by the tick, as the time when
// shown and as an empty text when hidden. The designed caption "x" therefore lasts only until the
// first tick.
TEST_P(MinuteRing, DigitalLineShownReadsTheTimeHiddenIsEmpty)
{
    face.openAt(9, 4, 3);
    EXPECT_FALSE(face.digital().visible());
    EXPECT_EQ(face.digital().caption(), "x");
    face.p.advanceToTime(9, 4, 4);
    EXPECT_EQ(face.digital().caption(), "");

    face.clickOn("mnuShowDigital");
    EXPECT_TRUE(face.digital().visible());
    EXPECT_EQ(face.digital().caption(), "") << "keeps its caption until the next tick";
    face.p.advanceToTime(9, 4, 5);
    EXPECT_EQ(face.digital().caption(), "09:04:05");
    // The hour is written in 24-hour form with two digits, unlike the marker, which would stand on
    // the same block for 9 and 21.
    face.p.advanceToTime(21, 4, 5);
    EXPECT_EQ(face.digital().caption(), "21:04:05");

    face.clickOn("mnuShowDigital");
    EXPECT_FALSE(face.digital().visible());
    face.p.advanceBy(1000);
    EXPECT_EQ(face.digital().caption(), "");
    EXPECT_EQ(face.form().findMenu("mnuShowDigital")->caption(), "Show &Digital");
    EXPECT_FALSE(face.form().findMenu("mnuShowDigital")->checked());
}

// The form name becomes part of the test name, which must be unique and may hold only characters
// valid in an identifier.
INSTANTIATE_TEST_SUITE_P(ColourFaces, MinuteRing, testing::ValuesIn(Faces),
                         [](const testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

}  // namespace
