// Malformed and mutated scenario texts fed to the scenario runner: every
// line that cannot run stops the run with status 2 and a "line N: reason"
// message, and nothing crashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <regex>
#include <sstream>

#include <QByteArray>
#include <QString>

#include "scenario_runner.h"
#include "shell/settings.h"
#include "tools/fuzz/scenario_limits.h"

namespace reliability {
namespace {

// Feeds scenario texts to the scenario runner through string streams and judges the status, the
// error text or the dumped state. Fixed malformed lines, random mutants of valid scenarios and
// very long lines must end in an orderly stop, or for mutants also a clean run. The remaining
// tests run valid scenarios through dumpOf and look into the state document for line ends, text
// encoding and message titles. Each run gets a runner of its own, so nothing carries over from one
// text to the next.
struct Outcome {
    int status;
    std::string err;
};

Outcome runScenario(const std::string& text)
{
    scenario::ScenarioRunner runner(
        [](surface::Form&, const std::string&) { return std::string(); });  // writes nothing
    std::istringstream in(text);
    std::ostringstream out, err;
    const int status = runner.run(in, out, err);
    return {status, err.str()};
}

const std::string Prefix = "clock 2026-12-16 10:30:00.500\nstart\n";  // two lines that run

// Lines that cannot run, each right after a start.
const char* const MalformedLines[] = {
    "frobnicate",
    "clock 2026-13-01 10:00:00",
    "clock 2026-02-30 10:00:00",
    "clock 2026-12-16 24:00:00",
    "clock yesterday",
    "advance 25:00:00",
    "advance +-1",
    "advance +abc",
    "advance",
    "advance +1e3",
    "click frmNope mnuExit",
    "click frmClockLrg mnuNope",
    "click frmClockLrg",
    "click frmBinary mnuLargeClock",
    "close frmStopWatch",
    "close frmClockLrg now",
    "start",
    "dump everything",
    "mail maybe",
    "locale ../../etc/passwd",
    "png frmClockLrg",
    "png frmNope out.png",
    "type frmClockLrg mnuExit hello",
    "type frmClockLrg Image2 hello",
    "dblclick frmClockLrg mnuSize extra",
    "click frmClockLrg shpHour(99)",
    "click frmClockLrg shpHour(-1)",
    "click frmClockLrg shpHour(",
    "click frmClockLrg shpHour(99999999999999999999)",
    "CLICK frmClockLrg mnuExit",
    "\x01\x02\x03",
    "click frmClockLrg \xff\xfe",
};

// Used with regex_match, so the whole error output must be one message with one newline at its
// end; a second message would fail the match.
const std::regex Message(R"(line (\d+): [^\n]+\n)");

// A valid dump line follows each malformed one, so the run has something left to do and the stop
// comes from the malformed line, not from the end of the text.
TEST(ScenarioInput, EveryMalformedLineStopsWithStatusTwoAndAMessage)
{
    for (const char* line : MalformedLines) {
        SCOPED_TRACE(line);
        const Outcome o = runScenario(Prefix + line + "\ndump\n");
        EXPECT_EQ(o.status, 2);
        std::smatch m;
        // Leaves the test on a mismatch, since the groups in `m` are only filled by a match.
        ASSERT_TRUE(std::regex_match(o.err, m, Message)) << o.err;
        EXPECT_EQ(m[1], "3");
    }
}

// The seeds the mutations start from: short valid scenarios over several windows.
const char* const Seeds[] = {
    "clock 2026-12-16 10:30:00.500\nstart\nclick frmClockLrg mnuMedium\nadvance +3\ndump\n",
    "clock 2026-12-31 23:59:58\nstart\nclick frmClockLrg mnuSimple\ndblclick frmSimpleClock txtTime\n"
    "type frmSetTime txtSetTime 000000\nadvance +3\ndump\nclick frmSetTime cmdClose\n",
    "start\nclick frmClockLrg mnuContact\nmail cancel\nclick frmEMail cmdCompose\nclick frmEMail cmdClose\ndump\n",
    "locale de_DE\nstart\nclick frmClockLrg mnuBinary\nclick frmBinary mnuKestrin\nadvance +2.5\n"
    "close frmBinary\nclick frmClockLrg mnuExit\ndump\n",
    "clock 2026-03-29 01:59:59\nstart\nclick frmClockLrg mnuStopWatch\nclick frmStopWatch cmdStart\n"
    "clock 2026-03-29 03:00:05\nclick frmStopWatch cmdStop\npng frmStopWatch x.png\ndump\n",
};

// Makes one to four random edits on its own copy of the text. The generator is passed by
// reference, so each call continues the sequence and gives different edits. The loop stops once
// the text is empty, because taking a remainder by a size of zero is undefined.
std::string mutate(std::string text, std::mt19937& random)
{
    // Whole words and separators of the scenario language, so an edit can change a line's meaning
    // and not just spoil its spelling.
    const std::string vocabulary[] = {"click", "dblclick", "type", "close",    "advance",     "clock",     "start",
                                      "dump",  "png",      "mail", "locale",   "frmClockLrg", "frmBinary", "mnuExit",
                                      "(",     ")",        "+",    ":",        "-",           " ",         "\n",
                                      "\t",    "#",        "99",   "\xc3\xa9", "\x7f"};
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const std::size_t at = random() % text.size();
        switch (random() % 5) {
            case 0: text[at] = static_cast<char>(random() % 256); break;
            // Asks for 1 to 8 bytes; erase stops at the end of the text when fewer are left.
            case 1: text.erase(at, 1 + random() % 8); break;
            case 2: text.insert(at, vocabulary[random() % std::size(vocabulary)]); break;
            case 3: {  // repeat a line
                // Finds the line around `at` and inserts a copy before it. In "a\nbc\n" with `at`
                // 2, the newline before is at 1, so `from` is 2; the next newline is at 4, so 3
                // characters, "bc\n", are copied and the text becomes "a\nbc\nbc\n". A last line
                // without a newline is repeated directly against itself, "bc" becoming "bcbc".
                const std::size_t start = text.rfind('\n', at);
                const std::size_t from = start == std::string::npos ? 0 : start + 1;
                const std::size_t end = text.find('\n', at);
                text.insert(from, text.substr(from, (end == std::string::npos ? text.size() : end + 1) - from));
                break;
            }
            default: text.insert(at, 1, static_cast<char>(random() % 32)); break;
        }
    }
    return text;
}

TEST(ScenarioInput, MutatedTextsRunOrStopCleanly)
{
    // With a fixed seed mt19937 gives the same sequence in each run, so a failing mutant can be
    // reproduced.
    std::mt19937 random(2026);
    int ran = 0, stopped = 0, skipped = 0;
    for (int i = 0; i < 400; ++i) {
        // Takes the five seeds in turn, so each is the start of 80 mutants.
        const std::string text = mutate(Seeds[i % std::size(Seeds)], random);
        // Checked before the run, so a mutant that would take too long is only counted, not
        // started.
        if (fuzz::asksForALongRun(text)) {
            ++skipped;
            continue;
        }
        const Outcome o = runScenario(text);
        // Counts a last line that has no newline: "a\nb" and "a\nb\n" both have 2 lines, and an
        // empty text has none. The line a message names may not lie beyond this.
        const long lines = std::count(text.begin(), text.end(), '\n') + (text.empty() || text.back() == '\n' ? 0 : 1);
        if (o.status == 0) {
            ++ran;
            EXPECT_EQ(o.err, "") << text;
        } else {
            ++stopped;
            EXPECT_EQ(o.status, 2) << text;
            std::smatch m;
            ASSERT_TRUE(std::regex_match(o.err, m, Message)) << "[" << o.err << "] for\n" << text;
            EXPECT_LE(std::stol(m[1]), lines) << text;
        }
    }
    std::printf("scenario texts: 400 mutants, %d ran, %d stopped with status 2 and a message, %d long runs skipped\n",
                ran, stopped, skipped);
    // Both outcomes must occur, otherwise the mutations would have exercised only one side of the
    // runner.
    EXPECT_GT(stopped, 0);
    EXPECT_GT(ran, 0);
}

// Lines far longer than any real one: each stops cleanly with a short message
// naming it, read without recursion however long it is.
TEST(ScenarioInput, VeryLongLinesStopWithAShortMessage)
{
    // A number of 200,000 digits fits no integer type, so reading it has to cope with overflow as
    // well as length.
    const std::string longText(200'000, '1');
    const std::string lines[] = {
        "clock " + longText,
        "clock 2026-12-16 " + std::string(200'000, ' ') + "x",
        "locale " + std::string(200'000, 'a'),
        "advance +" + longText,
        "advance " + longText,
        "click frmClockLrg " + std::string(200'000, 'x'),
        std::string(200'000, 'z'),
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 24));
        const Outcome o = runScenario(Prefix + line + "\n");
        EXPECT_EQ(o.status, 2);
        // Searching backwards from position 0 can only match at the very start, so this tests the
        // beginning without scanning the rest.
        EXPECT_EQ(o.err.rfind("line 3: ", 0), 0u) << o.err.substr(0, 200);
        // The bound is far below the length of the line, so the message cannot repeat the line in
        // full.
        EXPECT_LT(o.err.size(), 200u);
    }
}

// The state document a scenario text gives, through the runner.
std::string dumpOf(const std::string& text)
{
    scenario::ScenarioRunner runner([](surface::Form&, const std::string&) { return std::string(); });
    std::istringstream in(text);
    std::ostringstream out, err;
    // EXPECT is used because ASSERT cannot leave a function that returns a value; after a failure
    // the caller still gets whatever was written.
    EXPECT_EQ(runner.run(in, out, err), 0) << err.str();
    return out.str();
}

// The typed 103005 stands for 10:30:05. Advancing 2 seconds from 10:30:00.500 reaches only
// 10:30:02.500, so the first dump is taken while the text still waits in its box.
const std::string SetTimerScenario =
    "clock 2026-12-16 10:30:00.500\nstart\nclick frmClockLrg mnuSimple\ndblclick frmSimpleClock txtTime\n"
    "type frmSetTime txtSetTime 103005\nadvance +2\ndump\nclose frmSimpleClock\ndump\n";

TEST(ScenarioInput, CrLfLineEndsReadAsLf)
{
    std::string crlf;
    for (const char c : SetTimerScenario) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string dump = dumpOf(crlf);
    EXPECT_EQ(dump, dumpOf(SetTimerScenario));
    // The closing quote directly after the digits shows that no carriage return was kept as part
    // of the typed text. It also rules out two dumps that agree only because both lack the box.
    EXPECT_NE(dump.find("\"Text\":\"103005\""), std::string::npos) << dump.substr(0, 400);
}

// Whether `text` is well-formed UTF-8 (Qt's decoder replaces what is not).
bool isUtf8(const std::string& text)
{
    // A stray byte such as 0xff decodes to the replacement character, which encodes back as three
    // other bytes, so the comparison fails. Well-formed text comes back byte for byte.
    const QByteArray bytes = QByteArray::fromStdString(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

TEST(ScenarioInput, BrokenUtf8TypedIntoABoxDumpsAsValidUtf8)
{
    // In order: bytes that UTF-8 never uses, a lead byte without its continuation, an encoded
    // surrogate, an overlong slash, a value above U+10FFFF, and a valid euro sign after plain
    // text.
    const char* const typed[] = {"\xff\xfe", "abc\xc3",          "\xed\xa0\x80",
                                 "\xc0\xaf", "\xf4\x90\x80\x80", "ok \xe2\x82\xac"};
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        const std::string dump = dumpOf(
            "start\nclick frmClockLrg mnuSimple\ndblclick frmSimpleClock txtTime\n"
            "type frmSetTime txtSetTime " +
            std::string(text) + "\ndump\n");
        EXPECT_TRUE(isUtf8(dump));
    }
    // Well-formed text passes unchanged.
    EXPECT_NE(dumpOf("start\nclick frmClockLrg mnuSimple\ndblclick frmSimpleClock txtTime\n"
                     "type frmSetTime txtSetTime \xe2\x82\xac\ndump\n")
                  .find("\xe2\x82\xac"),
              std::string::npos);
}

TEST(ScenarioInput, AMessageWithoutATitleOfItsOwnShowsTheApplicationTitle)
{
    const std::string dump = dumpOf("start\nclick frmClockLrg mnuKBClock\nclick frmKBClock mnuKestrin\ndump\n");
    // The title is searched for together with both its quotes, so a longer title that merely
    // contains the application's would not pass.
    EXPECT_NE(dump.find("\"title\":\"" + std::string(shell::settings::ApplicationTitle) + "\""), std::string::npos)
        << dump.substr(dump.find("\"events\""));
}

}  // namespace
}  // namespace reliability
