#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/fake_platform.h"
#include "surface/core/controls.h"
#include "surface/core/form.h"

namespace colour_tests {

// One colour face opened on a fake platform, with typed access to its
// controls by name.
struct OpenFace {
    testing_support::FakePlatform p;
    std::string name;

    OpenFace(std::string formName, surface::Runtime::Factory factory) : name(std::move(formName))
    {
        p.runtime.registerForm(name, std::move(factory));
    }

    // Opens the face with the clock at the given time; the first tick comes
    // on the next whole second at least half a second later.
    void openAt(int hour, int minute, int second, int millisecond = 0)
    {
        p.clock.set(2024, 5, 6, hour, minute, second, millisecond);
        p.runtime.dispatch([&] { p.runtime.show(name); });
    }

    surface::Form& form() const
    {
        surface::Form* f = p.runtime.find(name);
        EXPECT_NE(f, nullptr) << name << " is not open";
        return *f;
    }

    template <class T>
    T& control(const std::string& qualifiedName) const
    {
        auto* c = dynamic_cast<T*>(form().find(qualifiedName));
        EXPECT_NE(c, nullptr) << "no " << qualifiedName;
        return *c;
    }
    surface::Shape& block(int k) const { return control<surface::Shape>("shpMinBlock(" + std::to_string(k) + ")"); }
    surface::Label& digital() const { return control<surface::Label>("lblDigital"); }

    void clickMenu(const std::string& entry)
    {
        surface::MenuItem* item = form().findMenu(entry);
        ASSERT_NE(item, nullptr) << entry;
        ASSERT_TRUE(item->onClick) << entry << " does nothing";
        p.runtime.dispatch([item] { item->onClick(); });
    }
};

}  // namespace colour_tests
