// The spin edit on its own: how it reads its text, filters keys, steps and clamps.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Printers.h"
#include "controls/ReadWholeNumber.h"
#include "controls/TSpinEdit.h"

namespace {

using Limits = std::numeric_limits<std::int32_t>;

// A number beyond either end of the range gives no value at all; it is neither clamped nor
// wrapped. The cases take each end and the number right after it.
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
    // One case holds digits that are not ASCII, so the text must be decoded as UTF-8.
    EXPECT_EQ(ReadWholeNumber(QString::fromUtf8(c.Text)), c.Value) << '"' << c.Text << '"';
  }
}

// A box with the range 0 to 10, a log of its text after every change and a count of the keys it
// refused. The handler is connected once the box exists, so the initial "0" is not in the log. The
// spy takes the box's address and is therefore declared after it.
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
  // Setting the text from code reports a change just as typing does, and it bypasses the key
  // filter, which is how "abc" gets in.
  EXPECT_EQ(changes, (std::vector<QString>{"25", "-3", "abc"}));
}

TEST_F(SpinEditBox, RefusesEveryTypedCharacterButDigitsSignsTheSeparatorAndControlKeys) {
  QTest::keyClicks(&edit, "1+-");
  QTest::keyClicks(&edit, QLocale().decimalPoint());
  // The box starts with "0" and the caret after it, so typed characters are appended. The filter
  // looks at one character at a time: "01+-" passes although it is no number.
  EXPECT_EQ(edit.text(), "01+-" + QLocale().decimalPoint());
  EXPECT_EQ(refusals.count(), 0);

  QTest::keyClicks(&edit, "a Z/");
  // No Qt key is named for this letter, so the event carries it as text with an unknown key code.
  QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QStringLiteral("Ж"), {});
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClick(&edit, Qt::Key_Enter);
  // Four characters from "a Z/", the Cyrillic letter, Return and Enter make seven.
  EXPECT_EQ(refusals.count(), 7);
  EXPECT_EQ(edit.text(), "01+-" + QLocale().decimalPoint());

  QTest::keyClick(&edit, Qt::Key_Backspace);
  // Ctrl+A selects the whole text so that Delete empties the box; neither key may add to the
  // refusals.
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
  // The pasted text does not convert, so the value falls back to the minimum, 0.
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
  // The log also holds the two texts set after the clear, "-3" and "junk", in their places between
  // the steps.
  EXPECT_EQ(changes, (std::vector<QString>{"10", "9", "-3", "0", "junk", "1"}));
}

TEST_F(SpinEditBox, AHeldArrowRepeatsAndTheReleaseAddsNoStep) {
  QToolButton& up = edit.UpButton();
  QTest::mousePress(&up, Qt::LeftButton);
  EXPECT_EQ(edit.text(), "1") << "a step at the press";
  // The press has already made the first step, so reaching "4" takes three repeats.
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit.text() == "4"; }, 2000));
  QTest::mouseRelease(&up, Qt::LeftButton);
  const QString released = edit.text();
  // Long enough for a repeat still pending after the release to show itself.
  QTest::qWait(250);
  EXPECT_EQ(edit.text(), released);
  // Counting up from 0 by one, the text equals the number of steps, and each step must have
  // reported one change.
  EXPECT_EQ(changes.size(), released.toUInt());
}

TEST_F(SpinEditBox, LeavingClampsANumberOutsideTheRangeButNotTextThatDoesNotConvert) {
  struct Case {
    const char* Typed;
    const char* AfterLeaving;
  };
  // "+5" is within the range and stays as typed, sign included, while "+12" is rewritten as "10".
  // The eleven nines do not fit in 32 bits, so they count as text that does not convert and stay.
  const Case cases[] = {{"25", "10"}, {"-3", "0"},  {"7", "7"},
                        {"-", "-"},   {"", ""},     {"99999999999", "99999999999"},
                        {"+5", "+5"}, {"+12", "10"}};
  QWidget window;
  TSpinEdit box(&window, {.Bounds = {0, 0, 41, 22}, .MinValue = 0, .MaxValue = 10});
  TSpinEdit other(&window, {.Bounds = {0, 30, 41, 22}});
  window.show();
  // Focus events reach the boxes only while their window is the active one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (const Case& c : cases) {
    // Each round ends with the focus in the other box, so it has to be brought back before the
    // next text is set.
    box.setFocus(Qt::TabFocusReason);
    box.setText(QString::fromUtf8(c.Typed));
    other.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box.text(), QString::fromUtf8(c.AfterLeaving)) << c.Typed;
  }
}

