#pragma once

#include <string>

#include "surface/core/services.h"
#include "surface/core/time.h"
#include "tools/scenario/sim_platform.h"

namespace testing_support {

// English designators and a fixed long date, enough for the faces' logic.
class FakeLocale : public surface::LocaleService {
public:
    std::string longDate(const surface::TimeReading& t) const override
    {
        return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day);
    }
    std::string amDesignator() const override { return am; }
    std::string pmDesignator() const override { return pm; }
    std::string timeOfDay(const surface::TimeReading& t) const override;
    std::string am = "AM";
    std::string pm = "PM";
};

struct FakeLocaleHolder {
    FakeLocale locale;
};

// The simulated services and the fake regional formats around a clock of the
// test's own, for tests that count or steer the clock's readings themselves.
struct ServicesAround {
    explicit ServicesAround(surface::Clock& clock) : platform{clock, messages, help, mail, locale} {}
    sim::SimMessageBox messages;
    sim::SimHelp help;
    sim::SimMail mail;
    FakeLocale locale;
    surface::Platform platform;
};

// The simulated platform with the fake regional formats.
struct FakePlatform : FakeLocaleHolder, sim::SimPlatform {
    FakePlatform() : sim::SimPlatform(FakeLocaleHolder::locale) {}
};

}  // namespace testing_support
