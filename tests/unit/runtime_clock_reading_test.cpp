// How often an event reads the clock: once, however many procedures of the
// event ask for the time, and not at all when it is given a reading.
#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "surface/core/runtime.h"

namespace {

using namespace surface;

class CountingClock : public sim::SimClock {
public:
    TimeReading now() const override
    {
        ++reads;
        return SimClock::now();
    }
    mutable int reads = 0;
};

// A window whose tick reads the time three times, as a face's display
// procedures do, and keeps what each read.
class ClockReadingTest : public ::testing::Test {
protected:
    ClockReadingTest()
    {
        clock.set(2026, 12, 16, 10, 0, 0, 500);
        runtime.registerForm("frmTicks", [this](Runtime& rt) {
            auto form = std::make_unique<Form>(rt, "frmTicks");
            Timer& timer = form->add<Timer>("Timer1");
            timer.designInterval(1000);
            timer.onTimer = [this, f = form.get()] {
                for (int i = 0; i < 3; ++i) seen.push_back(f->now());
                if (duringTick) duringTick();
            };
            return form;
        });
        runtime.dispatch([this] { runtime.show("frmTicks"); });
        runtime.onTick = [this](const Timer& timer) { told.push_back(timer.qualifiedName()); };
    }

    CountingClock clock;
    testing_support::ServicesAround services{clock};
    Runtime runtime{services.platform, 2};
    std::vector<TimeReading> seen;
    std::vector<std::string> told;
    std::function<void()> duringTick;
};

struct FiringRow {
    const char* name;
    bool givenReading;  // the driver's way: the reading it woke on
    int readsPerTick;
};

class ClockReadingsPerTick : public ClockReadingTest, public ::testing::WithParamInterface<FiringRow> {};

TEST_P(ClockReadingsPerTick, AreAtMostOne)
{
    const FiringRow& row = GetParam();
    for (int second = 1; second <= 3; ++second) {
        clock.set(2026, 12, 16, 10, 0, second, 2);
        const int before = clock.reads;
        if (row.givenReading)
            runtime.fireDue(TimeReading{2026, 12, 16, 10, 0, second, 2});
        else
            runtime.fireDue(clock.ms());
        EXPECT_EQ(clock.reads - before, row.readsPerTick) << "second " << second;
    }
    ASSERT_EQ(seen.size(), 9u);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].second, static_cast<int>(i / 3) + 1);
    EXPECT_EQ(told, (std::vector<std::string>{"Timer1", "Timer1", "Timer1"}));
}

INSTANTIATE_TEST_SUITE_P(Firing, ClockReadingsPerTick,
                         ::testing::Values(FiringRow{"ReadingGiven", true, 0}, FiringRow{"ReadLazily", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A modal box inside a tick lets other events run; the rest of the tick then
// reads the clock again instead of keeping the time from before the box.
TEST_F(ClockReadingTest, AnEventNestedInATickMakesItReadAgain)
{
    bool nested = false;
    duringTick = [&] {
        if (nested) return;
        nested = true;
        clock.set(2026, 12, 16, 10, 0, 7, 0);
        runtime.dispatch([] {});
        seen.push_back(runtime.find("frmTicks")->now());
    };
    clock.set(2026, 12, 16, 10, 0, 1, 2);
    runtime.fireDue(clock.now());
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2].second, 1);
    EXPECT_EQ(seen[3].second, 7);
}

TEST_F(ClockReadingTest, OutsideAnEventEachReadingIsFresh)
{
    Form& form = *runtime.find("frmTicks");
    const int before = clock.reads;
    form.now();
    clock.set(2026, 12, 16, 11, 0, 0, 0);
    EXPECT_EQ(form.now().hour, 11);
    EXPECT_EQ(clock.reads - before, 2);
}

}  // namespace
