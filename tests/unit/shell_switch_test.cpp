#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "faces/switch_rows.h"
#include "shell/face_table.h"
#include "shell/shell.h"
#include "shell/switch_table.h"
#include "shell/window_names.h"
#include "support/driver.h"
#include "support/fake_platform.h"

namespace {

using namespace shell::names;

// Records which windows loaded and unloaded, in order.
struct WindowEvents : surface::RuntimeListener {
    std::vector<std::string> events;
    void formLoaded(surface::Form& f) override { events.push_back("load " + f.name()); }
    void formUnloaded(const std::string& name) override { events.push_back("unload " + name); }
};

// The whole program on a fake platform, started, with its window events recorded.
class Program : public testing_support::OnFakePlatform, public testing_support::Driver {
public:
    Program() : Driver(p)
    {
        p.clock.set(2026, 12, 16, 10, 30, 0, 500);
        p.runtime.addListener(&events);
        shellUnderTest.start();
    }
    ~Program() { p.runtime.removeListener(&events); }

    void select(const std::string& form, const std::string& entry)
    {
        EXPECT_TRUE(click(form, entry)) << form << " has no " << entry << " that does something";
    }
    void closeBox(const std::string& form)
    {
        p.runtime.dispatch([&] { p.runtime.close(form); });
    }
    bool largeOpenedAndClosedSince(std::size_t mark) const
    {
        bool loaded = false;
        for (std::size_t i = mark; i < events.events.size(); ++i) {
            if (events.events[i] == std::string("load ") + ClockLarge) loaded = true;
            if (loaded && events.events[i] == std::string("unload ") + ClockLarge) return true;
        }
        return false;
    }

    WindowEvents events;
    shell::Shell shellUnderTest{p.runtime};
};

class SwitchTest : public ::testing::Test, protected Program {};

TEST_F(SwitchTest, StartsWithOnlyTheLargeClock)
{
    EXPECT_EQ(openWindows(), std::vector<std::string>{ClockLarge});
}

struct SwitchRow {
    const char* source;
    const char* entry;               // empty: the user closes the source window
    std::vector<std::string> after;  // windows open afterwards, in load order
    bool largeInPassing;
    bool aboutStays;
};

class ResultingBehaviour : public ::testing::TestWithParam<SwitchRow> {};

TEST_P(ResultingBehaviour, EndsAsTheTableSays)
{
    const SwitchRow& row = GetParam();
    for (const bool withAbout : {false, true}) {
        SCOPED_TRACE(withAbout ? "with the About window open" : "alone");
        Program program;
        ASSERT_TRUE(program.openAlone(row.source));
        if (withAbout) program.select(row.source, "mnuAbout");
        const std::size_t mark = program.events.events.size();

        if (*row.entry)
            program.select(row.source, row.entry);
        else
            program.closeBox(row.source);

        std::vector<std::string> expected = row.after;
        if (withAbout && row.aboutStays) expected.push_back(About);
        std::vector<std::string> actual = program.openWindows();
        if (withAbout) {  // the About window opened before the target: compare as sets
            std::sort(expected.begin(), expected.end());
            std::sort(actual.begin(), actual.end());
        }
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(program.largeOpenedAndClosedSince(mark), row.largeInPassing);
    }
}

// Every face but the Large clock, with the menu entry that brings it up.
const std::pair<const char*, const char*> FaceEntries[] = {
    {"mnuMedium", ClockMedium},    {"mnuSmall", ClockSmall},     {"mnuKBClock", KeyBoard},
    {"mnuSimple", SimpleClock},    {"mnuNumSys", NumberSystems}, {"mnuParameter", Parameter},
    {"mnuBigNumbers", BigNumbers}, {"mnuStopWatch", StopWatch},  {"mnuGridClock", Grid},
    {"mnuBinary", Binary},         {"mnuColor", Color},          {"mnuSmallColor", SmallColor},
};

std::vector<SwitchRow> resultingBehaviourRows()
{
    std::vector<SwitchRow> rows;
    // From the Large clock every face comes alone; from the Medium and Small
    // clocks the Large clock comes and goes on the way.
    for (const auto& [entry, target] : FaceEntries) {
        rows.push_back({ClockLarge, entry, {target}, false, false});
        if (std::string_view(target) != ClockMedium && std::string_view(target) != NumberSystems)
            rows.push_back({ClockMedium, entry, {target}, true, false});
        if (std::string_view(target) != ClockSmall) rows.push_back({ClockSmall, entry, {target}, true, false});
    }
    rows.push_back({ClockMedium, "mnuLarge", {ClockLarge}, false, true});
    rows.push_back({ClockMedium, "mnuLargeClock", {ClockLarge}, true, false});
    rows.push_back({ClockMedium, "mnuNumSys", {ClockLarge, NumberSystems}, false, true});
    rows.push_back({ClockSmall, "mnuLargeClock", {ClockLarge}, false, true});
    rows.push_back({ClockSmall, "mnuLarge", {ClockSmall, ClockLarge}, false, true});

    for (const char* face :
         {SimpleClock, NumberSystems, Parameter, BigNumbers, KeyBoard, StopWatch, Grid, Binary, Color, SmallColor})
        rows.push_back({face, "mnuLargeClock", {ClockLarge}, false, true});
    for (const char* face : {ClockMedium, ClockSmall, SimpleClock, NumberSystems, Parameter, BigNumbers, KeyBoard,
                             StopWatch, Grid, Binary, Color, SmallColor})
        rows.push_back({face, "", {ClockLarge}, false, true});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, ResultingBehaviour, ::testing::ValuesIn(resultingBehaviourRows()),
                         [](const auto& info) {
                             std::string name = std::string(info.param.source) + "_" +
                                                (*info.param.entry ? info.param.entry : "closeBox");
                             return name;
                         });

// The faces' switch rows, the menus the faces build and the shell's close
// rules name the same entries: each Size menu entry and each menu-bar way back
// to the Large clock has one row with its caption, each row stands in its
// window's menus, and each row has one close rule and each rule one row.
TEST(SwitchRows, MatchTheFacesMenusAndTheShellsCloseRules)
{
    testing_support::FakePlatform p;
    using Key = std::pair<std::string, std::string>;  // window, entry
    std::map<Key, std::vector<std::string>> captionsInMenus;
    for (const shell::FaceTableRow& face : shell::faceTable()) {
        const std::unique_ptr<surface::Form> form = face.make(p.runtime);
        for (const auto& item : form->menus()) {
            if (item->name() == "mnuSize")
                for (const auto& entry : item->children())
                    captionsInMenus[{form->name(), entry->name()}].push_back(entry->caption());
            if (item->name() == faces::entries::LargeClock)
                captionsInMenus[{form->name(), item->name()}].push_back(item->caption());
        }
    }

    std::map<Key, int> rows;
    for (const faces::SwitchRow& row : faces::switchRows()) {
        const Key key{row.source, row.entry};
        ++rows[key];
        EXPECT_EQ(captionsInMenus[key], std::vector<std::string>{row.caption}) << row.source << " " << row.entry;
        int rules = 0;
        for (const shell::CloseRule& rule : shell::closeRules())
            if (Key{rule.source, rule.entry} == key) ++rules;
        EXPECT_EQ(rules, 1) << row.source << " " << row.entry;
    }
    for (const auto& [key, captions] : captionsInMenus) EXPECT_EQ(rows[key], 1) << key.first << " " << key.second;
    for (const shell::CloseRule& rule : shell::closeRules())
        EXPECT_EQ(rows.count({rule.source, rule.entry}), 1u) << rule.source << " " << rule.entry;
    // The three clocks with a Size menu switch to every other clock face from it.
    for (const char* source : {ClockLarge, ClockMedium, ClockSmall})
        EXPECT_GE(std::count_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first.first == source; }), 12)
            << source;
}

