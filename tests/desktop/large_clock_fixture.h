#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "faces/dial/clock_large.h"
#include "shell/window_names.h"
#include "support/driver.h"
#include "surface/qt/view/form_window.h"
#include "surface/qt/view/qt_view.h"

namespace desktop_tests {

// The Large clock open on a simulated clock with the Qt view attached; its
// window is made but never shown on screen.
class LargeClockFixture : public ::testing::Test,
                          protected testing_support::OnFakePlatform,
                          protected testing_support::Driver {
protected:
    LargeClockFixture() : Driver(p)
    {
        view.setShowWindows(false);
        p.runtime.registerForm(shell::names::ClockLarge, faces::makeClockLarge);
    }
    ~LargeClockFixture() override
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    surface::Form& openAt(int hour, int minute, int second)
    {
        return Driver::openAt(shell::names::ClockLarge, hour, minute, second);
    }

    surface::qt::FormWindow& windowOf(const surface::Form& form) { return *view.windowOf(form); }

    surface::qt::QtView view{p.runtime};
};

}  // namespace desktop_tests
