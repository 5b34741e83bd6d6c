#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/driver.h"
#include "surface/core/controls.h"
#include "surface/core/form.h"

namespace colour_tests {

// One colour face opened on a fake platform.
struct OpenFace : testing_support::OnFakePlatform, testing_support::WindowDriver {
    OpenFace(const std::string& formName, surface::Runtime::Factory factory) : WindowDriver(p, formName)
    {
        p.runtime.registerForm(formName, std::move(factory));
    }

    // Opens the face with the clock at the given time; the first tick comes
    // on the next whole second at least half a second later.
    void openAt(int hour, int minute, int second, int millisecond = 0)
    {
        Driver::openAt(windowName(), hour, minute, second, millisecond, {2024, 5, 6});
    }

    surface::Shape& block(int k) const { return shape("shpMinBlock", k); }
    surface::Label& digital() const { return find<surface::Label>("lblDigital"); }
};

}  // namespace colour_tests
