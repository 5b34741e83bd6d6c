/*
 * Replays the window rules from a table that maps a window and menu entry to the windows to close
 * and the one to show. The public actions run inside event(), which decides only afterwards
 * whether the program has ended. Closing is recursive: close() runs the window's queryUnload()
 * before removing it, and that may run a switch with closes of its own. All of this shares open_,
 * closing_ and events_, and the order of events_ is part of the result.
 */
#include "window_model.h"

#include <algorithm>
#include <map>
#include <utility>

namespace reliability {

namespace {

using Names = std::vector<std::string>;

// The eleven windows most switches close first.
const Names& base()
{
    static const Names list = {"frmBigNumbers", "frmBinary",      "frmClockMed",   "frmClockSml",
                               "frmGridClock",  "frmKBClock",     "frmNumSysTime", "frmParameter",
                               "frmSetTime",    "frmSimpleClock", "frmStopWatch"};
    return list;
}

// The base list without `skip`, then `then`.
Names baseWithout(const Names& skip, const Names& then)
{
    // Base order is kept, and it becomes the order of the unload events. A name in both skip and
    // then moves to the end; one in skip alone is not closed by the list.
    Names list;
    for (const std::string& w : base())
        if (std::find(skip.begin(), skip.end(), w) == skip.end()) list.push_back(w);
    list.insert(list.end(), then.begin(), then.end());
    return list;
}

struct Switch {
    std::string target;
    Names closes;
};
using SwitchKey = std::pair<std::string, std::string>;  // window, entry

// The switches the Medium and Small faces share, entry by entry.
void addSharedDialSwitches(std::map<SwitchKey, Switch>& table, const std::string& face)
{
    const std::pair<const char*, const char*> simple[] = {
        {"mnuKBClock", "frmKBClock"},       {"mnuSimple", "frmSimpleClock"},  {"mnuParameter", "frmParameter"},
        {"mnuBigNumbers", "frmBigNumbers"}, {"mnuStopWatch", "frmStopWatch"}, {"mnuBinary", "frmBinary"}};
    // Large is on the list because closing the face brings it up. With Medium alone and
    // mnuKBClock, closing Medium loads Large and unloads Medium, the list then unloads Large, and
    // last frmKBClock loads.
    for (const auto& [entry, target] : simple) table[{face, entry}] = {target, baseWithout({target}, {"frmClockLrg"})};
    // Medium comes after Large here, and the order shows. From Medium alone, Large is not open
    // when its turn comes; closing Medium then loads it, so it stays open beside frmNumSysTime.
    // From Small alone, Large is loaded earlier and closed in its turn.
    table[{face, "mnuNumSys"}] = {"frmNumSysTime",
                                  baseWithout({"frmClockMed", "frmNumSysTime"}, {"frmClockLrg", "frmClockMed"})};
    table[{face, "mnuGridClock"}] = {"frmGridClock",
                                     baseWithout({"frmBinary", "frmGridClock"}, {"frmClockLrg", "frmBinary"})};
    table[{face, "mnuColor"}] = {"frmColor", baseWithout({"frmBinary"}, {"frmClockLrg", "frmSmallColor"})};
    table[{face, "mnuSmallColor"}] = {
        "frmSmallColor",
        baseWithout({"frmBinary", "frmGridClock"}, {"frmClockLrg", "frmBinary", "frmGridClock", "frmColor"})};
}

const std::map<SwitchKey, Switch>& switches()
{
    static const std::map<SwitchKey, Switch> table = [] {
        std::map<SwitchKey, Switch> t;
        const std::string med = "frmClockMed", sml = "frmClockSml", lrg = "frmClockLrg";

        addSharedDialSwitches(t, med);
        t[{med, "mnuLarge"}] = {lrg, baseWithout({med}, {med})};
        // From Medium alone this loads Large twice: closing Medium brings it up, the list closes
        // it, and the target shows it again.
        t[{med, "mnuLargeClock"}] = {lrg, baseWithout({sml}, {lrg, med, sml, "frmColor", "frmSmallColor"})};
        t[{med, "mnuSmall"}] = {sml, baseWithout({sml}, {lrg, med})};

        addSharedDialSwitches(t, sml);
        // The list does not name Small, so from Small alone the menu entry leaves it open beside
        // Large.
        t[{sml, "mnuLarge"}] = {lrg, baseWithout({sml}, {lrg})};
        t[{sml, "mnuLargeClock"}] = {lrg, baseWithout({}, {"frmColor", "frmSmallColor"})};
        t[{sml, "mnuMedium"}] = {med, baseWithout({med}, {lrg})};

        // From the Large clock every switch also closes the two colour faces.
        const std::pair<const char*, const char*> fromLarge[] = {
            {"mnuMedium", "frmClockMed"},     {"mnuSmall", "frmClockSml"},      {"mnuKBClock", "frmKBClock"},
            {"mnuSimple", "frmSimpleClock"},  {"mnuParameter", "frmParameter"}, {"mnuBigNumbers", "frmBigNumbers"},
            {"mnuStopWatch", "frmStopWatch"}, {"mnuBinary", "frmBinary"}};
        for (const auto& [entry, target] : fromLarge)
            t[{lrg, entry}] = {target, baseWithout({target}, {lrg, "frmColor", "frmSmallColor"})};
        t[{lrg, "mnuNumSys"}] = {"frmNumSysTime",
                                 baseWithout({med, "frmNumSysTime"}, {lrg, "frmColor", "frmSmallColor", med})};
        t[{lrg, "mnuGridClock"}] = {"frmGridClock", baseWithout({"frmBinary", "frmGridClock"},
                                                                {lrg, "frmBinary", "frmColor", "frmSmallColor"})};
        t[{lrg, "mnuColor"}] = {"frmColor", baseWithout({"frmBinary"}, {lrg, "frmSmallColor"})};
        t[{lrg, "mnuSmallColor"}] = {"frmSmallColor", baseWithout({"frmBinary", "frmGridClock"},
                                                                  {lrg, "frmBinary", "frmGridClock", "frmColor"})};

        for (const char* face : {"frmSimpleClock", "frmNumSysTime", "frmParameter", "frmBigNumbers", "frmStopWatch",
                                 "frmGridClock", "frmBinary"})
            t[{face, "mnuLargeClock"}] = {lrg, base()};
        for (const char* face : {"frmKBClock", "frmColor", "frmSmallColor"})
            t[{face, "mnuLargeClock"}] = {lrg, baseWithout({}, {"frmColor", "frmSmallColor"})};
        return t;
    }();
    return table;
}

const Names& exitList()
{
    // Binary, the two colour faces and the e-mail window are absent. Exit with the e-mail window
    // open leaves it open, and the model has not ended.
    static const Names list = {"frmAbout",     "frmClockMed",   "frmClockSml",   "frmKBClock",
                               "frmSetTime",   "frmGridClock",  "frmNumSysTime", "frmSimpleClock",
                               "frmParameter", "frmBigNumbers", "frmStopWatch"};
    return list;
}

}  // namespace

WindowModel::WindowModel()
{
    event([this] { show("frmClockLrg"); });
}

bool WindowModel::isSwitch(const std::string& window, const std::string& entry)
{
    return switches().count({window, entry}) != 0;
}

std::vector<std::string> WindowModel::takeEvents()
{
    return std::exchange(events_, {});
}

template <class F>
void WindowModel::event(F&& action)
{
    if (ended_) return;
    action();
    // Tested once the whole action is done, since a switch can pass through an empty list: from
    // Large alone to Medium, Large unloads before Medium loads.
    if (open_.empty()) ended_ = true;
}

bool WindowModel::isOpen(const std::string& window) const
{
    return std::find(open_.begin(), open_.end(), window) != open_.end();
}

void WindowModel::show(const std::string& window)
{
    if (isOpen(window)) return;
    open_.push_back(window);
    events_.push_back("load " + window);
}

void WindowModel::close(const std::string& window)
{
    if (!isOpen(window)) return;
    // A handler can come back to the window that started it: Medium's runs mnuLarge, whose list
    // ends in Medium. Without this stop the two would call each other without end.
    if (std::find(closing_.begin(), closing_.end(), window) != closing_.end()) return;
    closing_.push_back(window);
    queryUnload(window);
    // The window counts as open until its handler is done, so a show() of it meanwhile does
    // nothing, and its unload event follows all that the handler caused.
    std::erase(open_, window);
    std::erase(closing_, window);
    events_.push_back("unload " + window);
}

void WindowModel::runSwitch(const std::string& window, const std::string& entry)
{
    // at() throws for an unknown pair, so callers test isSwitch() first or name an entry the table
    // holds.
    const Switch& sw = switches().at({window, entry});
    for (const std::string& w : sw.closes) close(w);
    show(sw.target);
}

void WindowModel::queryUnload(const std::string& window)
{
    if (window == "frmClockMed" || window == "frmClockSml") {
        runSwitch(window, "mnuLarge");
    } else if (window == "frmClockLrg") {
        exitCommand();
    } else if (window == "frmKBClock") {
        // close() has already put the window in closing_, so this call returns at once, as do the
        // self-closes in the branches below.
        close("frmKBClock");
        runSwitch(window, "mnuLargeClock");
    } else if (window == "frmStopWatch") {
        close("frmStopWatch");
        show("frmClockLrg");
    } else if (window == "frmGridClock") {
        // frmStopWatch and frmBinary are not in this list, so it leaves them open.
        for (const char* w :
             {"frmClockMed", "frmClockSml", "frmSimpleClock", "frmKBClock", "frmNumSysTime", "frmSetTime",
              "frmParameter", "frmBigNumbers", "frmGridClock", "frmColor", "frmSmallColor"})
            close(w);
        show("frmClockLrg");
    } else if (window == "frmColor" || window == "frmSmallColor") {
        for (const std::string& w : base()) close(w);
        close("frmColor");
        close("frmSmallColor");
        show("frmClockLrg");
    } else if (isSwitch(window, "mnuLargeClock")) {
        runSwitch(window, "mnuLargeClock");  // the Simple Military, Number Systems, Parameter, Big Numbers, Binary
    }
    // The About window, the Set Timer dialog and the e-mail window have no handler.
}

void WindowModel::exitCommand()
{
    // A copy, because close() erases from open_ during the loop. Windows therefore go in the order
    // they were opened, not in that of exitList().
    const Names openNow = open_;
    for (const std::string& w : openNow)
        if (std::find(exitList().begin(), exitList().end(), w) != exitList().end()) close(w);
    // When the exit came from closing Large, it is already in closing_ and this does nothing; the
    // outer close() removes it after the return.
    close("frmClockLrg");
}

void WindowModel::clickMenu(const std::string& window, const std::string& entry)
{
    event([&] {
        if (!isOpen(window)) return;
        if (isSwitch(window, entry))
            runSwitch(window, entry);
        else if (entry == "mnuAbout")
            show("frmAbout");
        else if (window == "frmClockLrg" && entry == "mnuContact")
            show("frmEMail");
        else if (window == "frmClockLrg" && entry == "mnuExit")
            exitCommand();
    });
}

void WindowModel::clickControl(const std::string& window, const std::string& control)
{
    event([&] {
        if (!isOpen(window) || control != "cmdClose") return;
        if (window == "frmAbout" || window == "frmSetTime") close(window);
        if (window == "frmEMail") {
            close("frmEMail");
            // With Large still open this does nothing, and the unload is the one event noted.
            show("frmClockLrg");
        }
    });
}

void WindowModel::doubleClickControl(const std::string& window, const std::string& control)
{
    event([&] {
        if (isOpen(window) && window == "frmSimpleClock" && control == "txtTime") show("frmSetTime");
    });
}

void WindowModel::closeBox(const std::string& window)
{
    event([&] { close(window); });
}

}  // namespace reliability
