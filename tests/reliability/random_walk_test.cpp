// Random walks through the windows against the reference model, and every
// sequence of menu entries and close boxes up to four steps from the start.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <tuple>

#include "walk_program.h"

namespace reliability {
namespace {

// The clock settings a walk tries: back an hour, back and forward a second,
// forward an hour, forward a day.
constexpr std::int64_t JumpsMs[] = {-3'600'000, -1'000, 1'000, 3'600'000, 86'400'000};

struct Tally {
    long sequences = 0;
    long steps = 0;
    long violations = 0;
};

// A raw step: what kind of thing happens, which of the offers it takes, how much.
using RawStep = std::tuple<int, int, int>;

Action pick(const WalkProgram& program, const RawStep& raw)
{
    const auto [kind, choice, amount] = raw;
    if (kind < 15) return {Action::Kind::Tick, "", "", 1 + std::int64_t{amount} * 37};  // up to ~37 s
    if (kind < 22) return {Action::Kind::Jump, "", "", JumpsMs[static_cast<std::size_t>(amount) % std::size(JumpsMs)]};
    const std::vector<Action> offers = program.userActions();
    return offers[static_cast<std::size_t>(choice) % offers.size()];
}

TEST(RandomWalk, OpenWindowsFollowTheModel)
{
    Tally tally;
    const auto started = std::chrono::steady_clock::now();
    rc::detail::checkGTest([&] {
        const auto raw = *rc::gen::container<std::vector<RawStep>>(
            rc::gen::tuple(rc::gen::inRange(0, 100), rc::gen::inRange(0, 1000), rc::gen::inRange(0, 1000)));
        ++tally.sequences;
        WalkProgram program;
        std::string trail = "start";
        for (const RawStep& r : raw) {
            const Action action = pick(program, r);
            trail += "\n  " + action.describe();
            ++tally.steps;
            const std::vector<std::string> faults = program.step(action);
            if (!faults.empty()) {
                ++tally.violations;
                RC_FAIL(trail + "\n  -> " + faults.front());
            }
            if (program.ended()) break;
        }
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("random walks: %ld sequences, %ld steps, %ld violations (%.1f s)\n", tally.sequences, tally.steps,
                tally.violations, seconds);
}

// Every sequence of up to `depth` menu clicks and close boxes from the start,
// each replayed on a fresh program.
void explore(std::vector<Action>& prefix, int depth, Tally& tally, std::vector<std::string>& failures)
{
    WalkProgram program;
    ++tally.sequences;
    for (const Action& a : prefix) {
        ++tally.steps;
        const std::vector<std::string> faults = program.step(a);
        if (!faults.empty()) {
            ++tally.violations;
            std::string trail;
            for (const Action& b : prefix) trail += b.describe() + " / ";
            if (failures.size() < 5) failures.push_back(trail + "-> " + faults.front());
            return;
        }
    }
    if (static_cast<int>(prefix.size()) == depth || program.ended()) return;
    for (const Action& next : program.userActions(true)) {
        prefix.push_back(next);
        explore(prefix, depth, tally, failures);
        prefix.pop_back();
    }
}

TEST(RandomWalk, EverySequenceUpToDepthFour)
{
    Tally tally;
    std::vector<std::string> failures;
    std::vector<Action> prefix;
    const auto started = std::chrono::steady_clock::now();
    explore(prefix, 4, tally, failures);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("enumerated walks: %ld sequences up to depth 4, %ld steps, %ld violations (%.1f s)\n", tally.sequences,
                tally.steps, tally.violations, seconds);
    EXPECT_EQ(tally.violations, 0);
    for (const std::string& f : failures) ADD_FAILURE() << f;
    EXPECT_GT(tally.sequences, 1000);  // the walk really branched through the menus
}

}  // namespace
}  // namespace reliability
