/*
 * Exercises a clock in a text box that changes colour every second and can raise a message when
 * the time equals a target typed into a second window. The fixture builds a simulated platform
 * with both windows registered; a double click on the time opens the dialog, and each tick reads
 * the dialog's box, builds a target text from it and compares that with the time shown. A match
 * shows a message and then closes the dialog. The target lives only as long as the dialog, and
 * several tests depend on that.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "faces/readout/set_time_dialog.h"
#include "faces/readout/simple_clock.h"
#include "faces/readout/target_time.h"
#include "shell/shell.h"
#include "support/driver.h"
#include "support/fake_platform.h"

namespace {

using namespace surface;
using testing_support::FakePlatform;

constexpr const char* Face = "frmSimpleClock";
constexpr const char* Dialog = "frmSetTime";

class SimpleClockTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }

    // A fresh program: closing the last window ends the old one.
    void restart()
    {
        // Assigning a new platform destroys the old one with its windows, so references to their
        // controls end here. Both forms are registered because the face opens the dialog itself.
        fp = std::make_unique<FakePlatform>();
        fp->runtime.registerForm(Face, faces::makeSimpleClock);
        fp->runtime.registerForm(Dialog, faces::makeSetTimeDialog);
    }

    // Unlike restart(), this keeps the current platform; a test that opens the face repeatedly has
    // to call restart() in between.
    void open(int h, int m, int s, int ms = 0)
    {
        fp->clock.set(2024, 5, 6, h, m, s, ms);
        drive().open(Face);
    }
    testing_support::Driver drive() const { return testing_support::Driver(*fp); }
    TextBox& timeBox() const { return drive().control<TextBox>(Face, "txtTime"); }
    void doubleClickTime() { EXPECT_TRUE(drive().dblClick(Face, "txtTime")); }
    TextBox& targetBox() const { return drive().control<TextBox>(Dialog, "txtSetTime"); }
    // The face must already be open, since the dialog is reached by double-clicking its time box.
    // The text replaces whatever the box held.
    void typeTarget(const std::string& text)
    {
        doubleClickTime();
        targetBox().userSetText(text);
    }
    std::string variable(const std::string& name) const { return std::get<std::string>(drive().variable(Face, name)); }

    std::unique_ptr<FakePlatform> fp;
};

TEST_F(SimpleClockTest, LoadShowsTheTimeInTheDesignedColours)
{
    open(14, 30, 0, 200);
    EXPECT_EQ(timeBox().text(), "14:30:00");
    EXPECT_EQ(timeBox().backColor(), colours::Window);
    EXPECT_EQ(timeBox().foreColor(), Colour(0x000000));
    // Loading fills the box but not mDisplayedTime; that variable, the target and the cycling
    // colours wait for the first tick.
    EXPECT_EQ(variable("mDisplayedTime"), "");
    EXPECT_EQ(variable("mTargetTime"), "");
}

TEST_F(SimpleClockTest, ColoursCycleRedWhiteBlueWithTheSecond)
{
    struct Row {
        int h, m, s;
        const char* text;
        Colour back;
        Colour fore;
    };
    // The colours follow the second modulo 3: 0 is white on red, 1 black on white, 2 yellow on
    // blue. Second 59 leaves 2 and the next second 0, so the cycle runs on unbroken across the
    // minute. The rows stay in forward order, passing midnight once, because one window serves
    // them all.
    const std::vector<Row> rows = {
        {14, 30, 0, "14:30:00", 0x0000FF, 0xFFFFFF},  {14, 30, 1, "14:30:01", 0xFFFFFF, 0x000000},
        {14, 30, 2, "14:30:02", 0xFF0000, 0x00FFFF},  {14, 30, 3, "14:30:03", 0x0000FF, 0xFFFFFF},
        {14, 30, 59, "14:30:59", 0xFF0000, 0x00FFFF}, {14, 31, 0, "14:31:00", 0x0000FF, 0xFFFFFF},
        {0, 0, 0, "00:00:00", 0x0000FF, 0xFFFFFF},    {7, 5, 9, "07:05:09", 0x0000FF, 0xFFFFFF},
        {23, 59, 58, "23:59:58", 0xFFFFFF, 0x000000},
    };
    open(14, 29, 59);
    for (const Row& row : rows) {
        fp->advanceToTime(row.h, row.m, row.s, 500);
        SCOPED_TRACE(row.text);
        EXPECT_EQ(timeBox().text(), row.text);
        EXPECT_EQ(timeBox().backColor(), row.back);
        EXPECT_EQ(timeBox().foreColor(), row.fore);
        EXPECT_EQ(variable("mDisplayedTime"), row.text);
    }
}

TEST_F(SimpleClockTest, TextTypedIntoTheTimeBoxIsOverwrittenAndNeverCompared)
{
    open(14, 29, 58);
    fp->advanceToTime(14, 29, 59, 500);
    // The typed text is exactly what the next tick will show, yet without a target no message may
    // appear.
    timeBox().userSetText("14:30:00");
    fp->advanceToTime(14, 30, 0, 500);
    EXPECT_EQ(timeBox().text(), "14:30:00");
    EXPECT_TRUE(fp->messages.shown.empty());
    timeBox().userSetText("nonsense");
    fp->advanceToTime(14, 30, 1, 500);
    EXPECT_EQ(timeBox().text(), "14:30:01");
}

TEST_F(SimpleClockTest, TargetsFireOnlyWhenTheirFirstSixCharactersSpellTheTime)
{
    struct Row {
        const char* typed;
        const char* target;
        bool fires;
    };
    // The first six characters are cut into pairs and joined with colons, with no parsing of
    // digits. Typing 14:30:00 therefore gives the pairs "14", ":3" and "0:", which join to
    // "14::3:0:" and cannot match, while in 1430001 the seventh character is simply ignored.
    const std::vector<Row> rows = {
        {"143000", "14:30:00", true},    {"1430001", "14:30:00", true},  {"1430", "14:30:", false},
        {"14:30:00", "14::3:0:", false}, {"2:30:00", "2::30::0", false}, {"", "::", false},
        {"1430 0", "14:30: 0", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("typed \"") + row.typed + "\"");
        restart();
        open(14, 29, 57);
        typeTarget(row.typed);
        fp->advanceToTime(14, 30, 0, 500);
        EXPECT_EQ(variable("mTargetTime"), row.target);
        // Five more seconds give a repeated message time to show up, or a target that should stay
        // quiet time to fire.
        fp->advanceToTime(14, 30, 5, 500);

        if (row.fires) {
            ASSERT_EQ(fp->messages.shown.size(), 1u);
            EXPECT_EQ(fp->messages.shown[0].text, "DISPLAYED TIME MATCHES TARGET TIME!");
            EXPECT_EQ(fp->messages.shown[0].title, "TIME MATCH");
            EXPECT_EQ(fp->messages.shown[0].icon, MessageIcon::Information);
            EXPECT_FALSE(fp->runtime.isOpen(Dialog));
        } else {
            EXPECT_TRUE(fp->messages.shown.empty());
            ASSERT_TRUE(fp->runtime.isOpen(Dialog));
            EXPECT_EQ(targetBox().text(), row.typed);
        }
    }
}

TEST_F(SimpleClockTest, TimersTickWhileTheMatchMessageIsOpenAndTheDialogClosesAfter)
{
    open(14, 29, 57);
    typeTarget("143000");
    bool dialogOpenDuringMessage = false;
    std::string timeDuringMessage;
    bool ticked = false;
    fp->messages.whileOpen = [&](const sim::ShownMessage&) {
        // The callback advances time while the message is open, so only its first call may do so;
        // later calls return at once.
        if (std::exchange(ticked, true)) return;
        fp->advanceToTime(14, 30, 2, 500);
        dialogOpenDuringMessage = fp->runtime.isOpen(Dialog);
        timeDuringMessage = timeBox().text();
    };
    // This call returns after the message has closed. By then the callback has already moved the
    // clock to 14:30:02.500, which is why the colour below is that of second 2, blue.
    fp->advanceToTime(14, 30, 0, 500);
    EXPECT_TRUE(dialogOpenDuringMessage);
    EXPECT_EQ(timeDuringMessage, "14:30:02");
    EXPECT_EQ(timeBox().backColor(), Colour(0xFF0000));
    EXPECT_FALSE(fp->runtime.isOpen(Dialog));
    ASSERT_EQ(fp->messages.shown.size(), 1u);

    // The target went with the dialog: the same time on the next day stays quiet.
    fp->advanceBy(86'400'000);
    // One day is 24 * 3600 * 1000 = 86,400,000 ms, so the clock has passed 14:30:00 a second time.
    EXPECT_EQ(fp->messages.shown.size(), 1u);
}

TEST_F(SimpleClockTest, ATargetDroppedWithCloseNeverFiresAndTheDialogReopensEmpty)
{
    open(14, 29, 57);
    typeTarget("143000");
    EXPECT_EQ(drive().control<Button>(Dialog, "cmdClose").caption(), "&Close");
    EXPECT_TRUE(drive().click(Dialog, "cmdClose"));
    EXPECT_FALSE(fp->runtime.isOpen(Dialog));

    fp->advanceToTime(14, 30, 5);
    EXPECT_TRUE(fp->messages.shown.empty());
    // With the dialog gone the target is built as if from an empty box. Two bare colons never
    // equal a time with digits.
    EXPECT_EQ(variable("mTargetTime"), "::");

    doubleClickTime();
    EXPECT_EQ(targetBox().text(), "");
}

TEST_F(SimpleClockTest, ADoubleClickOnAnOpenDialogKeepsItsText)
{
    open(9, 0, 0);
    typeTarget("0900");
    doubleClickTime();
    EXPECT_EQ(targetBox().text(), "0900");
    // Two open forms, the face and one dialog: the second double click reuses the window instead
    // of adding another.
    EXPECT_EQ(fp->runtime.openForms().size(), 2u);
}

// The shell takes part here, so this test has its own platform and registers no forms by hand.
// Closing the face must take the dialog along, or its target would still be waiting at 14:30:00.
TEST(SimpleClockShell, ClosingTheFaceClosesTheDialogAndItsTarget)
{
    FakePlatform p;
    shell::Shell shell(p.runtime);
    p.clock.set(2024, 5, 6, 14, 29, 50);
    testing_support::Driver drive(p);
    drive.open(Face);
    ASSERT_TRUE(drive.dblClick(Face, "txtTime"));
    drive.control<TextBox>(Dialog, "txtSetTime").userSetText("143000");

    p.runtime.dispatch([&] { p.runtime.close(Face); });
    EXPECT_FALSE(p.runtime.isOpen(Face));
    EXPECT_FALSE(p.runtime.isOpen(Dialog));
    EXPECT_TRUE(p.runtime.isOpen("frmClockLrg"));

    p.advanceToTime(14, 30, 5);
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST(SimpleClockTarget, BuildsFromTheFirstSixCharactersWithoutSplittingAny)
{
    struct Row {
        std::string box;
        std::string target;
    };
    // Characters are counted, not bytes, so no multi-byte character is split. In the last row the
    // 1 takes three continuation bytes with it and the fourth counts as a second character, which
    // fills the first pair and leaves the others empty.
    const std::vector<Row> rows = {
        {"", "::"},
        {"1", "1::"},
        {"14305", "14:30:5"},
        {"١٤٣٠٠٠", "١٤:٣٠:٠٠"},                       // two bytes a character
        {"时间一二三四五", "时间:一二:三四"},         // three bytes, the seventh dropped
        {"😀😀😀😀😀😀😀", "😀😀:😀😀:😀😀"},                      // four bytes
        {"\u202E1430\u202C0", "\u202E1:43:0\u202C"},  // right-to-left override marks count as characters
        {"\t\n\r\x01\x7F"
         "x",
         "\t\n:\r\x01:\x7F"
         "x"},
        {"1\x80\x80\x80\x80", "1\x80\x80\x80\x80::"},  // stray continuation bytes: at most three per character
    };
    for (const Row& row : rows) EXPECT_EQ(faces::targetTimeText(row.box), row.target) << row.box;
}

TEST_F(SimpleClockTest, AMegabyteOfPastedTextCostsTheTickUnderAMillisecond)
{
    // The seed is 15 bytes and doubles until it reaches a million, ending after 17 doublings at
    // 1,966,080 bytes.
    std::string pasted = "\x01\u202E\u05E9\u05DC\u05D5\u05DD\t\r\n";
    while (pasted.size() < 1'000'000) pasted += pasted;
    // A reader that skipped every continuation byte after a character would cross this whole
    // string on each tick; the limit of three per character stops it early.
    std::string continuationBytes(1'000'000, '\x80');

    for (const std::string& text : {pasted, continuationBytes}) {
        open(10, 0, 0);
        typeTarget(text);
        const int ticks = 50;
        const auto started = std::chrono::steady_clock::now();
        // The count doubles as the second to reach: 50 simulated seconds, one tick each, timed
        // with the real steady clock and averaged.
        fp->advanceToTime(10, 0, ticks, 500);
        const auto perTick = (std::chrono::steady_clock::now() - started) / ticks;
        EXPECT_LT(perTick, std::chrono::milliseconds(1));
        EXPECT_EQ(timeBox().text(), "10:00:50");
        // Six characters of at most four bytes make 24 bytes, so the rest of the paste cannot
        // affect the target. With two colons the result is at most 26 bytes, under the limit of
        // 30.
        EXPECT_EQ(variable("mTargetTime"), faces::targetTimeText(text.substr(0, 24)));
        EXPECT_LT(variable("mTargetTime").size(), 30u);
        restart();
    }
}

}  // namespace
