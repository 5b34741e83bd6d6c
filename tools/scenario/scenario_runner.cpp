/*
 * Executes a scenario one line at a time against the simulated platform. run() counts and reads
 * the lines, runLine() picks the command, and act() carries out those aimed at an open window.
 * Events caused on the way collect in log_ and leave with the next dump. A command that cannot run
 * throws LineError, which run() turns into a numbered message and status 2, so no later line is
 * executed.
 */
#include "scenario_runner.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>

#include "line_parse.h"
#include "shell/settings.h"
#include "state_dump.h"

namespace scenario {

using surface::Control;
using surface::Form;

namespace {

// The 64-bit type makes the product with a day count 64-bit too; 25 days of milliseconds already
// exceed a 32-bit int.
constexpr std::int64_t MsPerDay = 86'400'000;

// A piece of the scenario's own text, quoted in a message: cut short when
// long, so a message stays one readable line.
std::string quoted(const std::string& text)
{
    constexpr std::size_t Longest = 60;
    if (text.size() <= Longest) return "'" + text + "'";
    return "'" + text.substr(0, Longest) + "...' (" + std::to_string(text.size()) + " characters)";
}

std::string trimLeft(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : s.substr(first);
}

// Splits off the first blank-separated word; `rest` keeps what follows one blank.
std::string firstWord(const std::string& text, std::string& rest)
{
    const std::string t = trimLeft(text);
    const auto end = t.find_first_of(" \t");
    if (end == std::string::npos) {
        rest.clear();
        return t;
    }
    // Only one blank is dropped, so text to type may begin with blanks: "txtA  hi" with two blanks
    // leaves " hi".
    rest = t.substr(end + 1);
    return t.substr(0, end);
}

// What the mail system answers sign-on with, by the scenario's word for it.
const std::map<std::string, int> MailAnswers = {
    {"ok", 0},
    {"cancel", surface::MailLoginCancelled},
    {"fail", surface::MailFailure},
};

std::string stripRight(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

}  // namespace

ScenarioRunner::ScenarioRunner(PngWriter writePng)
    : shell_(std::make_unique<shell::Shell>(runtime_)), writePng_(std::move(writePng))
{
    // Added once the shell exists, so the record starts with what happens after its construction.
    runtime_.addListener(&log_);
    logServices();
}

ScenarioRunner::~ScenarioRunner()
{
    // log_ is destroyed before sim_, which owns the runtime, so the runtime must let go of the
    // listener first.
    runtime_.removeListener(&log_);
}

// Message boxes, help and mail calls go into the event record as they come.
void ScenarioRunner::logServices()
{
    // A box without a title of its own shows the application's title, as the desktop's does.
    sim_.messages.whileOpen = [this](const sim::ShownMessage& m) {
        const std::string title = m.title.empty() ? shell::settings::ApplicationTitle : m.title;
        // Any icon other than Information is recorded as "none".
        const char* icon = m.icon == surface::MessageIcon::Information ? "information" : "none";
        log_.add("message", {{"text", jsonString(m.text)}, {"title", jsonString(title)}, {"icon", jsonString(icon)}});
    };
    sim_.help.onRequest = [this](const std::string& file, int command) {
        // The command goes in unquoted and so becomes a JSON number.
        log_.add("help", {{"file", jsonString(file)}, {"command", std::to_string(command)}});
    };
    sim_.mail.onCall = [this](const std::string& call, const std::string& recipient) {
        // Only "send" carries a recipient; for the other calls the field is left out instead of
        // being written empty.
        if (call == "send")
            log_.add("mail", {{"call", jsonString(call)}, {"recipient", jsonString(recipient)}});
        else
            log_.add("mail", {{"call", jsonString(call)}});
    };
}

int ScenarioRunner::run(std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A file written with CR-LF line ends reads as if written with LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only LineError is handled here; any other exception passes through to the caller. Dumps
        // written before the failing line stay in `out`.
        try {
            runLine(line, out);
        } catch (const LineError& e) {
            err << "line " << number << ": " << e.reason << "\n";
            return 2;
        }
    }
    return 0;
}

void ScenarioRunner::runLine(const std::string& rawLine, std::ostream& out)
{
    const std::string line = trimLeft(rawLine);
    // Skipped lines still count in run(), so message numbers match the scenario text.
    if (line.empty() || line[0] == '#') return;

    std::string args;
    const std::string command = firstWord(line, args);

    if (command == "clock") {
        setClock(stripRight(args));
    } else if (command == "locale") {
        const std::string name = stripRight(trimLeft(args));
        if (!parse::isLocaleName(name)) throw LineError{"malformed locale name " + quoted(name)};
        locale_.setLocale(QLocale(QString::fromStdString(name)));
    } else if (command == "mail") {
        const auto answer = MailAnswers.find(stripRight(trimLeft(args)));
        if (answer == MailAnswers.end()) throw LineError{"mail takes ok, cancel or fail"};
        // Holds for every later sign-on until another mail command changes it.
        sim_.mail.signOnError = answer->second;
    } else if (command == "start") {
        if (!stripRight(args).empty()) throw LineError{"start takes no argument"};
        if (started_) throw LineError{"the program has already started"};
        // Set before the shell runs and never cleared: a second start is refused even after the
        // program has ended, and later clock commands count as jumps.
        started_ = true;
        shell_->start();
    } else if (command == "advance") {
        advance(stripRight(trimLeft(args)));
    } else if (command == "dump") {
        if (!stripRight(args).empty()) throw LineError{"dump takes no argument"};
        // take() empties the record, so each dump lists only the events since the one before.
        out << stateDocument(runtime_, runtime_.ended(), log_.take()) << "\n";
        // Lets a reader at the other end of a pipe see each dump at once, not when the run ends.
        out.flush();
    } else if (command == "click" || command == "dblclick" || command == "type" || command == "close" ||
               command == "png") {
        act(command, args);
    } else {
        throw LineError{"unknown command " + quoted(command)};
    }
}

void ScenarioRunner::setClock(const std::string& args)
{
    const auto when = parse::dateTime(args);
    if (!when) throw LineError{"clock takes YYYY-MM-DD HH:MM:SS[.mmm] (a real date)"};
    const std::int64_t ms =
        surface::daysFromCivil(when->date.year, when->date.month, when->date.day) * MsPerDay + when->msOfDay;
    // After start a new time is a jump of the system clock: timers re-align, none fires for it.
    if (started_)
        sim_.jumpTo(ms);
    else
        sim_.clock.setMs(ms);
}

void ScenarioRunner::advance(const std::string& args)
{
    // A leading "+" selects a relative advance; anything else must be a time of day, which means
    // its next occurrence.
    if (!args.empty() && args[0] == '+') {
        const auto ms = parse::secondsFromNow(args);
        if (!ms) throw LineError{"advance takes +SECONDS (a decimal number)"};
        sim_.advanceBy(*ms);
        return;
    }
    const auto msOfDay = parse::timeOfDay(args);
    if (!msOfDay) throw LineError{"advance takes HH:MM:SS[.mmm] or +SECONDS"};
    sim_.advanceToTimeOfDay(*msOfDay);
}

Form& ScenarioRunner::openWindow(const std::string& name)
{
    if (name.empty()) throw LineError{"a window name is missing"};
    // Checked before find() so that a misspelt name and a window that is merely closed get
    // different messages.
    if (!runtime_.knows(name)) throw LineError{"unknown window " + quoted(name)};
    Form* form = runtime_.find(name);
    if (!form) throw LineError{"window " + quoted(name) + " is not open"};
    return *form;
}

void ScenarioRunner::act(const std::string& command, const std::string& args)
{
    std::string rest;
    const std::string windowName = firstWord(args, rest);
    Form& form = openWindow(windowName);

    if (command == "close") {
        if (!stripRight(rest).empty()) throw LineError{"close takes only a window name"};
        // Closes by name and returns at once, as `form` may no longer exist afterwards.
        runtime_.dispatch([&] { runtime_.close(windowName); });
        return;
    }
    if (command == "png") {
        const std::string path = stripRight(trimLeft(rest));
        if (path.empty()) throw LineError{"png takes a window name and a path"};
        // Calling an empty std::function would throw std::bad_function_call, which run() does not
        // catch, so its absence is reported as a line error.
        const std::string problem = writePng_ ? writePng_(form, path) : "no picture writer";
        if (!problem.empty()) throw LineError{"could not write " + quoted(path) + ": " + problem};
        return;
    }

    std::string text;
    std::string controlName = firstWord(rest, text);
    // For "type" the remaining text is kept exactly, trailing blanks included, and may be empty,
    // which clears the box. The mouse commands accept nothing after the control.
    if (command != "type") {
        controlName = stripRight(controlName);
        if (!stripRight(text).empty()) throw LineError{command + " takes a window and a control"};
    }
    if (controlName.empty()) throw LineError{"a control name is missing"};

    // Menu entries are looked up first, so one hides a control of the same name.
    if (surface::MenuItem* item = form.findMenu(controlName)) {
        if (command != "click") throw LineError{quoted(controlName) + " is a menu entry"};
        // A sub-menu title only opens its sub-menu.
        if (item->isSubMenu() || !item->onClick) return;
        runtime_.dispatch([item] { item->onClick(); });
        return;
    }
    Control* control = form.find(controlName);
    if (!control) throw LineError{"unknown control " + quoted(controlName) + " in " + windowName};
    // The line still succeeds and changes nothing. This comes before the text box check, so typing
    // into a hidden control of another kind is no error either.
    if (!control->visible() || !control->enabled()) return;  // no user could reach it

    if (command == "type") {
        // This check is what makes the static_cast below valid.
        if (control->kind() != surface::ControlKind::TextBox)
            throw LineError{quoted(controlName) + " is not a text box"};
        auto* box = static_cast<surface::TextBox*>(control);
        runtime_.dispatch([box, &text] { box->setText(text); });
    } else if (command == "click") {
        // A control without a handler ignores the click without an error.
        if (control->onClick) runtime_.dispatch([control] { control->onClick(control->index()); });
    } else {
        // Only "dblclick" gets here, as close and png returned earlier. The click handler is not
        // run first.
        if (control->onDblClick) runtime_.dispatch([control] { control->onDblClick(control->index()); });
    }
}

}  // namespace scenario
