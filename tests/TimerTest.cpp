// The timer on its own: when it runs, what a change restarts, and how it fails.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>

#include "Fixtures.h"
#include "TimerFixture.h"
#include "core/DescriptorReserve.h"
#include "core/EOutOfResources.h"
#include "timers/TTimerClock.h"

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

// A restart re-arms the countdown and drops an expiration not yet delivered; a setter given the
// value the timer has must leave that expiration in place.
TEST(TimerSetters, OnlyARealChangeRestartsTheCountdown) {
  struct Case {
    const char* Name;
    void (*Set)(TTimer&);
    int Ticks;
  };
  const Case cases[] = {
      {"Enabled set to true again", [](TTimer& t) { t.SetEnabled(true); }, 1},
      {"Interval set to 60 again", [](TTimer& t) { t.SetInterval(60); }, 1},
      {"Interval changed to 5000", [](TTimer& t) { t.SetInterval(5000); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TTimer timer(nullptr, {.Enabled = true, .Interval = 60});
    int ticks = 0;
    timer.SetOnTimer([&](TObject*) { ++ticks; });
    QTest::qSleep(100);  // the first tick is due, not yet delivered
    c.Set(timer);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, c.Ticks);
  }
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

// When the clock arms its next expiration, from when the last tick was due and when its handler
// returned: the first point of the grid at least half an interval away.
TEST(NextTickDue, KeepsTheGridUnlessThatComesWithinHalfAnInterval) {
  constexpr std::int64_t ms = 1'000'000;
  struct Case {
    const char* Name;
    std::int64_t LastDue;
    std::int64_t Now;
    std::int64_t Interval;
    std::int64_t Due;
  };
  const Case cases[] = {
      {"handled at once", 10 * ms, 10 * ms + 50'000, ms, 11 * ms},
      {"returned exactly half an interval before the grid", 10 * ms, 10 * ms + ms / 2, ms, 11 * ms},
      {"returned a nanosecond later", 10 * ms, 10 * ms + ms / 2 + 1, ms, 12 * ms},
      {"returned on the next grid point", 10 * ms, 11 * ms, ms, 12 * ms},
      {"three periods missed, the next point far enough", 10 * ms, 13 * ms + 300'000, ms, 14 * ms},
      {"three periods missed, the next point too close", 10 * ms, 13 * ms + 800'000, ms, 15 * ms},
      {"an odd interval rounds half up", 0, 4, 7, 14},
      {"the longest interval", 0, 1, 4'294'967'295 * ms, 4'294'967'295 * ms},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(NextTickDue(c.LastDue, c.Now, c.Interval), c.Due);
  }
}

TEST(NextTickDue, StaysOnTheGridNeverWithinHalfAnIntervalNorAWholeOneBeyondThat) {
  for (const std::int64_t interval : {std::int64_t{1'000'000}, std::int64_t{7'000'001}}) {
    for (std::int64_t now = 0; now < 5 * interval; now += 997) {
      const std::int64_t due = NextTickDue(0, now, interval);
      ASSERT_EQ(due % interval, 0) << "returned at " << now;
      ASSERT_GE(2 * (due - now), interval) << "returned at " << now;
      ASSERT_LT(2 * (due - now), 3 * interval + 1) << "returned at " << now;
    }
  }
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
