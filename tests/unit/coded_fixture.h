#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/driver.h"
#include "surface/core/controls.h"
#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace coded_tests {

// One coded face opened alone on a fake platform.
struct OpenFace : testing_support::OnFakePlatform, testing_support::WindowDriver {
    OpenFace(const std::string& formName, surface::Runtime::Factory factory) : WindowDriver(p, formName)
    {
        p.runtime.registerForm(formName, std::move(factory));
    }

    // Opens the face `secondsBefore` whole seconds before the given time of
    // 2024-03-14 (the evening before, for times just after midnight).
    void openBefore(int hour, int minute, int second, int secondsBefore = 2)
    {
        const std::int64_t at = surface::TimeReading{2024, 3, 14, hour, minute, second}.localMs();
        p.clock.setMs(at - secondsBefore * 1000);
        open(windowName());
    }

    // Opens the face just before the given time and runs its ticks up to it.
    void tickAt(int hour, int minute, int second)
    {
        openBefore(hour, minute, second);
        p.advanceToTime(hour, minute, second);
    }
};

}  // namespace coded_tests
