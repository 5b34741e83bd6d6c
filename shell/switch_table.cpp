/*
 * Works out, for each menu entry that switches faces, which windows close and which one comes up.
 * The rows of faces::switchRows give source, entry and target; the close rules here give each
 * row's difference from one base list, and buildTable joins the two. Lookups scan the joined table
 * and return pointers into it. Two further tables, independent of the join, hold the steps for a
 * window being unloaded and the windows closed on exit. Each table is built at its first use and
 * then stays unchanged.
 */
#include "switch_table.h"

#include <algorithm>

#include "window_names.h"

namespace shell {

using namespace names;
namespace entries = faces::entries;

// The windows a switch closes unless its rule says otherwise, in closing-list order. ClockLarge,
// Color and SmallColor are not among them, so a rule that wants them closed must name them in its
// last list.
const std::vector<std::string>& baseCloseList()
{
    static const std::vector<std::string> list = {BigNumbers, Binary,      ClockMedium,   ClockSmall,
                                                  Grid,       KeyBoard,    NumberSystems, Parameter,
                                                  SetTime,    SimpleClock, StopWatch};
    return list;
}

// Each rule holds the source window, the entry, the names taken out of the base list and the names
// added at its end. Two empty lists leave the base list as it is, all eleven names. Large to Grid
// takes out Binary and Grid, which leaves nine, then adds ClockLarge, Binary, Color and
// SmallColor: thirteen names, with Binary moved behind ClockLarge and Grid not closed.
const std::vector<CloseRule>& closeRules()
{
    static const std::vector<CloseRule> rules = {
        // From the Medium clock.
        {ClockMedium, entries::Large, {ClockMedium}, {ClockMedium}},
        {ClockMedium, entries::LargeClock, {ClockSmall}, {ClockLarge, ClockMedium, ClockSmall, Color, SmallColor}},
        {ClockMedium, entries::Small, {ClockSmall}, {ClockLarge, ClockMedium}},
        {ClockMedium, entries::KeyBoard, {KeyBoard}, {ClockLarge}},
        {ClockMedium, entries::Simple, {SimpleClock}, {ClockLarge}},
        {ClockMedium, entries::NumberSystems, {ClockMedium, NumberSystems}, {ClockLarge, ClockMedium}},
        {ClockMedium, entries::Parameter, {Parameter}, {ClockLarge}},
        {ClockMedium, entries::BigNumbers, {BigNumbers}, {ClockLarge}},
        {ClockMedium, entries::StopWatch, {StopWatch}, {ClockLarge}},
        {ClockMedium, entries::Grid, {Binary, Grid}, {ClockLarge, Binary}},
        {ClockMedium, entries::Binary, {Binary}, {ClockLarge}},
        {ClockMedium, entries::Color, {Binary}, {ClockLarge, SmallColor}},
        {ClockMedium, entries::SmallColor, {Binary, Grid}, {ClockLarge, Binary, Grid, Color}},

        // From the Small clock.
        {ClockSmall, entries::Large, {ClockSmall}, {ClockLarge}},
        {ClockSmall, entries::LargeClock, {}, {Color, SmallColor}},
        {ClockSmall, entries::Medium, {ClockMedium}, {ClockLarge}},
        {ClockSmall, entries::KeyBoard, {KeyBoard}, {ClockLarge}},
        {ClockSmall, entries::Simple, {SimpleClock}, {ClockLarge}},
        {ClockSmall, entries::NumberSystems, {ClockMedium, NumberSystems}, {ClockLarge, ClockMedium}},
        {ClockSmall, entries::Parameter, {Parameter}, {ClockLarge}},
        {ClockSmall, entries::BigNumbers, {BigNumbers}, {ClockLarge}},
        {ClockSmall, entries::StopWatch, {StopWatch}, {ClockLarge}},
        {ClockSmall, entries::Grid, {Binary, Grid}, {ClockLarge, Binary}},
        {ClockSmall, entries::Binary, {Binary}, {ClockLarge}},
        {ClockSmall, entries::Color, {Binary}, {ClockLarge, SmallColor}},
        {ClockSmall, entries::SmallColor, {Binary, Grid}, {ClockLarge, Binary, Grid, Color}},

        // From the Large clock.
        {ClockLarge, entries::Medium, {ClockMedium}, {ClockLarge, Color, SmallColor}},
        {ClockLarge, entries::Small, {ClockSmall}, {ClockLarge, Color, SmallColor}},
        {ClockLarge, entries::KeyBoard, {KeyBoard}, {ClockLarge, Color, SmallColor}},
        {ClockLarge, entries::Simple, {SimpleClock}, {ClockLarge, Color, SmallColor}},
        {ClockLarge,
         entries::NumberSystems,
         {ClockMedium, NumberSystems},
         {ClockLarge, Color, SmallColor, ClockMedium}},
        {ClockLarge, entries::Parameter, {Parameter}, {ClockLarge, Color, SmallColor}},
        {ClockLarge, entries::BigNumbers, {BigNumbers}, {ClockLarge, Color, SmallColor}},
        {ClockLarge, entries::StopWatch, {StopWatch}, {ClockLarge, Color, SmallColor}},
        {ClockLarge, entries::Grid, {Binary, Grid}, {ClockLarge, Binary, Color, SmallColor}},
        {ClockLarge, entries::Binary, {Binary}, {ClockLarge, Color, SmallColor}},
        {ClockLarge, entries::Color, {Binary}, {ClockLarge, SmallColor}},
        {ClockLarge, entries::SmallColor, {Binary, Grid}, {ClockLarge, Binary, Grid, Color}},

        // Every other face returns to the Large clock with its one entry.
        {SimpleClock, entries::LargeClock, {}, {}},
        {NumberSystems, entries::LargeClock, {}, {}},
        {Parameter, entries::LargeClock, {}, {}},
        {BigNumbers, entries::LargeClock, {}, {}},
        {StopWatch, entries::LargeClock, {}, {}},
        {Grid, entries::LargeClock, {}, {}},
        {Binary, entries::LargeClock, {}, {}},
        {KeyBoard, entries::LargeClock, {}, {Color, SmallColor}},
        {Color, entries::LargeClock, {}, {Color, SmallColor}},
        {SmallColor, entries::LargeClock, {}, {Color, SmallColor}},
    };
    return rules;
}

namespace {

// Compares the characters, not the addresses, so equal names match even when they come from
// different constants. The first argument must not be null.
bool same(const char* a, const std::string& b)
{
    return b == a;
}

std::vector<std::string> closeList(const CloseRule& rule)
{
    std::vector<std::string> list;
    // Keeps the base order for the names that stay.
    for (const std::string& name : baseCloseList())
        if (std::none_of(rule.without.begin(), rule.without.end(), [&](const char* w) { return same(w, name); }))
            list.push_back(name);
    // Added after the filtering, so a name in both lists is not lost but moves to the end, as
    // ClockMedium does in its own Large rule. Duplicates are kept: Medium to Small lists
    // ClockMedium third and again last.
    list.insert(list.end(), rule.then.begin(), rule.then.end());
    return list;
}

// Source and entry together are the key, since the same entry name occurs in several windows. With
// two rules for one key the first would win; null means the row has no rule.
const CloseRule* findRule(const faces::SwitchRow& row)
{
    for (const CloseRule& rule : closeRules())
        if (same(rule.source, row.source) && same(rule.entry, row.entry)) return &rule;
    return nullptr;
}

// Keeps the order of switchRows. A row without a rule is left out, and a rule without a row is
// never used, so a new switch needs both.
std::vector<SwitchEntry> buildTable()
{
    std::vector<SwitchEntry> table;
    for (const faces::SwitchRow& row : faces::switchRows())
        if (const CloseRule* rule = findRule(row))
            table.push_back({row.source, row.entry, row.target, closeList(*rule)});
    return table;
}

}  // namespace

const std::vector<SwitchEntry>& switchTable()
{
    // Never changed after it is built, so the pointers handed out by the two lookups below stay
    // valid.
    static const std::vector<SwitchEntry> table = buildTable();
    return table;
}

// Null when the window has no such entry or the entry has no close rule, so callers must check.
const SwitchEntry* findSwitch(const std::string& form, const std::string& entry)
{
    for (const SwitchEntry& e : switchTable())
        if (e.form == form && e.entry == entry) return &e;
    return nullptr;
}

// Finds the switch by where it leads instead of by its entry name. If several entries of a window
// lead to the same target, the first in table order is returned.
const SwitchEntry* findSwitchTo(const std::string& form, const std::string& target)
{
    for (const SwitchEntry& e : switchTable())
        if (e.form == form && e.target == target) return &e;
    return nullptr;
}

// The text beside each step depends on its kind: Switch names an entry of the same window, Close
// and Show name a window, and Exit needs none. An entry named by Switch must have a close rule
// above, or findSwitch will not find it. Grid spells out its own closing list instead of using its
// LargeClock rule, so a change to that rule does not reach it.
const std::vector<UnloadHandler>& unloadHandlers()
{
    using K = UnloadStep::Kind;
    static const std::vector<UnloadHandler> handlers = {
        {ClockMedium, {{K::Switch, entries::Large}}},
        {ClockSmall, {{K::Switch, entries::Large}}},
        {ClockLarge, {{K::Exit, ""}}},
        {SimpleClock, {{K::Switch, entries::LargeClock}}},
        {NumberSystems, {{K::Switch, entries::LargeClock}}},
        {Parameter, {{K::Switch, entries::LargeClock}}},
        {BigNumbers, {{K::Switch, entries::LargeClock}}},
        {Binary, {{K::Switch, entries::LargeClock}}},
        {KeyBoard, {{K::Close, KeyBoard}, {K::Switch, entries::LargeClock}}},
        {StopWatch, {{K::Close, StopWatch}, {K::Show, ClockLarge}}},
        {Grid,
         {{K::Close, ClockMedium},
          {K::Close, ClockSmall},
          {K::Close, SimpleClock},
          {K::Close, KeyBoard},
          {K::Close, NumberSystems},
          {K::Close, SetTime},
          {K::Close, Parameter},
          {K::Close, BigNumbers},
          {K::Close, Grid},
          {K::Close, Color},
          {K::Close, SmallColor},
          {K::Show, ClockLarge}}},
        {Color, {{K::Switch, entries::LargeClock}}},
        {SmallColor, {{K::Switch, entries::LargeClock}}},
    };
    return handlers;
}

// Written out separately from baseCloseList, so a window added there must be considered here as
// well. About appears in this list but in no switch's close list.
const std::vector<std::string>& exitCloseList()
{
    static const std::vector<std::string> list = {About,         ClockMedium, ClockSmall, KeyBoard,   SetTime,  Grid,
                                                  NumberSystems, SimpleClock, Parameter,  BigNumbers, StopWatch};
    return list;
}

}  // namespace shell
