// Timers whose handlers change them or wait in them, and timers made after the last one went:
// each case is judged by the order of ticks and by how often the event loop wakes, never by how
// long anything took.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "QtSupport.h"
#include "TTimer.h"

namespace {

// A handler that sets its own timer's interval restarts its countdown there, as any real change
// does: its next tick comes one new interval after the change. Timer2, enabled with that interval
// just before the change, is the clock it is read against: each of Timer1's ticks follows one of
// Timer2's, a tick that came early or late would not.
TEST(TimerHandler, SettingItsOwnIntervalRestartsTheCountdownFromThere) {
  constexpr std::uint32_t Interval = 60;
  TTimer timer1(nullptr, {.Enabled = false, .Interval = 1});
  TTimer timer2(nullptr, {.Enabled = false, .Interval = Interval});
  std::string ticks;
  timer1.SetOnTimer([&](TObject*) {
    if (ticks.empty()) {
      timer2.SetEnabled(true);
      timer1.SetInterval(Interval);
    }
    ticks += '1';
  });
  timer2.SetOnTimer([&](TObject*) { ticks += '2'; });
  timer1.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 5; }, 2000));
  EXPECT_EQ(ticks.substr(0, 5), "12121");
}

// Counts the times the event loop goes to sleep, from now until it is destroyed.
class SleepCounter {
 public:
  SleepCounter()
      : connection_(QObject::connect(QAbstractEventDispatcher::instance(),
                                     &QAbstractEventDispatcher::aboutToBlock,
                                     [this] { ++Sleeps; })) {}
  ~SleepCounter() { QObject::disconnect(connection_); }
  SleepCounter(const SleepCounter&) = delete;
  SleepCounter& operator=(const SleepCounter&) = delete;

  int Sleeps = 0;

 private:
  QMetaObject::Connection connection_;
};

// A nested event loop in Timer1's handler, as a modal box opens one, that waits for ten ticks of
// Timer2: Timer1, enabled at 1 ms and not re-entered there, must not wake the loop either, which
// would then spin through the wait. A loop that sleeps between Timer2's ticks goes to sleep
// a few times a tick at most, for the ticks and the odd event of Qt's own.
TEST(TimerHandler, ANestedLoopInTheHandlerSleepsUntilAnotherTimerTicks) {
  constexpr int Ticks2 = 10;
  TTimer timer1(nullptr, {.Enabled = false, .Interval = 1});
  TTimer timer2(nullptr, {.Enabled = false, .Interval = 5});
  int calls1 = 0;
  int ticks2 = 0;
  int sleeps = 0;
  QEventLoop nested;
  timer1.SetOnTimer([&](TObject*) {
    if (++calls1 > 1) {
      return;
    }
    timer2.SetEnabled(true);
    const SleepCounter counter;
    nested.exec();
    sleeps = counter.Sleeps;
  });
  timer2.SetOnTimer([&](TObject*) {
    if (++ticks2 == Ticks2) {
      nested.quit();
    }
  });
  timer1.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks2 >= Ticks2; }, 5000))
      << "Timer2 ticks while Timer1's handler waits";
  EXPECT_EQ(calls1, 1) << "Timer1 not re-entered while its handler waits";
  EXPECT_LE(sleeps, 3 * Ticks2 + 10) << "the nested loop woke with nothing to do";
  EXPECT_GE(sleeps, Ticks2) << "the nested loop slept between Timer2's ticks";
}

// Holds the lowest free descriptors open, on /dev/null, for as long as it lives.
class HeldDescriptors {
 public:
  explicit HeldDescriptors(int count) {
    for (int i = 0; i < count; ++i) {
      if (const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0) {
        fds_.push_back(fd);
      }
    }
  }
  ~HeldDescriptors() {
    for (const int fd : fds_) {
      ::close(fd);
    }
  }
  HeldDescriptors(const HeldDescriptors&) = delete;
  HeldDescriptors& operator=(const HeldDescriptors&) = delete;

 private:
  std::vector<int> fds_;
};

// Whatever the system timers behind the first ones were, they went with them: the descriptors
// they freed are given to plain files before the next timer is made, and that timer still starts
// and ticks. Once with one timer gone, once with two, the one started first going first.
TEST(TimerHandler, ATimerMadeAfterTheLastOneWentStartsAndTicks) {
  for (const int before : {1, 2}) {
    SCOPED_TRACE(testing::Message() << before << " timer(s) before");
    {
      std::vector<std::unique_ptr<TTimer>> gone;
      for (int i = 0; i < before; ++i) {
        gone.push_back(std::make_unique<TTimer>(nullptr, TTimer::TSettings{.Interval = 5}));
        gone.back()->SetOnTimer([](TObject*) {});
        ASSERT_TRUE(gone.back()->Running());
      }
      RunEventLoopFor(20);
    }
    const HeldDescriptors files(16);
    TTimer timer(nullptr, {.Enabled = false, .Interval = 5});
    int ticks = 0;
    timer.SetOnTimer([&](TObject*) { ++ticks; });
    EXPECT_NO_THROW(timer.SetEnabled(true));
    EXPECT_TRUE(timer.Running());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000)) << ticks << " ticks";
  }
}

}  // namespace
