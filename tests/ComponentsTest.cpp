// The component layer's own behaviour, on bare controls outside any program window: the scroll
// bar, the error box and scaling. The spin edit and the timer have files of their own.

#include <gtest/gtest.h>

#include <QTest>
#include <limits>

#include "Fixtures.h"
#include "Printers.h"
#include "application/TApplication.h"
#include "controls/TButton.h"
#include "controls/TScrollBar.h"
#include "graphics/Scaling.h"

namespace {

using Limits = std::numeric_limits<std::int32_t>;

TEST(ScrollBarInput, ArrowsTrackKeysAndDragMovePositionWithinItsRange) {
  TScrollBar bar(nullptr, {.Bounds = {0, 0, 121, 16}, .Min = 1, .Max = 500, .Position = 1});
  std::vector<int> changes;
  bar.SetOnChange([&](TObject* sender) {
    EXPECT_EQ(sender, &bar);
    changes.push_back(bar.Position());
  });
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(4, 8));  // left arrow, already at Min
  EXPECT_TRUE(changes.empty());
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(116, 8));  // right arrow
  // A click in the track moves by one, just as an arrow does, so the two clicks take the position
  // from 1 to 2 and then 3.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(80, 8));   // track, right of the thumb
  EXPECT_EQ(changes, (std::vector<int>{2, 3}));

  QTest::keyClick(&bar, Qt::Key_Right);
  QTest::keyClick(&bar, Qt::Key_Down);
  QTest::keyClick(&bar, Qt::Key_PageDown);
  QTest::keyClick(&bar, Qt::Key_Left);
  QTest::keyClick(&bar, Qt::Key_Up);
  QTest::keyClick(&bar, Qt::Key_PageUp);
  // Right, Down and Page Down each add one, going from 3 to 6, and Left, Up and Page Up each take
  // one away, going back to 3.
  EXPECT_EQ(changes, (std::vector<int>{2, 3, 4, 5, 6, 5, 4, 3}));
  QTest::keyClick(&bar, Qt::Key_End);
  EXPECT_EQ(bar.Position(), 500);
  QTest::keyClick(&bar, Qt::Key_Right);
  QTest::keyClick(&bar, Qt::Key_Home);
  EXPECT_EQ(bar.Position(), 1);
  // Eight changes stand in the list above. End makes the ninth, Right at 500 adds none, and Home
  // makes the tenth.
  EXPECT_EQ(changes.size(), 10u) << "no change at Max, so no OnChange";

  // Dragging the thumb sets the position continuously on the way.
  changes.clear();
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(20, 8));
  // Seven moves of ten pixels. At least five must report a change, and in rising order, so a bar
  // that reported just the final position on release would fail.
  for (int x = 30; x <= 90; x += 10) {
    QTest::mouseMove(&bar, QPoint(x, 8));
  }
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(90, 8));
  EXPECT_GE(changes.size(), 5u);
  EXPECT_TRUE(std::is_sorted(changes.begin(), changes.end()));
  EXPECT_GT(bar.Position(), 250);
  EXPECT_LE(bar.Position(), 500);

  // A position set from code beyond the range is cut to Max and not refused.
  bar.SetPosition(9999);
  EXPECT_EQ(bar.Position(), 500);
  EXPECT_EQ(bar.focusPolicy(), Qt::StrongFocus);
}

