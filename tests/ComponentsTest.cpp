// The component layer's own behaviour, on bare controls outside any program window.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <limits>
#include <optional>
#include <vector>

#include "Exceptions.h"
#include "Fixtures.h"
#include "Printers.h"
#include "Scaling.h"
#include "TApplication.h"
#include "TButton.h"
#include "TScrollBar.h"
#include "TSpinEdit.h"
#include "TTimer.h"

namespace {

using Limits = std::numeric_limits<std::int32_t>;

TEST(ReadWholeNumber, AcceptsASignAndDecimalDigitsWithinThe32BitRangeOnly) {
  struct Case {
    const char* Text;
    std::optional<std::int32_t> Value;
  };
  const Case cases[] = {
      {"0", 0},
      {"7", 7},
      {"+5", 5},
      {"-3", -3},
      {"007", 7},
      {"-0", 0},
      {"2147483647", Limits::max()},
      {"-2147483648", Limits::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {"1.5", std::nullopt},
      {"1,5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1e2", std::nullopt},
      {"0x10", std::nullopt},
      {"١٢", std::nullopt},  // digits, but not ASCII ones
      {"5-", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadWholeNumber(QString::fromUtf8(c.Text)), c.Value) << '"' << c.Text << '"';
  }
}

class SpinEditBox : public testing::Test {
 protected:
  SpinEditBox() {
    edit.SetOnChange([this](TObject* sender) {
      EXPECT_EQ(sender, &edit);
      changes.push_back(edit.text());
    });
  }

  TSpinEdit edit{nullptr, {.Bounds = {0, 0, 41, 22}, .MinValue = 0, .MaxValue = 10}};
  std::vector<QString> changes;
  QSignalSpy refusals{&edit, &TSpinEdit::KeyRefused};
};

TEST_F(SpinEditBox, ValueIsTheTextUnclampedOrMinValueWhenItDoesNotConvert) {
  edit.setText("25");
  EXPECT_EQ(edit.Value(), 25);
  edit.setText("-3");
  EXPECT_EQ(edit.Value(), -3);
  edit.setText("abc");
  EXPECT_EQ(edit.Value(), 0);
  EXPECT_EQ(changes, (std::vector<QString>{"25", "-3", "abc"}));
}

TEST_F(SpinEditBox, RefusesEveryTypedCharacterButDigitsSignsTheSeparatorAndControlKeys) {
  QTest::keyClicks(&edit, "1+-");
  QTest::keyClicks(&edit, QLocale().decimalPoint());
  EXPECT_EQ(edit.text(), "01+-" + QLocale().decimalPoint());
  EXPECT_EQ(refusals.count(), 0);

  QTest::keyClicks(&edit, "a Z/");
  QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QStringLiteral("Ж"), {});
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClick(&edit, Qt::Key_Enter);
  EXPECT_EQ(refusals.count(), 7);
  EXPECT_EQ(edit.text(), "01+-" + QLocale().decimalPoint());

  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(refusals.count(), 7);
}

TEST_F(SpinEditBox, PastedTextIsNotFiltered) {
  QGuiApplication::clipboard()->setText("x 7.5");
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "x 7.5");
  EXPECT_EQ(edit.Value(), 0);
  EXPECT_EQ(refusals.count(), 0);
}

TEST_F(SpinEditBox, StepsFromTheValueReadClampedAndWritesOnlyARealChange) {
  edit.setText("25");
  changes.clear();
  QTest::keyClick(&edit, Qt::Key_Down);  // 25 - 1 clamps to 10
  QTest::keyClick(&edit, Qt::Key_Down);
  edit.setText("-3");
  QTest::keyClick(&edit, Qt::Key_Up);    // -3 + 1 clamps to 0
  QTest::keyClick(&edit, Qt::Key_Down);  // already "0": no change
  edit.setText("junk");
  QTest::keyClick(&edit, Qt::Key_Up);  // reads as 0
  EXPECT_EQ(changes, (std::vector<QString>{"10", "9", "-3", "0", "junk", "1"}));
}

TEST_F(SpinEditBox, AHeldArrowRepeatsAndTheReleaseAddsNoStep) {
  QToolButton& up = edit.UpButton();
  QTest::mousePress(&up, Qt::LeftButton);
  EXPECT_EQ(edit.text(), "1") << "a step at the press";
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit.text() == "4"; }, 2000));
  QTest::mouseRelease(&up, Qt::LeftButton);
  const QString released = edit.text();
  QTest::qWait(250);
  EXPECT_EQ(edit.text(), released);
  EXPECT_EQ(changes.size(), released.toUInt());
}

