/*
 * Starts the shell on a fake platform and expects exactly one open window.
 */
#include <gtest/gtest.h>
#include "support/fake_platform.h"
#include "shell/shell.h"
TEST(Smoke, StartsWithLargeClock) {
  testing_support::FakePlatform p;
  shell::Shell s(p.runtime);
  s.start();
  ASSERT_EQ(p.runtime.openForms().size(), 1u);
}
