// The field painted once a display frame, offscreen and (run in the X session) on a real X
// server: many ticks between two frames give one paint of exactly the areas they dirtied, and
// what reaches the screen after the frame is the state the rules left.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <vector>

#include "Printers.h"
#include "QtSupport.h"
#include "Unit1.h"

namespace {

// The regions Panel1 is asked to repaint, one a paint.
class PaintRecorder : public QObject {
 public:
  std::vector<QRegion> Paints;

  QRegion Painted() const {
    QRegion all;
    for (const QRegion& region : Paints) {
      all += region;
    }
    return all;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      Paints.push_back(static_cast<QPaintEvent*>(event)->region());
    }
    return false;
  }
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
    const qreal hertz = form.Panel1->screen()->refreshRate();
    return 1000.0 / (hertz >= 1 ? hertz : 60);
  }

  // Both circles' ticks, each followed by one pass of the event loop as the real timers give,
  // for about a quarter of a second; returns the areas the ticks dirtied.
  QRegion TickForAQuarterSecond() {
    const QRect field = form.Panel1->rect();
    QRegion dirtied;
    for (int tick = 0; tick < 250; ++tick) {
      const QRect before[] = {BoxOf(*form.Shape1), BoxOf(*form.Shape2)};
      form.Timer1Timer(form.Timer1);
      form.Timer2Timer(form.Timer2);
      const QRect after[] = {BoxOf(*form.Shape1), BoxOf(*form.Shape2)};
      for (int shape = 0; shape < 2; ++shape) {
        // A tick moves a box across, then down: three boxes in all.
        const QRect across(after[shape].left(), before[shape].top(), after[shape].width(),
                           after[shape].height());
        dirtied += QRegion(before[shape]) + across + after[shape];
      }
      RunEventLoopFor(1);
    }
    dirtied &= field;
    return dirtied;
  }

  static QRect BoxOf(const TShape& shape) {
    return {shape.Left(), shape.Top(), shape.Width(), shape.Height()};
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
  PaintRecorder recorder;
};

TEST_F(FramePainting, TicksWithinAFrameGiveOnePaintOfExactlyTheAreasTheyDirtied) {
  QElapsedTimer clock;
  clock.start();
  const QRegion dirtied = TickForAQuarterSecond();
  RunEventLoopFor(static_cast<int>(3 * FrameMs()));  // the last frame is out
  const double frames = static_cast<double>(clock.elapsed()) / FrameMs();

  EXPECT_GE(recorder.Paints.size(), 2u) << "the field is painted while the circles move";
  EXPECT_LE(static_cast<double>(recorder.Paints.size()), frames + 1)
      << "at most one paint a frame, over " << frames << " frames";
  EXPECT_EQ(recorder.Painted(), dirtied) << "every dirty area is painted, and nothing else";
}

TEST_F(FramePainting, NothingIsPaintedWhileNothingChanges) {
  RunEventLoopFor(static_cast<int>(5 * FrameMs()));
  EXPECT_TRUE(recorder.Paints.empty());
}

TEST_F(FramePainting, TheScreenAfterTheFrameShowsTheStateTheRulesLeft) {
  (void)TickForAQuarterSecond();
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

}  // namespace