TEST_F(SwitchTest, ExitAndCloseOfTheLargeClockEndTheProgram)
{
    for (const bool byMenu : {true, false}) {
        testing_support::FakePlatform fresh;
        shell::Shell s(fresh.runtime);
        s.start();
        testing_support::Driver(fresh).open(About);
        if (byMenu)
            fresh.runtime.dispatch([&] { fresh.runtime.find(ClockLarge)->findMenu("mnuExit")->onClick(); });
        else
            fresh.runtime.dispatch([&] { fresh.runtime.close(ClockLarge); });
        EXPECT_TRUE(fresh.runtime.openForms().empty());
        EXPECT_TRUE(fresh.runtime.ended());
    }
}

TEST_F(SwitchTest, ExitLeavesTheWindowsOutsideItsListOpen)
{
    // The e-mail window, like the Binary and colour clocks, is not on the exit list.
    testing_support::Driver(p).open(EMail);
    select(ClockLarge, "mnuExit");
    EXPECT_EQ(openWindows(), std::vector<std::string>{EMail});
    EXPECT_FALSE(p.runtime.ended());
    closeBox(EMail);
    EXPECT_TRUE(p.runtime.ended());
}

TEST_F(SwitchTest, ClosingTheSmallClockDestroysItOnce)
{
    ASSERT_TRUE(openAlone(ClockSmall));
    const std::size_t mark = events.events.size();
    closeBox(ClockSmall);
    const std::vector<std::string> tail(events.events.begin() + static_cast<long>(mark), events.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"load frmClockLrg", "unload frmClockSml"}));
}

TEST_F(SwitchTest, SwitchFromMediumListsWindowsThatAreNotOpenWithoutOpeningThem)
{
    select(ClockLarge, "mnuMedium");
    for (const std::string& e : events.events) EXPECT_EQ(e.find(Binary), std::string::npos) << e;
    EXPECT_EQ(openWindows(), std::vector<std::string>{ClockMedium});
}

TEST_F(SwitchTest, AboutIsOneWindowWhicheverFaceOpensIt)
{
    select(ClockLarge, "mnuAbout");
    select(ClockLarge, "mnuAbout");
    EXPECT_EQ(openWindows(), (std::vector<std::string>{ClockLarge, About}));
}

TEST_F(SwitchTest, SwitchToAnOpenTargetKeepsItsState)
{
    // The e-mail window's Close can leave the Large clock beside another face.
    ASSERT_TRUE(openAlone(Binary));
    testing_support::Driver(p).open(ClockLarge);
    surface::Form* large = p.runtime.find(ClockLarge);
    select(Binary, "mnuLargeClock");
    EXPECT_EQ(p.runtime.find(ClockLarge), large);
    EXPECT_EQ(openWindows(), std::vector<std::string>{ClockLarge});
}

}  // namespace
