// Checks of when ticks come, on a bare timer and through the window. They need the process to
// run at full speed, so they are labelled "timing" and left out of the run under valgrind.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "QtSupport.h"
#include "TimerFixture.h"
#include "WindowFixture.h"

namespace {

TEST_F(Timer, SettingTheValueItHasDoesNotRestartTheCountdown) {
  timer.SetInterval(300);
  timer.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  QTest::qWait(200);
  timer.SetEnabled(true);
  timer.SetInterval(300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
  EXPECT_LT(clock.elapsed(), 450);
}

TEST_F(Timer, HonoursIntervalsBelowTheClassicTenMillisecondFloor) {
  timer.SetInterval(1);
  timer.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  RunEventLoopFor(200);
  const double perSecond = ticks * 1000.0 / static_cast<double>(clock.elapsed());
  EXPECT_GT(perSecond, 200.0) << "a 1 ms timer must tick far faster than a 10 ms floor allows";
}

TEST_F(Wiring, StopOnAStoppedTimerAndStartOnARunningOneChangeNothing) {
  Click(form.Button2);
  Click(form.Button4);
  EXPECT_FALSE(form.Timer1->Running());
  EXPECT_FALSE(form.Timer2->Running());

  // With a 400 ms interval, a second "Пуск" 250 ms after the first must not push the tick back
  // to 650 ms.
  form.ScrollBar1->SetPosition(400);
  EXPECT_EQ(form.Timer1->Interval(), 400u);
  QElapsedTimer clock;
  Click(form.Button1);
  clock.start();
  QTest::qWait(250);
  Click(form.Button1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Shape1->Brush().Color() == clYellow; }, 2000));
  EXPECT_LT(clock.elapsed(), 600);
  EXPECT_GE(clock.elapsed(), 390);
}

TEST_F(Wiring, ChangingTheIntervalOfARunningTimerRestartsItsCountdown) {
  form.ScrollBar1->SetPosition(300);
  Click(form.Button1);
  QTest::qWait(200);
  QElapsedTimer clock;
  form.ScrollBar1->SetPosition(301);  // the tick due in 100 ms now comes 301 ms from here
  clock.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Shape1->Brush().Color() == clYellow; }, 2000));
  EXPECT_GE(clock.elapsed(), 290);
}

}  // namespace