TEST(ButtonKeys, EnterTheKeypadsEnterAndSpacePressAButtonAndOtherKeysDoNot) {
  struct Case {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Clicks;
  };
  const Case cases[] = {{"Enter", Qt::Key_Return, {}, 1},
                        {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                        {"Space", Qt::Key_Space, {}, 1},
                        {"a letter", Qt::Key_A, {}, 0},
                        {"Escape", Qt::Key_Escape, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TButton button(nullptr, {.Bounds = {0, 0, 75, 25}, .Caption = "OK", .Font = {}});
    int clicks = 0;
    button.SetOnClick([&](TObject* sender) {
      EXPECT_EQ(sender, &button);
      ++clicks;
    });
    button.show();
    // Keys go to the focus widget of the active window, so being exposed is not enough here as it
    // is for mouse clicks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&button));
    button.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&button, c.Key, c.Modifiers);
    EXPECT_EQ(clicks, c.Clicks);
  }
}

// A press whose release goes to a modal box must not repeat on: each repeat would raise the
// handler's error, and open a box, again.
TEST(ScrollBarInput, AHeldPressStopsRepeatingWhenAModalBoxOpens) {
  const struct {
    const char* Name;
    QPoint At;
  } presses[] = {{"right arrow", {116, 8}}, {"track", {80, 8}}};
  for (const auto& press : presses) {
    SCOPED_TRACE(press.Name);
    TScrollBar bar(nullptr, {.Bounds = {0, 0, 121, 16}, .Min = 1, .Max = 500, .Position = 1});
    int changes = 0;
    bar.SetOnChange([&](TObject*) { ++changes; });
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // The press itself makes the first change at once. The button is left held, so any further
    // change could come only from the repeat.
    QTest::mousePress(&bar, Qt::LeftButton, {}, press.At);
    ASSERT_EQ(changes, 1);
    QMessageBox box(QMessageBox::Critical, "T", "Error.", QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // open() returns at once, unlike exec(), so the test can go on and watch the bar while the box
    // is up.
    box.open();
    QTest::qWait(900);  // well past the repeat's first delay
    EXPECT_EQ(changes, 1);
    // The bar must have let go of the press by itself, since no release has reached it yet.
    EXPECT_FALSE(bar.isSliderDown());
    box.close();
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, press.At);
    // The late release, after the box has gone, must neither count as a change nor start the
    // repeat again.
    QTest::qWait(600);
    EXPECT_EQ(changes, 1);
  }
}

TEST(ErrorHandling, AnErrorInAHandlerIsShownAndTheLoopGoesOn) {
  TButton button(nullptr, {.Bounds = {0, 0, 75, 25}, .Caption = "Go", .Font = {}, .TabOrder = 0});
  int clicks = 0;
  button.SetOnClick([&](TObject*) {
    ++clicks;
    throw std::runtime_error("Something broke");
  });
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

  QTest::mouseClick(&button, Qt::LeftButton);
  QMessageBox* box = WaitForErrorBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Something broke.");
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  // The title is derived from the program's file path, so the expectation holds whatever the test
  // program is called.
  EXPECT_EQ(box->windowTitle(), TitleFromFileName(QCoreApplication::applicationFilePath()));
  QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));

  QTest::mouseClick(&button, Qt::LeftButton);
  // The second click reaches the handler, which shows that the first exception neither ended event
  // handling nor left the button blocked by the closed box.
  EXPECT_EQ(clicks, 2);
  box = WaitForErrorBox();
  ASSERT_NE(box, nullptr);
  box->close();
}

// The last character decides: a full stop is added when its code is above that of '.'. So '!' and
// ')' lie below and add nothing, while '/', the very next code, gets one, as do letters, Cyrillic
// ones included. An empty message stays empty.
TEST(ErrorHandling, FullStopIsAddedAfterACharacterThatComesAfterIt) {
  struct Case {
    const char* Message;
    const char* Shown;
  };
  const Case cases[] = {{"Not enough timers available", "Not enough timers available."},
                        {"Done.", "Done."},
                        {"Stop!", "Stop!"},
                        {"(see above)", "(see above)"},
                        {"a/b", "a/b."},
                        {"Ошибка", "Ошибка."},
                        {"", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(WithFullStop(QString::fromUtf8(c.Message)), QString::fromUtf8(c.Shown));
  }
}

TEST(Scaling, MulDivRoundsHalvesAwayFromZeroAndSaturates) {
  // -11 * 120 / 96 is -13.75, which goes to -14. Further down, 11 * 72 / 96 is 8.25, which goes to
  // 8.
  EXPECT_EQ(MulDiv(-11, 120, 96), -14);
  EXPECT_EQ(MulDiv(128, 16, 13), 158);  // 157.5
  EXPECT_EQ(MulDiv(-128, 16, 13), -158);
  EXPECT_EQ(MulDiv(160, 16, 13), 197);
  EXPECT_EQ(MulDiv(11, 72, 96), 8);
  // The doubled value doesn't fit in 32 bits, so the result stays at the nearest end of the range
  // and doesn't wrap round.
  EXPECT_EQ(MulDiv(Limits::max(), 2, 1), Limits::max());
  EXPECT_EQ(MulDiv(Limits::min(), 2, 1), Limits::min());
  // The edges are scaled and the size is the difference between them, so neighbouring boxes still
  // meet after scaling. The left edge 88 becomes 108 and the right edge 137 becomes 169, giving a
  // width of 61, where scaling 49 by itself would give 60. In the same way, 128 and 161 become 158
  // and 198, a height of 40 and not 41.
  EXPECT_EQ(ScaledBounds({88, 128, 49, 33}, 16, 13), (TBounds{108, 158, 61, 40}));
}

}  // namespace