TEST_F(SpinEditBox, LeavingClampsANumberOutsideTheRangeButNotTextThatDoesNotConvert) {
  struct Case {
    const char* Typed;
    const char* AfterLeaving;
  };
  const Case cases[] = {{"25", "10"}, {"-3", "0"},  {"7", "7"},
                        {"-", "-"},   {"", ""},     {"99999999999", "99999999999"},
                        {"+5", "+5"}, {"+12", "10"}};
  QWidget window;
  TSpinEdit box(&window, {.Bounds = {0, 0, 41, 22}, .MinValue = 0, .MaxValue = 10});
  TSpinEdit other(&window, {.Bounds = {0, 30, 41, 22}});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (const Case& c : cases) {
    box.setFocus(Qt::TabFocusReason);
    box.setText(QString::fromUtf8(c.Typed));
    other.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box.text(), QString::fromUtf8(c.AfterLeaving)) << c.Typed;
  }
}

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
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(80, 8));   // track, right of the thumb
  EXPECT_EQ(changes, (std::vector<int>{2, 3}));

  QTest::keyClick(&bar, Qt::Key_Right);
  QTest::keyClick(&bar, Qt::Key_Down);
  QTest::keyClick(&bar, Qt::Key_PageDown);
  QTest::keyClick(&bar, Qt::Key_Left);
  QTest::keyClick(&bar, Qt::Key_Up);
  QTest::keyClick(&bar, Qt::Key_PageUp);
  EXPECT_EQ(changes, (std::vector<int>{2, 3, 4, 5, 6, 5, 4, 3}));
  QTest::keyClick(&bar, Qt::Key_End);
  EXPECT_EQ(bar.Position(), 500);
  QTest::keyClick(&bar, Qt::Key_Right);
  QTest::keyClick(&bar, Qt::Key_Home);
  EXPECT_EQ(bar.Position(), 1);
  EXPECT_EQ(changes.size(), 10u) << "no change at Max, so no OnChange";

  // Dragging the thumb sets the position continuously on the way.
  changes.clear();
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(20, 8));
  for (int x = 30; x <= 90; x += 10) {
    QTest::mouseMove(&bar, QPoint(x, 8));
  }
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(90, 8));
  EXPECT_GE(changes.size(), 5u);
  EXPECT_TRUE(std::is_sorted(changes.begin(), changes.end()));
  EXPECT_GT(bar.Position(), 250);
  EXPECT_LE(bar.Position(), 500);

  bar.SetPosition(9999);
  EXPECT_EQ(bar.Position(), 500);
  EXPECT_EQ(bar.focusPolicy(), Qt::StrongFocus);
}

class Timer : public testing::Test {
 protected:
  Timer() {
    timer.SetOnTimer([this](TObject* sender) {
      EXPECT_EQ(sender, &timer);
      ++ticks;
    });
  }

  TTimer timer{nullptr, {.Enabled = false, .Interval = 10}};
  int ticks = 0;
};

// Checks of when ticks come, which need the process to run at full speed (not under valgrind).
class TimerTiming : public Timer {};

TEST_F(Timer, RunsOnlyWhenEnabledWithAnIntervalAndAHandler) {
  EXPECT_FALSE(timer.Running());
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Running());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));

  timer.SetInterval(0);
  EXPECT_FALSE(timer.Running());
  timer.SetInterval(5);
  EXPECT_TRUE(timer.Running());
  timer.SetOnTimer(nullptr);
  EXPECT_FALSE(timer.Running());

  TTimer unattached(nullptr, {.Enabled = true, .Interval = 10});
  EXPECT_FALSE(unattached.Running());
  unattached.SetOnTimer([](TObject*) {});
  EXPECT_TRUE(unattached.Running());
}

TEST_F(Timer, AStoppedTimerNeverTicksLate) {
  timer.SetInterval(1);
  timer.SetEnabled(true);
  QTest::qSleep(20);  // expirations pile up unread
  timer.SetEnabled(false);
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTiming, SettingTheValueItHasDoesNotRestartTheCountdown) {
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

TEST_F(TimerTiming, HonoursIntervalsBelowTheClassicTenMillisecondFloor) {
  timer.SetInterval(1);
  timer.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  RunEventLoopFor(200);
  const double perSecond = ticks * 1000.0 / static_cast<double>(clock.elapsed());
  EXPECT_GT(perSecond, 200.0) << "a 1 ms timer must tick far faster than a 10 ms floor allows";
}

TEST_F(Timer, ANestedEventLoopInsideTheHandlerDoesNotReenterIt) {
  int depth = 0;
  int deepest = 0;
  timer.SetOnTimer([&](TObject*) {
    ++ticks;
    ++depth;
    deepest = std::max(deepest, depth);
    if (ticks == 1) {
      QEventLoop nested;
      QTimer::singleShot(50, &nested, &QEventLoop::quit);
      nested.exec();
    }
    --depth;
  });
  timer.SetInterval(1);
  timer.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }));
  EXPECT_EQ(deepest, 1);
}

TEST_F(Timer, CannotStartAtTheDescriptorLimitAndRaisesNotEnoughTimers) {
  {
    DescriptorLimit noMoreDescriptors;
    try {
      timer.SetEnabled(true);
      ADD_FAILURE() << "no error raised";
    } catch (const EOutOfResources& error) {
      EXPECT_STREQ(error.what(), "Not enough timers available");
    }
  }
  EXPECT_TRUE(timer.Enabled());
  EXPECT_FALSE(timer.Running());
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0);

  timer.SetInterval(5);
  EXPECT_TRUE(timer.Running());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }));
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
  EXPECT_EQ(box->windowTitle(), TApplication::Instance()->Title());
  QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));

  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  box = WaitForErrorBox();
  ASSERT_NE(box, nullptr);
  box->close();
}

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
  EXPECT_EQ(MulDiv(-11, 120, 96), -14);
  EXPECT_EQ(MulDiv(128, 16, 13), 158);  // 157.5
  EXPECT_EQ(MulDiv(-128, 16, 13), -158);
  EXPECT_EQ(MulDiv(160, 16, 13), 197);
  EXPECT_EQ(MulDiv(11, 72, 96), 8);
  EXPECT_EQ(MulDiv(Limits::max(), 2, 1), Limits::max());
  EXPECT_EQ(MulDiv(Limits::min(), 2, 1), Limits::min());
  EXPECT_EQ(ScaledBounds({88, 128, 49, 33}, 16, 13), (TBounds{108, 158, 61, 40}));
}

}  // namespace
