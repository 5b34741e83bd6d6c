#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/fake_platform.h"
#include "surface/core/controls.h"
#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace coded_tests {

// One coded face opened alone on a fake platform.
template <class Face>
struct OpenFace {
    testing_support::FakePlatform p;
    std::string name;

    OpenFace(std::string formName, surface::Runtime::Factory factory) : name(std::move(formName))
    {
        p.runtime.registerForm(name, std::move(factory));
    }

    // Opens the face `secondsBefore` whole seconds before the given time of
    // 2024-03-14 (the evening before, for times just after midnight).
    void openBefore(int hour, int minute, int second, int secondsBefore = 2)
    {
        const std::int64_t at = surface::TimeReading{2024, 3, 14, hour, minute, second}.localMs();
        p.clock.setMs(at - secondsBefore * 1000);
        p.runtime.dispatch([&] { p.runtime.show(name); });
    }

    // Opens the face just before the given time and runs its ticks up to it.
    void tickAt(int hour, int minute, int second)
    {
        openBefore(hour, minute, second);
        p.advanceToTime(hour, minute, second);
    }

    Face& face() const
    {
        auto* f = dynamic_cast<Face*>(p.runtime.find(name));
        EXPECT_NE(f, nullptr) << name << " is not open";
        return *f;
    }

    void clickMenu(const std::string& entry)
    {
        surface::MenuItem* item = face().findMenu(entry);
        ASSERT_NE(item, nullptr) << entry;
        ASSERT_TRUE(item->onClick) << entry << " does nothing";
        p.runtime.dispatch([item] { item->onClick(); });
    }

    // The text of a window-level variable as the state dump reports it.
    surface::VariableValue variable(const std::string& variableName) const
    {
        for (const surface::Variable& v : face().variables())
            if (v.name == variableName) return v.value;
        ADD_FAILURE() << "no variable " << variableName;
        return {};
    }
};

}  // namespace coded_tests
