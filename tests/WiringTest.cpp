/*
 * Drives the form as a user would, with clicks and keys, and checks that each control reaches the
 * right timer, step or circle and leaves the others alone. Input runs the form's handlers, which
 * change the timers and the global Steps; ticks then come while a test waits in the event loop and
 * move the shapes. Two parameterised suites repeat one scenario for both scroll bars and for a
 * list of typed texts. Some tests write Steps directly to plant a value that a handler must
 * overwrite or must leave untouched.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "Position.h"
#include "Printers.h"
#include "WindowFixture.h"
#include "application/TApplication.h"

namespace {

TEST_F(Wiring, WorkedStartTurnsShape1YellowAndSwingsItBetweenTwoPlaces) {
  Click(form.Button1);
  EXPECT_TRUE(form.Timer1->Enabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Shape1->Brush().Color() == clYellow; }));
  ASSERT_TRUE(WaitForMoves(*form.Shape1, 5));
  Click(form.Button2);
  EXPECT_FALSE(form.Timer1->Enabled());

  const Position stopped = PositionOf(*form.Shape1);
  // The number of ticks before the stop is not fixed, so the circle may rest at either place, and
  // the step tells where it would go next: 5 at (160, 168), -5 at (165, 173). All four steps turn
  // together, though Shape2 stands still.
  const std::int32_t step = stopped == Position{160, 168} ? 5 : -5;
  EXPECT_TRUE(stopped == (Position{160, 168}) || stopped == (Position{165, 173})) << stopped.Left;
  EXPECT_EQ(Steps, (motion::TSteps{step, step, step, step}));
  EXPECT_EQ(PositionOf(*form.Shape2), (Position{88, 128}));

  // Five intervals of 10 ms, long enough for a tick that outlived the stop to show.
  QTest::qWait(50);
  EXPECT_EQ(PositionOf(*form.Shape1), stopped);
}

TEST_F(Wiring, OnlyTimer2MovesShape2AloneAndChangesNoColour) {
  Click(form.Button3);
  ASSERT_TRUE(WaitForMoves(*form.Shape2, 5));
  Click(form.Button4);

  const Position moved = PositionOf(*form.Shape2);
  EXPECT_GT(moved.Left, 88);
  // Equal steps keep both distances equal: five moves of 5 lead from (88, 128) to (113, 153), 25
  // on each axis.
  EXPECT_EQ(moved.Left - 88, moved.Top - 128) << "still on its first diagonal";
  EXPECT_EQ(Steps, (motion::TSteps{5, 5, 5, 5}));
  EXPECT_EQ(PositionOf(*form.Shape1), (Position{160, 168}));
  EXPECT_EQ(form.Shape1->Brush().Color(), clFuchsia);
  EXPECT_EQ(form.Shape2->Brush().Color(), clBlue);
}

// Each bar with the timer it sets, the timer it must leave alone and its timer's "Пуск".
struct BarCase {
  const char* Name;
  // Pointers to members, because the cases are built before any form exists; the test applies them
  // to its own form.
  TScrollBar* TForm1::*Bar;
  TTimer* TForm1::*Timer;
  TTimer* TForm1::*OtherTimer;
  TButton* TForm1::*Start;
  TShape* TForm1::*Shape;
};

// GoogleTest finds this by the type's namespace and uses it in failure messages in place of a dump
// of the bytes.
void PrintTo(const BarCase& c, std::ostream* out) {
  *out << c.Name;
}

class ScrollBarWiring : public Wiring, public testing::WithParamInterface<BarCase> {};

TEST_P(ScrollBarWiring, SetsItsOwnTimersIntervalToItsPosition) {
  const BarCase& c = GetParam();
  TScrollBar* bar = form.*c.Bar;
  TTimer* timer = form.*c.Timer;
  TTimer* other = form.*c.OtherTimer;
  bar->setFocus(Qt::TabFocusReason);
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(timer->Interval(), 500u);
  EXPECT_FALSE(timer->Running()) << "a stopped timer only stores its interval";
  QTest::keyClick(bar, Qt::Key_Left);
  EXPECT_EQ(timer->Interval(), 499u);
  QTest::keyClick(bar, Qt::Key_Home);
  EXPECT_EQ(timer->Interval(), 1u);
  QTest::keyClick(bar, Qt::Key_Right);
  QTest::keyClick(bar, Qt::Key_Right);
  // 3 was chosen by two steps up from 1, where the other bar still stands, so reading the wrong
  // bar would give 1.
  EXPECT_EQ(timer->Interval(), 3u) << "the bar's own position, not the other bar's";
  EXPECT_EQ(other->Interval(), 10u) << "the other timer keeps its interval";

  Click(form.*c.Start);
  EXPECT_TRUE(timer->Running());
  ASSERT_TRUE(WaitForMoves(*(form.*c.Shape), 20));
}

// The lambda's result becomes part of the test's name, so Name must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Bars, ScrollBarWiring,
    testing::Values(BarCase{"ScrollBar1", &TForm1::ScrollBar1, &TForm1::Timer1, &TForm1::Timer2,
                            &TForm1::Button1, &TForm1::Shape1},
                    BarCase{"ScrollBar2", &TForm1::ScrollBar2, &TForm1::Timer2, &TForm1::Timer1,
                            &TForm1::Button3, &TForm1::Shape2}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.Name); });

// Keys typed into SpinEdit1 after tabbing into it, and what they do to its step.
struct TypingCase {
  const char* Name;
  std::vector<std::string> Keys;            // each a key click: a character or "Backspace"
  // Read with the same index as Keys, so it needs an entry for each of them.
  std::vector<std::int32_t> StepAfterEach;  // StepX1 after each key
  const char* TextAfterLeaving;
  std::int32_t StepAfterLeaving;
};

void PrintTo(const TypingCase& c, std::ostream* out) {
  *out << c.Name;
}

class SpinEditTyping : public Wiring, public testing::WithParamInterface<TypingCase> {};

TEST_P(SpinEditTyping, SetsTheStepAtEveryKeyAndClampsOnLeaving) {
  const TypingCase& c = GetParam();
  form.ScrollBar2->setFocus();
  // SpinEdit1 follows ScrollBar2 in the tab order. Arriving by Tab selects the "0", so the first
  // key typed replaces it.
  QTest::keyClick(form.ScrollBar2, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form.SpinEdit1);
  EXPECT_EQ(form.SpinEdit1->selectedText(), "0") << "tabbing in selects the text";

  for (std::size_t i = 0; i < c.Keys.size(); ++i) {
    if (c.Keys[i] == "Backspace") {
      QTest::keyClick(form.SpinEdit1, Qt::Key_Backspace);
    } else {
      // An entry may be a whole string: "2147483647" is typed digit by digit but its step is
      // checked once, after the last digit.
      QTest::keyClicks(form.SpinEdit1, QString::fromStdString(c.Keys[i]));
    }
    EXPECT_EQ(Steps.StepX1, c.StepAfterEach[i]) << "after key " << i << " '" << c.Keys[i] << "'";
  }
  // Leaving clamps the text and the step to 0..10, but leaves text that is no number as it stands.
  QTest::keyClick(form.SpinEdit1, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), form.SpinEdit1);
  EXPECT_EQ(form.SpinEdit1->text(), QString::fromUtf8(c.TextAfterLeaving));
  EXPECT_EQ(Steps.StepX1, c.StepAfterLeaving);
  EXPECT_EQ(Steps.StepY1, 5) << "only its own step changes";
  EXPECT_EQ(Steps.StepX2, 5);
}

// While typing, the step follows the text unclamped: "2", "5" gives 2, then 25, and leaving brings
// both to 10. A lone "-" gives 0, then "-3" gives -3, clamped to 0 on leaving. "21474836470" no
// longer fits 32 bits, so it counts as 0 and the text stays, as "3." does; "-2147483648" still
// fits and is clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpinEditTyping,
    testing::Values(
        TypingCase{"OneThenZero", {"1", "0"}, {1, 10}, "10", 10},
        TypingCase{"Clearing", {"Backspace"}, {0}, "", 0},
        TypingCase{"TwentyFiveThenLeaving", {"2", "5"}, {2, 25}, "10", 10},
        TypingCase{"MinusThreeThenLeaving", {"-", "3"}, {0, -3}, "0", 0},
        TypingCase{"PastThe32BitRange", {"2147483647", "0"}, {2147483647, 0}, "21474836470", 0},
        TypingCase{"SmallestValue", {"-2147483648"}, {-2147483648}, "0", 0},
        TypingCase{"DecimalSeparatorDoesNotConvert", {"3", "."}, {3, 0}, "3.", 0}),
    [](const testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.Name); });

TEST_F(Wiring, UpArrowOnZeroTurnsALeftMovingCircleRight) {
  // As after a bounce: the edit still shows 0 while the circle moves left. The arrow counts from
  // the edit's 0, so the step becomes 1, not -4.
  Steps.StepX1 = -5;
  form.Button2->setFocus();
  QTest::mouseClick(&form.SpinEdit1->UpButton(), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), form.SpinEdit1) << "the arrow moves the focus in first";
  EXPECT_EQ(form.SpinEdit1->text(), "1");
  EXPECT_EQ(Steps.StepX1, 1);

  // One tick by hand, without starting the timer: 160 + 1 = 161.
  form.Timer1Timer(form.Timer1);
  EXPECT_EQ(form.Shape1->Left(), 161);
}

TEST_F(Wiring, ArrowsAndKeysAtTheLimitsRaiseNoChange) {
  // A marker no arrow can produce, since the edit's range is 0 to 10. It survives only if no
  // change is raised.
  Steps.StepY1 = -7;
  QTest::mouseClick(&form.SpinEdit2->DownButton(), Qt::LeftButton);
  EXPECT_EQ(form.SpinEdit2->text(), "0");
  QTest::keyClick(form.SpinEdit2, Qt::Key_Down);
  EXPECT_EQ(Steps.StepY1, -7);

  form.SpinEdit2->selectAll();
  QTest::keyClicks(form.SpinEdit2, "10");
  // Typing "10" has just set the step, so the marker is planted again before the upper limit is
  // tried.
  Steps.StepY1 = -7;
  QTest::mouseClick(&form.SpinEdit2->UpButton(), Qt::LeftButton);
  QTest::keyClick(form.SpinEdit2, Qt::Key_Up);
  EXPECT_EQ(form.SpinEdit2->text(), "10");
  EXPECT_EQ(Steps.StepY1, -7);

  // A real change after the refused ones: 10 goes to 9 and the step follows, so the handler is
  // still connected.
  QTest::keyClick(form.SpinEdit2, Qt::Key_Down);
  EXPECT_EQ(form.SpinEdit2->text(), "9");
  EXPECT_EQ(Steps.StepY1, 9);
}

TEST_F(Wiring, EachSpinEditSetsItsOwnStep) {
  TSpinEdit* const edits[] = {form.SpinEdit1, form.SpinEdit2, form.SpinEdit3, form.SpinEdit4};
  for (int i = 0; i < 4; ++i) {
    // Edit i gets i + 1 clicks, so the four steps end up different from each other and from the
    // initial 5, and crossed wiring would show.
    for (int clicks = 0; clicks <= i; ++clicks) {
      QTest::mouseClick(&edits[i]->UpButton(), Qt::LeftButton);
    }
  }
  EXPECT_EQ(Steps, (motion::TSteps{1, 2, 3, 4}));
}

TEST_F(Wiring, TimerThatCannotStartShowsTheErrorWhileTheOtherCircleKeepsMoving) {
  Click(form.Button3);
  ASSERT_TRUE(form.Timer2->Running());
  {
    // Holds for this block alone. Timer2 was started before it and keeps running; the error box is
    // awaited after it, when descriptors can be opened again.
    DescriptorLimit noMoreDescriptors;
    Click(form.Button1);
  }
  // The failed start leaves the timer enabled but not running.
  EXPECT_TRUE(form.Timer1->Enabled());
  EXPECT_FALSE(form.Timer1->Running());

  QMessageBox* box = WaitForErrorBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->windowTitle(), TitleFromFileName(QCoreApplication::applicationFilePath()));
  EXPECT_EQ(box->text(), "Not enough timers available.");
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);

  ASSERT_TRUE(WaitForMoves(*form.Shape2, 3)) << "the second circle moves while the box is open";
  EXPECT_EQ(PositionOf(*form.Shape1), (Position{160, 168})) << "the failed timer does not tick";

  Click(box->button(QMessageBox::Ok));
  // The box closes through the event loop, and while it is modal Qt keeps input from the window,
  // so it must be gone before the next clicks.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));

  // The next real change of the timer tries again, and now succeeds.
  Click(form.Button2);
  // Enabled was still true after the failure, so without the stop before it this click would set
  // the value the timer already had and start nothing.
  Click(form.Button1);
  EXPECT_TRUE(form.Timer1->Running());
}

}  // namespace
