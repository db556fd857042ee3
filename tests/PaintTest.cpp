/*
 * Draws the form into an image and compares single pixels with fixed colours. The pixel tests
 * place or recolour the shapes, call Grab, then read through helpers that build on one another: a
 * point in a shape's box becomes a point of the field, then of the form. The image is a snapshot,
 * so a change to a shape shows only after another Grab. Scaling is tested by rendering the panel
 * through a separate painter, and the last test shows the window and records paint events, because
 * a snapshot cannot tell which area was repainted.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <limits>

#include "Printers.h"
#include "Unit1.h"

namespace {

const QColor SkyBlue(166, 202, 240);
const QColor Aqua(0, 255, 255);
const QColor Fuchsia(255, 0, 255);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// Pixels of the form's client area, read in the coordinates of Panel1 or of a shape's box.
class Painting : public testing::Test {
 protected:
  QColor AtForm(int x, int y) const { return image.pixelColor(x, y); }
  // The field's corner is at (16, 16) in the client area, so its last pixel, (368, 320), is pixel
  // (384, 336) of the image.
  QColor InField(int x, int y) const { return AtForm(16 + x, 16 + y); }
  QColor InBox(const TShape& shape, int x, int y) const {
    // Uses the shape's position at the time of the call, so a shape moved after Grab would be
    // looked for where the image does not have it.
    return InField(shape.Left() + x, shape.Top() + y);
  }
  void Grab() {
    // The fixed size keeps the whole field and a margin around it in the image; reading a pixel
    // outside an image gives an invalid colour.
    form.resize(548, 404);
    image = form.grab().toImage();
  }

  TForm1 form;
  QImage image;
};

TEST_F(Painting, FormAndFieldHaveTheirColoursAndTheFieldARaisedBevel) {
  Grab();
  EXPECT_EQ(AtForm(5, 5), SkyBlue);
  EXPECT_EQ(AtForm(530, 390), SkyBlue);
  EXPECT_EQ(InField(50, 50), Aqua);
  EXPECT_EQ(InField(1, 1), Aqua);
  EXPECT_EQ(InField(367, 319), Aqua);

  // As painted: 8 bits a channel.
  const QColor highlight = QGuiApplication::palette().color(QPalette::Light).rgb();
  const QColor shadow = QGuiApplication::palette().color(QPalette::Dark).rgb();
  // With equal colours the checks below could not tell a raised bevel from a sunken one.
  ASSERT_NE(highlight, shadow);
  EXPECT_EQ(InField(0, 0), highlight);
  EXPECT_EQ(InField(100, 0), highlight);
  EXPECT_EQ(InField(0, 100), highlight);
  EXPECT_EQ(InField(368, 0), shadow);
  EXPECT_EQ(InField(368, 100), shadow);
  EXPECT_EQ(InField(100, 320), shadow);
  // The top right and bottom left corners lie on both a light and a dark edge; the dark one wins.
  EXPECT_EQ(InField(0, 320), shadow);
  EXPECT_EQ(AtForm(15, 15), SkyBlue);
  EXPECT_EQ(AtForm(16 + 369, 16 + 321), SkyBlue);
}

TEST_F(Painting, CircleIsThirtyThreePixelsAcrossInTheMiddleOfItsBox) {
  Grab();
  for (const TShape* shape : {form.Shape1, form.Shape2}) {
    SCOPED_TRACE(shape->objectName().toStdString());
    const QColor fill = shape == form.Shape1 ? Fuchsia : Blue;
    EXPECT_EQ(InBox(*shape, 24, 16), fill);
    EXPECT_EQ(InBox(*shape, 9, 16), fill);
    EXPECT_EQ(InBox(*shape, 39, 16), fill);
    EXPECT_EQ(InBox(*shape, 24, 1), fill);
    EXPECT_EQ(InBox(*shape, 24, 31), fill);
    // The outline: columns 8 and 40, rows 0 and 32.
    EXPECT_EQ(InBox(*shape, 8, 16), Black);
    EXPECT_EQ(InBox(*shape, 40, 16), Black);
    EXPECT_EQ(InBox(*shape, 24, 0), Black);
    EXPECT_EQ(InBox(*shape, 24, 32), Black);
    // The field shows through the 8 columns on each side and the square's corners.
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(InBox(*shape, x, 16), Aqua) << "column " << x;
      // As x runs from 0 to 7 this reads columns 48 down to 41, the last one next to the outline
      // at 40.
      EXPECT_EQ(InBox(*shape, 48 - x, 16), Aqua) << "column " << 48 - x;
    }
    // 15 pixels from the centre both ways is about 21 in a straight line, beyond the radius of 16.
    EXPECT_EQ(InBox(*shape, 9, 1), Aqua);
    EXPECT_EQ(InBox(*shape, 39, 31), Aqua);
    EXPECT_EQ(InBox(*shape, 24, 33), Aqua);
    EXPECT_EQ(InBox(*shape, 24, -1), Aqua);
  }
}

TEST_F(Painting, SecondShapeIsDrawnOverTheFirst) {
  // In the first box's columns the second circle now spans 18 to 50, so column 24 is in both
  // circles and column 12 in the first alone.
  form.Shape2->SetLeft(form.Shape1->Left() + 10);
  form.Shape2->SetTop(form.Shape1->Top());
  Grab();
  EXPECT_EQ(InBox(*form.Shape1, 24, 16), Blue);
  EXPECT_EQ(InBox(*form.Shape1, 12, 16), Fuchsia);
}

TEST_F(Painting, ABoxPastTheFieldsEdgeShowsOnlyItsInsidePart) {
  form.Shape1->SetLeft(369 - 24);  // the circle's centre on the field's last column
  form.Shape2->SetTop(-16);
  Grab();
  EXPECT_EQ(InField(368, 184), Fuchsia);
  EXPECT_EQ(AtForm(16 + 369, 16 + 184), SkyBlue);
  // Unclipped, the circle would reach field column 345 + 40 = 385 and cover this pixel.
  EXPECT_EQ(AtForm(16 + 375, 16 + 184), SkyBlue);
  EXPECT_EQ(InField(88 + 24, 0), Blue);
  EXPECT_EQ(AtForm(16 + 88 + 24, 15), SkyBlue);
}

TEST_F(Painting, ShapesAnywhereInThe32BitRangeAreSafeAndInvisible) {
  using Limits = std::numeric_limits<std::int32_t>;
  // -49 and 369 put the box just outside the field's left and right edges. From max - 48 on,
  // adding the width of 49 no longer fits in 32 bits.
  const std::int32_t extremes[] = {Limits::min(), Limits::min() + 1,  -49,
                                   369,           Limits::max() - 48, Limits::max()};
  for (const std::int32_t left : extremes) {
    for (const std::int32_t top : extremes) {
      form.Shape1->SetLeft(left);
      form.Shape1->SetTop(top);
      form.Shape2->SetLeft(top);
      form.Shape2->SetTop(left);
      Grab();
      // The circles' centres in the initial layout, where a shape that had not moved would show.
      ASSERT_EQ(InField(24 + 160, 16 + 168), Aqua) << left << ',' << top;
      ASSERT_EQ(InField(24 + 88, 16 + 128), Aqua) << left << ',' << top;
    }
  }
}

TEST_F(Painting, YellowBrushRepaintsTheCircleAfterItWasDrawnFuchsia) {
  Grab();
  ASSERT_EQ(InBox(*form.Shape1, 24, 16), Fuchsia);
  form.Shape1->Brush().SetColor(clYellow);
  Grab();
  EXPECT_EQ(InBox(*form.Shape1, 24, 16), QColor(255, 255, 0));
}

// A part of the field rendered through a painter of its own, as a view that scales widgets
// renders them, is drawn as that painter draws: scaled, and nowhere else.
TEST_F(Painting, ACircleRenderedThroughAScalingPainterIsScaled) {
  const TShape& shape = *form.Shape1;
  const QRect box(shape.Left(), shape.Top(), shape.Width(), shape.Height());
  QImage rendered(2 * form.Panel1->size(), QImage::Format_ARGB32_Premultiplied);
  rendered.fill(Qt::white);
  {
    QPainter painter(&rendered);
    painter.scale(2, 2);
    // The target offset goes through the painter's scale too, so the box at (160, 168) lands at
    // (320, 336).
    form.Panel1->render(&painter, box.topLeft(), QRegion(box));  // the box where it is
  }
  const QPoint centre = box.topLeft() + QPoint(24, 16);
  EXPECT_EQ(rendered.pixelColor(2 * centre), Fuchsia);
  EXPECT_EQ(rendered.pixelColor(2 * box.topLeft() + QPoint(1, 1)), Aqua);
  EXPECT_EQ(rendered.pixelColor(centre), QColor(Qt::white)) << "drawn at its unscaled place";
}

// Collects the regions Panel1 is asked to repaint.
class PaintRecorder : public QObject {
 public:
  QRegion Painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      Painted += static_cast<QPaintEvent*>(event)->region();
    }
    // Returning false lets the panel go on to handle the event and paint itself.
    return false;
  }
};

TEST_F(Painting, MovingAShapeRepaintsOnlyTheAreaItLeavesAndTheAreaItCovers) {
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(50);
  PaintRecorder recorder;
  form.Panel1->installEventFilter(&recorder);

  form.Shape1->SetLeft(200);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.Painted.isEmpty(); }));
  // The boxes share columns 200 to 208, so the union is one strip from 160 to 248.
  const QRegion expected = QRegion(160, 168, 49, 33) + QRegion(200, 168, 49, 33);
  EXPECT_EQ(recorder.Painted, expected);

  recorder.Painted = {};
  form.Shape1->Brush().SetColor(clYellow);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.Painted.isEmpty(); }));
  EXPECT_EQ(recorder.Painted, QRegion(200, 168, 49, 33));
}

}  // namespace
