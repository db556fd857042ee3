// What a scroll bar tells assistive technology of its steps: the smallest step it names is the
// one its arrow keys take, SmallChange, whatever LargeChange is.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

#include "TScrollBar.h"

namespace {

struct StepCase {
  const char* Name;
  int SmallChange;
  int LargeChange;
};

const StepCase Cases[] = {
    {"the classic default, one and one", 1, 1},
    {"a page of ten", 1, 10},
    {"a step of five, a page of fifty", 5, 50},
    {"a step larger than the page", 7, 2},
};

TEST(ScrollBarSteps, TheSmallestStepToldIsTheOneTheArrowKeysTake) {
  for (const StepCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    TScrollBar bar(nullptr, {.Bounds = {0, 0, 121, 16},
                             .Min = 0,
                             .Max = 500,
                             .Position = 100,
                             .SmallChange = c.SmallChange,
                             .LargeChange = c.LargeChange});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    QTest::keyClick(&bar, Qt::Key_Right);
    const int arrowStep = bar.Position() - 100;
    EXPECT_EQ(arrowStep, c.SmallChange);
    EXPECT_EQ(accessible->valueInterface()->minimumStepSize(), arrowStep);
  }
}

}  // namespace
