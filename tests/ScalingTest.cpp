// Runs on a 120-dpi screen (see the test's environment in CMakeLists.txt).

#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <cmath>

#include "Printers.h"
#include "Unit1.h"
#include "graphics/Scaling.h"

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

// A factor Qt reads as a number must be finite and above 0; text Qt does not read as a number is
// left to Qt, which ignores it.
TEST(Scaling, AFactorThatIsNoSizeIsRefusedBeforeQtStarts) {
  const struct {
    const char* Variable;
    const char* Value;
    bool Refused;
  } cases[] = {
      {"QT_SCALE_FACTOR", "0", true},
      {"QT_SCALE_FACTOR", "-0", true},
      {"QT_SCALE_FACTOR", "-1", true},
      {"QT_SCALE_FACTOR", "nan", true},
      {"QT_SCALE_FACTOR", "inf", true},
      {"QT_SCALE_FACTOR", "-inf", true},
      {"QT_SCALE_FACTOR", "1e999", false},
      {"QT_SCALE_FACTOR", "1.5", false},
      {"QT_SCALE_FACTOR", "1e9", false},
      {"QT_SCALE_FACTOR", "", false},
      {"QT_SCALE_FACTOR", "big", false},
      {"QT_SCREEN_SCALE_FACTORS", "2", false},
      {"QT_SCREEN_SCALE_FACTORS", "0", true},
      {"QT_SCREEN_SCALE_FACTORS", "nan", true},
      {"QT_SCREEN_SCALE_FACTORS", "-0", true},
      {"QT_SCREEN_SCALE_FACTORS", ":0=inf", true},
      {"QT_SCREEN_SCALE_FACTORS", "a=2;b=-3", true},
      {"QT_SCREEN_SCALE_FACTORS", "a=2;b=3", false},
      {"QT_SCREEN_SCALE_FACTORS", "a=b=2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Variable << "=" << c.Value);
    const QString refusal = ScaleFactorRefusal(c.Variable, c.Value);
    EXPECT_EQ(!refusal.isEmpty(), c.Refused) << refusal.toStdString();
    if (c.Refused) {
      EXPECT_EQ(refusal, QString("%1 \"%2\" is refused: a scale factor must be a finite number "
                                 "above 0")
                             .arg(c.Variable, c.Value));
    }
  }
}

// Once Qt has started, the screen at the factor Qt arrived at must hold a window, and the window
// must be one X can place and one can see: 1 to 32767 pixels a side.
TEST(Scaling, AFactorThatLeavesNoRoomForAVisibleWindowIsRefused) {
  const struct {
    QSizeF Pixels;
    double Ratio;
    bool Refused;
  } cases[] = {
      {{1280, 1024}, 1, false},
      {{1, 1}, 1280, false},
      {{0, 1}, 1e9, true},
      {{1, 0.5}, 2000, true},
      {{32767, 32767}, 50, false},
      {{32768, 100}, 0.03, true},
      {{100, 32768}, 0.03, true},
      {{-2147483648.0, 0}, 1e-9, true},
      {{1.2e6, 8e5}, 2000, true},
      {{0.6, 0.4}, 1e-3, true},
      {{1280, 1024}, 0, true},
      {{1280, 1024}, -1, true},
      {{1280, 1024}, std::nan(""), true},
      {{std::nan(""), 10}, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.Pixels.width() << "x" << c.Pixels.height() << " at " << c.Ratio);
    const QString refusal = ScaleRefusal("the window", c.Pixels, c.Ratio);
    EXPECT_EQ(!refusal.isEmpty(), c.Refused) << refusal.toStdString();
  }
}

TEST(Scaling, ADenominatorOfZeroGivesMinusOneAsTheClassicHelperDoes) {
  EXPECT_EQ(MulDiv(-11, 72, 0), -1);
  EXPECT_EQ(MulDiv(0, 0, 0), -1);
  EXPECT_EQ(MulDiv(-11, 120, 96), -14);
}

}  // namespace
