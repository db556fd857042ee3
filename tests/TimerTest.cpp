// The timer on its own: when it runs, what a change restarts, and how it fails.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>

#include "DescriptorReserve.h"
#include "Exceptions.h"
#include "Fixtures.h"
#include "TimerFixture.h"

namespace {

TEST_F(Timer, RunsOnlyWhenEnabledWithAnIntervalAndAHandler) {
  EXPECT_FALSE(timer.Running());
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Running());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));

  timer.SetInterval(0);
  EXPECT_FALSE(timer.Running());
  timer.SetInterval(5);
  EXPECT_TRUE(timer.Running());
  timer.SetOnTimer(nullptr);
  EXPECT_FALSE(timer.Running());

  TTimer unattached(nullptr, {.Enabled = true, .Interval = 10});
  EXPECT_FALSE(unattached.Running());
  unattached.SetOnTimer([](TObject*) {});
  EXPECT_TRUE(unattached.Running());
}

TEST_F(Timer, AStoppedTimerNeverTicksLate) {
  timer.SetInterval(1);
  timer.SetEnabled(true);
  QTest::qSleep(20);  // expirations pile up unread
  timer.SetEnabled(false);
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0);
}

TEST_F(Timer, PeriodsMissedWhileTheLoopWasBusyGiveOneTickNotABurst) {
  timer.SetInterval(1);
  timer.SetEnabled(true);
  QTest::qSleep(50);  // fifty periods pass with no event handled
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, 1);
}

TEST_F(Timer, ANestedEventLoopInsideTheHandlerDoesNotReenterIt) {
  int depth = 0;
  int deepest = 0;
  timer.SetOnTimer([&](TObject*) {
    ++ticks;
    ++depth;
    deepest = std::max(deepest, depth);
    if (ticks == 1) {
      QEventLoop nested;
      QTimer::singleShot(50, &nested, &QEventLoop::quit);
      nested.exec();
    }
    --depth;
  });
  timer.SetInterval(1);
  timer.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }));
  EXPECT_EQ(deepest, 1);
}

TEST_F(Timer, CannotStartAtTheDescriptorLimitAndRaisesNotEnoughTimers) {
  {
    DescriptorLimit noMoreDescriptors;
    try {
      timer.SetEnabled(true);
      ADD_FAILURE() << "no error raised";
    } catch (const EOutOfResources& error) {
      EXPECT_STREQ(error.what(), "Not enough timers available");
    }
  }
  EXPECT_TRUE(timer.Enabled());
  EXPECT_FALSE(timer.Running());
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0);

  timer.SetInterval(5);
  EXPECT_TRUE(timer.Running());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }));
}

// Qt aborts when a thread it starts finds no descriptor, so a timer never takes the reserve.
TEST(TimerDescriptors, ATimerTakesADescriptorOnlyWhileTheReserveStaysFree) {
  for (const int left : {DescriptorReserve, DescriptorReserve + 1}) {
    SCOPED_TRACE(std::to_string(left) + " descriptors left");
    TTimer timer(nullptr, {.Enabled = false, .Interval = 10});
    timer.SetOnTimer([](TObject*) {});
    const DescriptorLimit limit(left);
    bool raised = false;
    try {
      timer.SetEnabled(true);
    } catch (const EOutOfResources&) {
      raised = true;
    }
    EXPECT_EQ(raised, left == DescriptorReserve);
    EXPECT_EQ(timer.Running(), left > DescriptorReserve);
  }
}

}  // namespace
