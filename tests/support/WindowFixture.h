#pragma once

// The program's real window, shown and active, for tests that drive it through real input.

#include <gtest/gtest.h>

#include <QTest>

#include "Position.h"
#include "Unit1.h"

inline Position PositionOf(const TShape& shape) {
  return PositionOf(shape.BoundsRect());
}

class Wiring : public testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  // Waits until the shape has moved this many times from where it is now.
  static bool WaitForMoves(const TShape& shape, int moves) {
    Position last = PositionOf(shape);
    int seen = 0;
    return QTest::qWaitFor([&] {
      if (PositionOf(shape) != last) {
        last = PositionOf(shape);
        ++seen;
      }
      return seen >= moves;
    });
  }

  TForm1 form;
};
