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

    // The day the coded faces' tests run on.
    static constexpr testing_support::Day Day{2024, 3, 14};

    // Opens the face `secondsBefore` whole seconds before the given time of
    // the day (the evening before, for times just after midnight).
    void openBefore(int hour, int minute, int second, int secondsBefore = 2)
    {
        Driver::openBefore(windowName(), hour, minute, second, Day, secondsBefore);
    }

    // Opens the face just before the given time and runs its ticks up to it.
    void tickAt(int hour, int minute, int second) { tickTo(windowName(), hour, minute, second, Day); }
};

}  // namespace coded_tests
