#pragma once

// A bare timer, stopped at 10 ms, that counts its ticks.

#include <gtest/gtest.h>

#include "timers/TTimer.h"

class Timer : public testing::Test {
 protected:
  Timer() {
    timer.SetOnTimer([this](TObject* sender) {
      EXPECT_EQ(sender, &timer);
      ++ticks;
    });
  }

  TTimer timer{nullptr, {.Enabled = false, .Interval = 10}};
  int ticks = 0;
};