// Leaving a box and its window's losing the activation look alike to the box: a focus-out.
// Only the first clamps, as the classic box is left only for another control of its window.
TEST(SpinEditFocus, OnlyMovingToAnotherControlOfTheWindowClamps) {
  QWidget window;
  TSpinEdit box(&window, {.Bounds = {0, 0, 41, 22}, .MinValue = 0, .MaxValue = 10});
  TSpinEdit other(&window, {.Bounds = {0, 30, 41, 22}});
  QWidget otherWindow;
  QLineEdit otherField(&otherWindow);  // takes the focus with its window
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box.setFocus(Qt::TabFocusReason);
  box.setText("25");

  otherWindow.show();
  otherWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
  EXPECT_TRUE(otherField.hasFocus());
  EXPECT_EQ(box.text(), "25") << "another window took the activation";

  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(box.hasFocus()) << "the window keeps its focused control";
  EXPECT_EQ(box.text(), "25") << "the window came back";

  QMenu menu;
  menu.addAction(QStringLiteral("Item"));
  menu.popup(window.mapToGlobal(QPoint(0, 0)));
  // Waiting until the menu is on screen makes sure that it really opened before it is closed
  // again.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  menu.close();
  EXPECT_EQ(box.text(), "25") << "a popup menu opened and closed";

  // The same box with the same "25" now does clamp, so the unchanged text above was due to how the
  // focus left.
  QTest::mouseClick(&other, Qt::LeftButton);
  EXPECT_TRUE(other.hasFocus());
  EXPECT_EQ(box.text(), "10") << "a click moved the focus to the other box";
}

// The sum of the value read and the step must not wrap at the ends of the 32-bit range.
TEST_F(SpinEditBox, StepsFromTheEndsOfThe32BitRangeClampWithoutWrapping) {
  // A wrapped sum would clamp to the wrong end: 2147483647 + 1 would turn negative and give "0"
  // where "10" is expected, and -2147483648 - 1 would give "10" where "0" is expected.
  const struct {
    const char* Text;
    Qt::Key Key;
    const char* After;
  } cases[] = {{"2147483647", Qt::Key_Up, "10"},
               {"-2147483648", Qt::Key_Down, "0"},
               {"2147483647", Qt::Key_Down, "10"},
               {"-2147483648", Qt::Key_Up, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + (c.Key == Qt::Key_Up ? " Up" : " Down"));
    edit.setText(QString::fromLatin1(c.Text));
    QTest::keyClick(&edit, c.Key);
    EXPECT_EQ(edit.text(), c.After);
    // The key has replaced the text, so the extreme value is set again before the arrow button
    // takes the same step.
    edit.setText(QString::fromLatin1(c.Text));
    QTest::mouseClick(c.Key == Qt::Key_Up ? &edit.UpButton() : &edit.DownButton(), Qt::LeftButton);
    EXPECT_EQ(edit.text(), c.After) << "with the arrow button";
  }
}

TEST_F(SpinEditBox, AHeldArrowStopsRepeatingWhenAModalBoxOpens) {
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  QToolButton& up = edit.UpButton();
  QTest::mousePress(&up, Qt::LeftButton);
  ASSERT_EQ(edit.text(), "1");
  QMessageBox box(QMessageBox::Critical, "T", "Error.", QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // Unlike exec, open returns at once, so the test goes on with the arrow still held down.
  box.open();
  QTest::qWait(900);  // well past the repeat's first delay
  EXPECT_EQ(edit.text(), "1");
  // The button itself must have come up, not just have stopped repeating.
  EXPECT_FALSE(up.isDown());
  box.close();
  // The late release must neither add a step nor start the repeat again, which the wait after it
  // would reveal.
  QTest::mouseRelease(&up, Qt::LeftButton);
  QTest::qWait(300);
  EXPECT_EQ(edit.text(), "1");
  EXPECT_EQ(changes, (std::vector<QString>{"1"}));
}

}  // namespace
