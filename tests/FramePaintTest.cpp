// The field painted once a display frame, offscreen and (run in the X session) on a real X
// server: many ticks between two frames give one paint, of exactly where the circles were shown
// by the last paint and where they are now, and what reaches the screen after the frame is the
// state the rules left.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <chrono>
#include <vector>

#include "Printers.h"
#include "QtSupport.h"
#include "Unit1.h"
#include "timers/TTimerClock.h"

namespace {

QRect BoxOf(const TShape& shape) {
  return {shape.Left(), shape.Top(), shape.Width(), shape.Height()};
}

// Each paint of Panel1: the region it is asked to repaint and where the circles are as it paints.
class PaintRecorder : public QObject {
 public:
  struct Paint {
    QRegion Region;
    QRegion Circles;
    std::chrono::steady_clock::time_point At;
  };

  explicit PaintRecorder(const TForm1& form) : form_(form) {}

  QRegion CirclesNow() const { return QRegion(BoxOf(*form_.Shape1)) + BoxOf(*form_.Shape2); }

  std::vector<Paint> Paints;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      Paints.push_back({static_cast<QPaintEvent*>(event)->region(), CirclesNow(),
                        std::chrono::steady_clock::now()});
    }
    return false;
  }

 private:
  const TForm1& form_;
};

class FramePainting : public testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    RunEventLoopFor(100);  // the first frames are out
    form.Panel1->installEventFilter(&recorder);
    Steps = {5, 3, 2, 7};  // unequal, so that both circles travel the field
  }

  double FrameMs() const {
    return std::chrono::duration<double, std::milli>(form.Panel1->FramePeriod()).count();
  }

  // Both circles' ticks, each followed by one pass of the event loop as the real timers give,
  // for about a quarter of a second.
  void TickForAQuarterSecond() {
    for (int tick = 0; tick < 250; ++tick) {
      form.Timer1Timer(form.Timer1);
      form.Timer2Timer(form.Timer2);
      RunEventLoopFor(1);
    }
  }

  // The field as the display shows it, read back from the screen.
  QImage FieldOnScreen() const {
    const QPoint at = form.Panel1->mapTo(form.Panel1->window(), QPoint(0, 0));
    const QSize size = form.Panel1->size();
    return form.Panel1->screen()
        ->grabWindow(form.Panel1->window()->winId(), at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  TForm1 form;
  PaintRecorder recorder{form};
};

TEST_F(FramePainting, TicksWithinAFrameGiveOnePaintOfWhereTheCirclesWereShownAndAreNow) {
  const QRegion circlesBefore = recorder.CirclesNow();
  QElapsedTimer clock;
  clock.start();
  TickForAQuarterSecond();
  RunEventLoopFor(static_cast<int>(3 * FrameMs()));  // the last frame is out
  const double frames = static_cast<double>(clock.elapsed()) / FrameMs();

  ASSERT_GE(recorder.Paints.size(), 2u) << "the field is painted while the circles move";
  EXPECT_LE(static_cast<double>(recorder.Paints.size()), frames + 1)
      << "at most one paint a frame, over " << frames << " frames";
  const QRect field = form.Panel1->rect();
  QRegion shown = circlesBefore;
  for (std::size_t i = 0; i < recorder.Paints.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "paint " << i);
    const PaintRecorder::Paint& paint = recorder.Paints[i];
    EXPECT_EQ(paint.Region, (shown + paint.Circles) & field)
        << "what the last paint showed and what is there now, and nothing else";
    shown = paint.Circles;
  }
  EXPECT_EQ(shown, recorder.CirclesNow()) << "the last paint shows where the circles stopped";
}

TEST_F(FramePainting, FramesFollowTheRefreshRateOfTheScreenTheFieldIsShownOn) {
  const qreal hertz = form.Panel1->screen()->refreshRate();
  ASSERT_GE(hertz, 1) << "the screen tells its rate";
  EXPECT_NEAR(FrameMs(), 1000 / hertz, 1e-6);
}

TEST_F(FramePainting, NothingIsPaintedWhileNothingChanges) {
  RunEventLoopFor(static_cast<int>(5 * FrameMs()));
  EXPECT_TRUE(recorder.Paints.empty());
}

TEST_F(FramePainting, TheScreenAfterTheFrameShowsTheStateTheRulesLeft) {
  TickForAQuarterSecond();
  RunEventLoopFor(static_cast<int>(3 * FrameMs()));
  const QImage state = form.Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage screen = FieldOnScreen();
  ASSERT_EQ(screen.size(), state.size());
  EXPECT_TRUE(screen == state) << "the screen shows trails or stale circles";
  for (const TShape* shape : {form.Shape1, form.Shape2}) {
    const QPoint centre = BoxOf(*shape).center();
    if (form.Panel1->rect().contains(centre)) {
      EXPECT_EQ(screen.pixelColor(centre), ToQColor(shape->Brush().Color()))
          << shape->objectName().toStdString() << " at " << shape->Left() << ',' << shape->Top();
    }
  }
}

// A resize or an expose has Qt paint the field of its own accord, between two frames, with the
// circles where they are at that moment; they then move on before the next frame.
TEST_F(FramePainting, APaintBetweenFramesLeavesNothingBehindOnTheScreen) {
  for (int round = 0; round < 5; ++round) {
    form.Timer1Timer(form.Timer1);
    form.Timer2Timer(form.Timer2);
    form.Panel1->repaint();
    for (int tick = 0; tick < 10; ++tick) {
      form.Timer1Timer(form.Timer1);
      form.Timer2Timer(form.Timer2);
    }
    RunEventLoopFor(static_cast<int>(3 * FrameMs()));
  }
  const QImage state = form.Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(FieldOnScreen() == state) << "the screen shows pieces of circles";
}

// A frame held up by a busy loop comes as soon as the loop is free; the next one still waits a
// whole period after it, rather than catching up on the grid the late frame missed.
TEST_F(FramePainting, AFrameThatCameAWholePeriodLateStartsTheGridAfresh) {
  form.Timer1Timer(form.Timer1);
  QTest::qSleep(static_cast<int>(3 * FrameMs()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.Paints.empty(); }));
  form.Timer1Timer(form.Timer1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.Paints.size() >= 2; }));
  EXPECT_GE(recorder.Paints[1].At - recorder.Paints[0].At, form.Panel1->FramePeriod());
}

// When the next frame is due, from when the last one was due and when its paint returned.
TEST(NextFrameDue, KeepsTheDisplaysGridUnlessAFrameCameAWholePeriodLate) {
  constexpr std::int64_t period = 16'666'667;
  constexpr std::int64_t due = 100 * period;
  struct Case {
    const char* Name;
    std::int64_t Now;
    std::int64_t Next;
  };
  const Case cases[] = {
      {"painted on time", due + 1'000'000, due + period},
      {"late by less than a period", due + period - 1, due + period},
      {"late by exactly a period", due + period, due + 2 * period},
      {"late by three periods and a bit", due + 3 * period + 5, due + 4 * period + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(NextFrameDue(due, c.Now, period), c.Next);
  }
}

}  // namespace
