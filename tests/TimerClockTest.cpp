// Several timers at once: the order of ticks that fall due together, what a handler may do to
// the other timers, nested event loops, and the descriptor each timer holds.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "core/EOutOfResources.h"
#include "timers/TTimer.h"

namespace {

// A stopped timer that records its ticks by name.
struct NamedTimer {
  NamedTimer(std::vector<std::string>& log, std::string name, std::uint32_t interval)
      : timer(nullptr, {.Enabled = false, .Interval = interval}) {
    timer.SetOnTimer([&log, name](TObject*) { log.push_back(name); });
  }
  TTimer timer;
};

long OpenDescriptors() {
  const std::filesystem::directory_iterator open("/proc/self/fd");
  return std::distance(begin(open), end(open));
}

// Both due long before the loop looks: each ticks once, the one due first first, whatever the
// order they were started in.
TEST(SeveralTimers, TicksDueTogetherComeOnceEachInTheOrderTheyFellDue) {
  std::vector<std::string> log;
  NamedTimer slow(log, "due at 50 ms", 50);
  NamedTimer fast(log, "due at 10 ms", 10);
  slow.timer.SetEnabled(true);
  fast.timer.SetEnabled(true);
  QTest::qSleep(100);
  QCoreApplication::processEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"due at 10 ms", "due at 50 ms"}));
}

// The first timer's handler acts on the second, due at the same wake-up: the second must not
// tick after it was stopped, restarted or destroyed.
TEST(SeveralTimers, AHandlerCanStopRestartOrDestroyATimerDueAtTheSameWakeUp) {
  struct Case {
    const char* Name;
    void (*Act)(std::optional<NamedTimer>&);
  };
  const Case cases[] = {
      {"stopped", [](std::optional<NamedTimer>& t) { t->timer.SetEnabled(false); }},
      {"restarted", [](std::optional<NamedTimer>& t) { t->timer.SetInterval(5000); }},
      {"destroyed", [](std::optional<NamedTimer>& t) { t.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> log;
    std::optional<NamedTimer> second;
    TTimer first(nullptr, {.Enabled = false, .Interval = 20});
    first.SetOnTimer([&](TObject*) {
      log.push_back("first");
      c.Act(second);
    });
    second.emplace(log, "second", 20);
    first.SetEnabled(true);
    second->timer.SetEnabled(true);
    QTest::qSleep(60);  // both due, the first a moment earlier
    QCoreApplication::processEvents();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    first.SetEnabled(false);
  }
}

// A handler that opens a nested event loop (a modal box does) is not re-entered, and the other
// timers go on ticking inside that loop.
TEST(SeveralTimers, ANestedLoopInAHandlerLetsTheOtherTimersTick) {
  int outerTicks = 0;
  int innerTicks = 0;
  int innerTicksInNestedLoop = 0;
  QEventLoop nested;
  TTimer inner(nullptr, {.Enabled = true, .Interval = 1});
  inner.SetOnTimer([&](TObject*) {
    if (++innerTicks == 3) {
      nested.quit();
    }
  });
  TTimer outer(nullptr, {.Enabled = true, .Interval = 1});
  outer.SetOnTimer([&](TObject*) {
    if (++outerTicks == 1) {
      innerTicks = 0;
      QTimer::singleShot(5000, &nested, &QEventLoop::quit);  // should the ticks never come
      nested.exec();
      innerTicksInNestedLoop = innerTicks;
    }
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return outerTicks >= 3; }, 10000));
  EXPECT_GE(innerTicksInNestedLoop, 3);
}

// The timer that took the first descriptor goes; the others keep ticking.
TEST(SeveralTimers, OthersTickOnAfterTheFirstStartedIsDestroyed) {
  int ticks = 0;
  std::optional<TTimer> first(std::in_place, nullptr, TTimer::TSettings{.Interval = 1});
  first->SetOnTimer([](TObject*) {});
  TTimer second(nullptr, {.Enabled = true, .Interval = 1});
  second.SetOnTimer([&](TObject*) { ++ticks; });
  first.reset();
  ticks = 0;
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));
}

TEST(TimerDescriptors, EveryTimerHoldsOneFromItsFirstStartUntilItGoes) {
  const int before = OpenDescriptors();
  {
    std::optional<TTimer> timers[3];
    for (std::optional<TTimer>& timer : timers) {
      timer.emplace(nullptr, TTimer::TSettings{.Enabled = false, .Interval = 5});
      timer->SetOnTimer([](TObject*) {});
    }
    EXPECT_EQ(OpenDescriptors(), before) << "none before the first start";
    for (int started = 1; started <= 3; ++started) {
      timers[started - 1]->SetEnabled(true);
      EXPECT_EQ(OpenDescriptors(), before + started);
    }
    timers[0]->SetEnabled(false);
    EXPECT_EQ(OpenDescriptors(), before + 3) << "a stopped timer keeps its descriptor";
    timers[0].reset();
    EXPECT_EQ(OpenDescriptors(), before + 2);
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

// A second timer needs a descriptor of its own, though the first one's could wake both.
TEST(TimerDescriptors, ASecondTimerCannotStartWhereItCouldNotTakeOne) {
  TTimer first(nullptr, {.Enabled = true, .Interval = 5});
  first.SetOnTimer([](TObject*) {});
  ASSERT_TRUE(first.Running());
  TTimer second(nullptr, {.Enabled = false, .Interval = 5});
  second.SetOnTimer([](TObject*) {});
  const DescriptorLimit noMoreDescriptors;
  EXPECT_THROW(second.SetEnabled(true), EOutOfResources);
  EXPECT_FALSE(second.Running());
  EXPECT_TRUE(first.Running());
}

}  // namespace
