// A panel and its windowless shapes on their own, at sizes and places the program's window never
// has: a circle is drawn wherever its box meets the panel, on either axis, in a panel wider than
// high and in one higher than wide; and a paint of part of the panel between two frames leaves
// the next frame to repaint only what that paint and the frames before it drew.

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <vector>

#include "Printers.h"
#include "QtSupport.h"
#include "TPanel.h"
#include "TShape.h"

namespace {

const QColor Field(0, 255, 255);
const QColor Fill(255, 0, 255);

QRect BoxOf(const TShape& shape) {
  return {shape.Left(), shape.Top(), shape.Width(), shape.Height()};
}

// The regions the panel is asked to repaint, in order.
class PaintRecorder : public QObject {
 public:
  std::vector<QRegion> Paints;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      Paints.push_back(static_cast<QPaintEvent*>(event)->region());
    }
    return false;
  }
};

struct PlaceCase {
  const char* Name;
  TBounds Panel;
  TBounds Box;
};

// Each box lies, in part at least, farther along the panel's longer side than its shorter side is
// long, or across an edge, so that a part worked out against the wrong side shows.
const PlaceCase PlaceCases[] = {
    {"a tall panel, the box low down", {0, 0, 60, 200}, {5, 150, 49, 33}},
    {"a tall panel, the box across its bottom edge", {0, 0, 60, 200}, {5, 180, 49, 33}},
    {"a tall panel, the box across its right edge", {0, 0, 60, 200}, {30, 10, 49, 33}},
    {"a wide panel, the box far right", {0, 0, 200, 60}, {140, 10, 49, 33}},
    {"a wide panel, the box across its right edge", {0, 0, 200, 60}, {170, 10, 49, 33}},
    {"a wide panel, the box across its bottom edge", {0, 0, 200, 60}, {20, 40, 49, 33}},
    {"a box from beyond the top left corner", {0, 0, 200, 60}, {-30, -20, 49, 33}},
};

TEST(FieldShapes, ACircleIsDrawnWhereverItsBoxMeetsThePanel) {
  for (const PlaceCase& c : PlaceCases) {
    SCOPED_TRACE(c.Name);
    TPanel panel(nullptr, {.Bounds = c.Panel, .Color = TColor{0xFFFF00}});
    const TShape shape(&panel, {.Bounds = c.Box, .BrushColor = TColor{0xFF00FF}});
    const QImage image = panel.grab().toImage();
    const QRect box = BoxOf(shape);
    // Inside the circle's outline, 12 pixels in from its box's left and right and at the box's
    // middle height; the field just beyond the box.
    for (const QPoint inside : {QPoint(box.left() + 12, box.center().y()),
                                QPoint(box.right() - 12, box.center().y()), box.center()}) {
      if (panel.rect().adjusted(1, 1, -1, -1).contains(inside)) {
        EXPECT_EQ(image.pixelColor(inside), Fill) << "at " << inside.x() << ',' << inside.y();
      }
    }
    for (const QPoint beside :
         {QPoint(box.left() - 2, box.center().y()), QPoint(box.center().x(), box.bottom() + 2)}) {
      if (panel.rect().adjusted(1, 1, -1, -1).contains(beside)) {
        EXPECT_EQ(image.pixelColor(beside), Field) << "at " << beside.x() << ',' << beside.y();
      }
    }
  }
}

class FieldFrames : public testing::Test {
 protected:
  void SetUp() override {
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    RunEventLoopFor(100);  // the first frames are out
    panel.installEventFilter(&recorder);
  }

  // Runs the event loop until the panel has been painted once more.
  QRegion NextFrame() {
    const std::size_t before = recorder.Paints.size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.Paints.size() > before; }))
        << "no frame came";
    return recorder.Paints.size() > before ? recorder.Paints.back() : QRegion();
  }

  TPanel panel{nullptr, {.Bounds = {0, 0, 300, 120}, .Color = TColor{0xFFFF00}}};
  TShape shape{&panel, {.Bounds = {10, 10, 49, 33}, .BrushColor = TColor{0xFF00FF}}};
  PaintRecorder recorder;
};

// A paint that Qt makes of its own accord, an expose of part of the panel, draws the circle only
// where it is and that part meets; the circle then moves on before the next frame.
TEST_F(FieldFrames, APaintOfPartOfThePanelCountsAsShownOnlyWhereItDrew) {
  const QRect first = BoxOf(shape);
  shape.SetLeft(120);
  const QRect between = BoxOf(shape);
  const QRect exposed(between.left(), between.top(), 10, 10);
  panel.repaint(exposed);
  ASSERT_EQ(recorder.Paints.size(), 1u);
  const QRegion partly = recorder.Paints.back();
  ASSERT_TRUE(partly.intersects(between));
  ASSERT_FALSE((QRegion(between) - partly).isEmpty()) << "the expose covers part of the box";
  shape.SetLeft(220);
  shape.SetTop(70);

  const QRegion shownBefore = (QRegion(first) - partly) + (partly & between);
  EXPECT_EQ(NextFrame(), (shownBefore + BoxOf(shape)) & panel.rect())
      << "where the last paints drew the circle and where it is now, and nothing else";
  EXPECT_EQ(panel.grab().toImage().pixelColor(between.center()), Field);
}

}  // namespace
