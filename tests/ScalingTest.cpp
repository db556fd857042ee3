// Runs on a 120-dpi screen (see the test's environment in CMakeLists.txt).

#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "Printers.h"
#include "Scaling.h"
#include "Unit1.h"

namespace {

TEST(Scaling, ScreenIs120DpiWithQtsOwnScalingOff) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(screen->logicalDotsPerInchY(), 120);
  EXPECT_EQ(screen->devicePixelRatio(), 1.0);
}

TEST(Scaling, ControlsGrowByTheTextHeightRatio) {
  TForm1 form;
  EXPECT_EQ(form.ClientArea().font().pixelSize(), 14);
  EXPECT_EQ(form.ClientArea().fontMetrics().height(), 16);

  EXPECT_EQ(form.Shape1->BoundsRect(), (TBounds{197, 207, 60, 40}));
  EXPECT_EQ(form.Shape2->BoundsRect(), (TBounds{108, 158, 61, 40}));
  EXPECT_EQ(form.Panel1->BoundsRect(), (TBounds{20, 20, 454, 395}));
  EXPECT_EQ(form.Button1->BoundsRect(), (TBounds{522, 39, 92, 31}));
  EXPECT_EQ(form.ScrollBar1->BoundsRect(), (TBounds{492, 10, 149, 20}));

  // Spin edits keep the height their font gives them; their other edges scale.
  EXPECT_EQ(form.SpinEdit1->BoundsRect(), (TBounds{482, 158, 51, 25}));

  // Own fonts scale on their point size: 8 pt at 120 dpi is 7 pt, then 7 * 16/13 → 9 pt = 15 px;
  // 16 px → 10 pt → 12 pt = 20 px.
  EXPECT_EQ(form.Label1->font().pixelSize(), 15);
  EXPECT_EQ(form.Button1->font().pixelSize(), 20);
  EXPECT_EQ(form.Label1->BoundsRect().Left, 492);
  EXPECT_EQ(form.Label1->size(), form.Label1->sizeHint());
}

TEST(Scaling, WindowKeepsItsOuterSizeAndScrolls) {
  TForm1 form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.frameGeometry(), QRect(237, 113, 548, 404));
  EXPECT_TRUE(form.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(form.verticalScrollBar()->isVisible());
}

TEST(Scaling, RulesOfMotionSeeTheScaledSizes) {
  TForm1 form;
  form.Shape1->SetLeft(454 - 60 - 2);
  form.Timer1Timer(form.Timer1);  // 392 + 60 < 454: moves on to 397
  EXPECT_EQ(form.Shape1->Left(), 397);
  form.Shape1->SetLeft(394);
  Steps = {5, 0, 0, 0};
  form.Timer1Timer(form.Timer1);  // 394 + 60 = 454 touches the scaled field's edge
  EXPECT_EQ(form.Shape1->Left(), 389);
}

}  // namespace
