// What any client on the accessibility bus may send a spin edit or a scroll bar: every offset and
// every number, as Qt's AT-SPI bridge passes them on. Cut, copy and paste are done as the bridge
// does them: the range read into the clipboard and deleted, the clipboard inserted.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "Printers.h"
#include "accessibility/AccessibleText.h"
#include "controls/TButton.h"
#include "controls/TLabel.h"
#include "controls/TScrollBar.h"
#include "controls/TSpinEdit.h"

namespace {

// Each character is its own offset, so a result shows at once which offsets were touched:
// "0156789" is the text without 2, 3 and 4.
constexpr auto Digits = "0123456789";

// The reading and the editing side of one control. It holds references only, so it must not
// outlive the control's interface.
struct TTextOperations {
  QAccessibleTextInterface& Text;
  QAccessibleEditableTextInterface& Editable;
};

// The text is read before it is deleted; the other way round, the clipboard would get whatever had
// moved into the range. Both calls get the client's raw offsets. A reversed range reads as empty,
// so the clipboard is emptied although the box does not change.
void Cut(const TTextOperations& edit, int start, int end) {
  QGuiApplication::clipboard()->setText(edit.Text.text(start, end));
  edit.Editable.deleteText(start, end);
}

void Copy(const TTextOperations& edit, int start, int end) {
  QGuiApplication::clipboard()->setText(edit.Text.text(start, end));
}

// Inserts what the clipboard holds at that moment: "clip" from SetUp, unless the operation itself
// has copied something before.
void Paste(const TTextOperations& edit, int position) {
  edit.Editable.insertText(position, QGuiApplication::clipboard()->text());
}

// One operation on a box holding Digits, and the state it must leave. The entries are filled by
// position, so a case that names a selection or a caret has to spell out the clipboard and the
// limit before it too.
struct TextCase {
  const char* Name;
  std::function<void(const TTextOperations&)> Operation;
  QString Text;                         // the box's text afterwards
  QString Clipboard = "clip";           // what the clipboard holds afterwards
  int MaxLength = 32767;                // the box's length limit
  std::pair<int, int> Selection{0, 0};  // selection start and end afterwards; 0, 0 for none
  int Caret = -1;                       // the caret afterwards, when the case is about it
};

// Ranges exclude their end. An end of -1 means the end of the text, while other negative offsets,
// and -1 as a position, mean its start. A reversed range is empty and lies at its first offset, so
// replacing 8..2 inserts at 8. Inserted text is cut to the room left: with a limit of 12 and ten
// digits "abcdef" gives only "ab", while replacing 0..2 first frees two places and so takes
// "abcd".
const TextCase TextCases[] = {
    {"delete from 2 to 5", [](auto& e) { e.Editable.deleteText(2, 5); }, "0156789"},
    {"delete reversed 5..2 changes nothing", [](auto& e) { e.Editable.deleteText(5, 2); }, Digits},
    {"delete 0..-100 changes nothing", [](auto& e) { e.Editable.deleteText(0, -100); }, Digits},
    {"delete 0..-100000 changes nothing", [](auto& e) { e.Editable.deleteText(0, -100000); },
     Digits},
    {"delete from before the start", [](auto& e) { e.Editable.deleteText(-5, 3); }, "3456789"},
    {"delete past the end", [](auto& e) { e.Editable.deleteText(8, 100); }, "01234567"},
    {"delete to the end, -1", [](auto& e) { e.Editable.deleteText(2, -1); }, "01"},
    {"delete the extremes",
     [](auto& e) {
       // Both ends have to be brought into 0..10 before any length is computed; the difference of
       // these two does not fit an int.
       e.Editable.deleteText(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
     },
     ""},
    {"insert before the start", [](auto& e) { e.Editable.insertText(-3, "ab"); }, "ab0123456789"},
    {"insert at -1, before the start", [](auto& e) { e.Editable.insertText(-1, "ab"); },
     "ab0123456789"},
    {"insert past the end", [](auto& e) { e.Editable.insertText(99, "ab"); }, "0123456789ab"},
    {"replace reversed 8..2 inserts at 8", [](auto& e) { e.Editable.replaceText(8, 2, "ab"); },
     "01234567ab89"},
    {"replace past the end", [](auto& e) { e.Editable.replaceText(7, 50, "x"); }, "0123456x"},
    {"cut from 2 to 5", [](auto& e) { Cut(e, 2, 5); }, "0156789", "234"},
    {"cut reversed 8..2 changes nothing", [](auto& e) { Cut(e, 8, 2); }, Digits, ""},
    {"cut to the end", [](auto& e) { Cut(e, 7, -1); }, "0123456", "789"},
    {"copy from before the start", [](auto& e) { Copy(e, -10, 3); }, Digits, "012"},
    {"copy past the end", [](auto& e) { Copy(e, 8, 1000); }, Digits, "89"},
    {"paste past the end", [](auto& e) { Paste(e, 100); }, "0123456789clip"},
    {"paste before the start", [](auto& e) { Paste(e, -100); }, "clip0123456789"},
    {"paste at -1, before the start", [](auto& e) { Paste(e, -1); }, "clip0123456789"},
    {"insert into a full box changes nothing", [](auto& e) { e.Editable.insertText(0, "ab"); },
     Digits, "clip", 10},
    {"insert what fits of the text, nothing cut from the end",
     [](auto& e) { e.Editable.insertText(0, "abcdef"); }, "ab0123456789", "clip", 12},
    {"replace with what fits", [](auto& e) { e.Editable.replaceText(0, 2, "abcdefgh"); },
     "abcd23456789", "clip", 12},
    {"paste into a full box changes nothing", [](auto& e) { Paste(e, 5); }, Digits, "clip", 10},
    {"select from 3 to 7",
     [](auto& e) { e.Text.setSelection(0, 3, 7); },
     Digits,
     "clip",
     32767,
     {3, 7}},
    {"select from before the start",
     [](auto& e) { e.Text.setSelection(0, -1, 4); },
     Digits,
     "clip",
     32767,
     {0, 4}},
    {"select past the end",
     [](auto& e) { e.Text.addSelection(6, 600); },
     Digits,
     "clip",
     32767,
     {6, 10}},
    {"select reversed 7..3 selects nothing, caret at 7",
     [](auto& e) { e.Text.setSelection(0, 7, 3); },
     Digits,
     "clip",
     32767,
     {0, 0},
     7},
    {"caret before the start",
     [](auto& e) { e.Text.setCursorPosition(-9); },
     Digits,
     "clip",
     32767,
     {0, 0},
     0},
    {"caret past the end",
     [](auto& e) { e.Text.setCursorPosition(50); },
     Digits,
     "clip",
     32767,
     {0, 0},
     10},
    {"scroll to a reversed range",
     [](auto& e) { e.Text.scrollToSubstring(60, -60); },
     Digits,
     "clip",
     32767,
     {0, 0},
     10},
};

class AccessibleInput : public testing::Test {
 protected:
  // Run by the test framework before each test and again by the tests for each case, so it must
  // restore the state whatever the last case left. The clipboard belongs to the whole application
  // and would otherwise carry over.
  void SetUp() override {
    edit.setText(Digits);
    QGuiApplication::clipboard()->setText("clip");
  }

  QAccessibleInterface& Interface(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(found, nullptr);
    return *found;
  }

  // Has no parent, so the fixture owns it. Its range of 0..10 bounds values that are set, not the
  // text, which is why the box can hold Digits.
  TSpinEdit edit{nullptr, {.Bounds = {0, 0, 41, 22}, .MinValue = 0, .MaxValue = 10, .Value = 5}};
  TScrollBar bar{nullptr, {.Bounds = {0, 0, 121, 16}, .Min = 1, .Max = 500, .Position = 250}};
};

TEST_F(AccessibleInput, TextOperationsTakeAnyOffsetsAndChangeOnlyTheirRange) {
  for (const TextCase& c : TextCases) {
    SCOPED_TRACE(c.Name);
    // Runs while the previous case's length limit is still in force. That works because no limit
    // in the table is below 10, the length of Digits; a smaller one would cut the text of the case
    // after it.
    SetUp();
    edit.setMaxLength(c.MaxLength);
    // Clears any selection left by the case before, so the selection checked below comes from this
    // operation alone.
    edit.deselect();
    QAccessibleInterface& accessible = Interface(&edit);
    ASSERT_NE(accessible.textInterface(), nullptr);
    ASSERT_NE(accessible.editableTextInterface(), nullptr);
    c.Operation({*accessible.textInterface(), *accessible.editableTextInterface()});
    EXPECT_EQ(edit.text(), c.Text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.Clipboard);
    // Neither is a value the table expects, so a call that leaves them unset fails instead of
    // passing as "no selection".
    int start = -1;
    int end = -1;
    accessible.textInterface()->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), c.Selection);
    // Only cases about the caret name one; the others leave it unchecked at -1.
    if (c.Caret >= 0) {
      EXPECT_EQ(accessible.textInterface()->cursorPosition(), c.Caret);
    }
  }
}

// A character beyond 16 bits is two of Qt's offsets; a client's offset between them never
// leaves half of it in the box. The box holds "1😀2".
TEST_F(AccessibleInput, EditsNeverLeaveHalfACharacter) {
  const QString face = QString::fromUcs4(U"\U0001F600");
  // The offsets are: "1" at 0, the face at 1 and 2, "2" at 3, the end at 4. A range that touches
  // half of the face grows to take all of it, so 1..2 and 2..3 both delete 1..3. An insertion at 2
  // moves back to 1. With a limit of 5 there is one place left and the face needs two, so nothing
  // goes in; with 6, one of the two faces fits.
  const struct {
    const char* Name;
    std::function<void(const TTextOperations&)> Operation;
    QString Text;
    int MaxLength = 32767;
  } cases[] = {
      {"delete up to its middle", [](auto& e) { e.Editable.deleteText(1, 2); }, "12"},
      {"delete from its middle", [](auto& e) { e.Editable.deleteText(2, 3); }, "12"},
      {"insert in its middle", [](auto& e) { e.Editable.insertText(2, "x"); }, "1x" + face + "2"},
      {"replace from its middle", [](auto& e) { e.Editable.replaceText(2, 4, "y"); }, "1y"},
      {"insert it where only half fits", [face](auto& e) { e.Editable.insertText(0, face); },
       "1" + face + "2", 5},
      {"insert two where one fits", [face](auto& e) { e.Editable.insertText(4, face + face); },
       "1" + face + "2" + face, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Set before the text, which takes four places and fits every limit in the table.
    edit.setMaxLength(c.MaxLength);
    edit.setText("1" + face + "2");
    QAccessibleInterface& accessible = Interface(&edit);
    c.Operation({*accessible.textInterface(), *accessible.editableTextInterface()});
    EXPECT_EQ(edit.text(), c.Text);
  }
  // The last case left a limit of 6; the selection check below is to run without it.
  edit.setMaxLength(32767);
  edit.setText("1" + face + "2");
  QAccessibleTextInterface& text = *Interface(&edit).textInterface();
  // The end at 2 lies inside the face, so the selection reaches on to 3.
  text.setSelection(0, 0, 2);
  int start = -1;
  int end = -1;
  text.selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 3));
}

TEST_F(AccessibleInput, TextReadTakesAnyOffsets) {
  // Reads follow the same rules for offsets as edits: -100..-50 collapses to the start and 20..30
  // to the end, both empty, while -4..200 is the whole text.
  const struct {
    int Start;
    int End;
    QString Read;
  } cases[] = {
      {3, 1, ""},      {-4, 200, Digits},
      {0, -1, Digits}, {8, -1, "89"},
      {-100, -50, ""}, {20, 30, ""},
      {2, 4, "23"},    {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), Digits}};
  QAccessibleTextInterface& text = *Interface(&edit).textInterface();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << ".." << c.End);
    EXPECT_EQ(text.text(c.Start, c.End), c.Read);
  }
}

// The spin edit's range is 0..10 and it starts at 5; the scroll bar's 1..500, from 250.
TEST_F(AccessibleInput, AValueBeyondTheRangeGivesItsNearerEndAndNoNumberChangesNothing) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  // One value is sent to both controls, so each row has two results: 500 is the scroll bar's
  // maximum but becomes 10 in the spin edit. Fractions are rounded to the nearest whole number,
  // with 3.5 going up to 4. The large values fit no int and must be clamped while still doubles.
  const struct {
    const char* Name;
    // A QVariant and not a double, so that a string and an empty value can be sent as well.
    QVariant Value;
    int SpinEdit;
    int ScrollBar;
  } cases[] = {
      {"NaN", std::nan(""), 5, 250},
      {"not a number at all", QVariant("abc"), 5, 250},
      {"nothing", QVariant(), 5, 250},
      {"infinity", infinity, 10, 500},
      {"minus infinity", -infinity, 0, 1},
      {"1e300", 1e300, 10, 500},
      {"2^31", std::ldexp(1.0, 31), 10, 500},
      {"2^53", std::ldexp(1.0, 53), 10, 500},
      {"-2^31 - 1", -std::ldexp(1.0, 31) - 1, 0, 1},
      {"-1e300", -1e300, 0, 1},
      {"within, rounded up from a half", 3.5, 4, 4},
      {"within, rounded down", 7.4, 7, 7},
      {"just below the lowest", 0.6, 1, 1},
      {"a whole number", 8, 8, 8},
      {"the highest", 500, 10, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    // Both controls go back to their starting values for every row. Otherwise a row that expects
    // no change would see the result of the row before.
    edit.setText("5");
    bar.setValue(250);
    Interface(&edit).valueInterface()->setCurrentValue(c.Value);
    Interface(&bar).valueInterface()->setCurrentValue(c.Value);
    EXPECT_EQ(edit.text(), QString::number(c.SpinEdit));
    EXPECT_EQ(bar.value(), c.ScrollBar);
    // The value read back must be the clamped one, not the number that was sent.
    EXPECT_EQ(Interface(&bar).valueInterface()->currentValue(), c.ScrollBar);
  }
}

// The value is told in two forms, as a number through the value interface and as text; "250" is
// the position the fixture gave the bar.
TEST_F(AccessibleInput, ScrollBarTellsItsRangeAndStep) {
  QAccessibleInterface& accessible = Interface(&bar);
  EXPECT_EQ(accessible.role(), QAccessible::ScrollBar);
  ASSERT_NE(accessible.valueInterface(), nullptr);
  EXPECT_EQ(accessible.valueInterface()->minimumValue(), 1);
  EXPECT_EQ(accessible.valueInterface()->maximumValue(), 500);
  EXPECT_EQ(accessible.valueInterface()->minimumStepSize(), 1);
  EXPECT_EQ(accessible.text(QAccessible::Value), "250");
}

// The box holds "12 34. 5"; where an offset has no item, the answer is empty at the offset's
// nearer end of the text.
TEST_F(AccessibleInput, TextItemsAreAnsweredAtEveryOffset) {
  constexpr int lowest = std::numeric_limits<int>::min();
  constexpr int highest = std::numeric_limits<int>::max();
  using enum TTextSide;
  // The text has length 8, with spaces at 2 and 6 and the full stop at 5. Spaces count as word
  // items of their own, so the item after "12" is " " at 2..3. An offset of -1 stands for 8, the
  // end: there a word, sentence or line is the last one, but a character is empty. From -2 down
  // the answer is empty at 0, from 9 up empty at 8.
  const struct {
    QAccessible::TextBoundaryType Boundary;
    TTextSide Side;
    int Offset;
    QString Text;
    int Start;
    int End;
  } cases[] = {
      {QAccessible::CharBoundary, At, 0, "1", 0, 1},
      {QAccessible::CharBoundary, At, 7, "5", 7, 8},
      {QAccessible::CharBoundary, At, 8, "", 8, 8},
      {QAccessible::CharBoundary, At, -1, "", 8, 8},
      {QAccessible::CharBoundary, Before, 8, "5", 7, 8},
      {QAccessible::CharBoundary, Before, 0, "", 0, 0},
      {QAccessible::CharBoundary, After, 7, "", 8, 8},
      {QAccessible::CharBoundary, After, 0, "2", 1, 2},
      {QAccessible::WordBoundary, At, 1, "12", 0, 2},
      {QAccessible::WordBoundary, At, 2, " ", 2, 3},
      {QAccessible::WordBoundary, At, 4, "34", 3, 5},
      {QAccessible::WordBoundary, At, 8, "5", 7, 8},
      {QAccessible::WordBoundary, At, -1, "5", 7, 8},
      {QAccessible::WordBoundary, Before, 8, " ", 6, 7},
      {QAccessible::WordBoundary, Before, 1, "", 0, 0},
      {QAccessible::WordBoundary, After, 0, " ", 2, 3},
      {QAccessible::WordBoundary, After, -1, "", 8, 8},
      {QAccessible::SentenceBoundary, At, 3, "12 34. ", 0, 7},
      {QAccessible::SentenceBoundary, At, 8, "5", 7, 8},
      {QAccessible::SentenceBoundary, At, -1, "5", 7, 8},
      {QAccessible::SentenceBoundary, Before, -1, "12 34. ", 0, 7},
      {QAccessible::SentenceBoundary, After, 0, "5", 7, 8},
      {QAccessible::LineBoundary, At, 8, "12 34. 5", 0, 8},
      {QAccessible::LineBoundary, At, -1, "12 34. 5", 0, 8},
      {QAccessible::LineBoundary, Before, 4, "", 0, 0},
      {QAccessible::LineBoundary, After, 4, "", 8, 8},
      {QAccessible::ParagraphBoundary, At, 0, "12 34. 5", 0, 8},
      {QAccessible::ParagraphBoundary, At, -1, "12 34. 5", 0, 8},
      {QAccessible::NoBoundary, At, 5, "12 34. 5", 0, 8},
      {QAccessible::WordBoundary, At, 9, "", 8, 8},
      {QAccessible::WordBoundary, At, -2, "", 0, 0},
      {QAccessible::LineBoundary, At, highest, "", 8, 8},
      {QAccessible::SentenceBoundary, Before, lowest, "", 0, 0},
      {QAccessible::CharBoundary, After, highest, "", 8, 8},
  };
  edit.setText("12 34. 5");
  QAccessibleTextInterface& text = *Interface(&edit).textInterface();
  using TRead =
      QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "boundary " << c.Boundary << ", side "
                                    << static_cast<int>(c.Side) << ", offset " << c.Offset);
    // The three readers share one signature, so the case's side only picks which one is called.
    const TRead read = c.Side == Before ? &QAccessibleTextInterface::textBeforeOffset
                       : c.Side == At   ? &QAccessibleTextInterface::textAtOffset
                                        : &QAccessibleTextInterface::textAfterOffset;
    // No case expects -5, so a reader that does not set its outputs is caught.
    int start = -5;
    int end = -5;
    EXPECT_EQ((text.*read)(c.Offset, c.Boundary, &start, &end), c.Text);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(c.Start, c.End));
  }
}

// Qt's own text interfaces inherit a search that never ends at the end of the text: every object
// that has one, the error box's included, must answer every kind of item at every offset with a
// part of its own text.
TEST_F(AccessibleInput, EveryObjectWithTextAnswersEveryItemAtEveryOffset) {
  // Declared before its children, so they are destroyed first and the window never deletes objects
  // that live on the stack.
  QWidget window;
  TLabel label(&window, {.Bounds = {0, 0, 80, 13}, .Caption = "Шаг по горизонтали", .Font = {}});
  TButton button(&window, {.Bounds = {0, 20, 75, 25}, .Caption = "Пуск", .Font = {}});
  TSpinEdit spin(&window, {.Bounds = {0, 50, 41, 22}, .MinValue = 0, .MaxValue = 10, .Value = 3});
  // Brings in text objects that Qt makes itself and not our controls. It is opened with show,
  // which returns at once, where exec would wait for an answer.
  QMessageBox box(QMessageBox::Critical, "Движение", "Not enough timers available.",
                  QMessageBox::Ok, &window);
  window.show();
  box.show();
  const QAccessible::TextBoundaryType boundaries[] = {
      QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
      QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
  // Starts one level above the window, at the application, because the message box is a top-level
  // window of its own and would not be found among the window's children.
  std::vector<QAccessibleInterface*> pending{Interface(&window).parent()};
  int withText = 0;
  while (!pending.empty()) {
    QAccessibleInterface* accessible = pending.back();
    pending.pop_back();
    for (int i = 0; i < accessible->childCount(); ++i) {
      // A child may be null and is then passed over.
      if (QAccessibleInterface* child = accessible->child(i)) {
        pending.push_back(child);
      }
    }
    QAccessibleTextInterface* text = accessible->textInterface();
    // The children are already queued by now, so an object without text still leads to those below
    // it that have some.
    if (!text) {
      continue;
    }
    ++withText;
    const QString whole = text->text(0, text->characterCount());
    const int length = text->characterCount();
    SCOPED_TRACE(testing::Message() << accessible->object()->metaObject()->className() << " \""
                                    << whole.toStdString() << "\"");
    // Offsets outside the text come first, then each one from 0 up to and including the length,
    // where an item may be empty.
    std::vector<int> offsets{std::numeric_limits<int>::min(), -2, -1, length + 1,
                             std::numeric_limits<int>::max()};
    for (int offset = 0; offset <= length; ++offset) {
      offsets.push_back(offset);
    }
    for (const QAccessible::TextBoundaryType boundary : boundaries) {
      for (const int offset : offsets) {
        for (const auto read :
             {&QAccessibleTextInterface::textBeforeOffset, &QAccessibleTextInterface::textAtOffset,
              &QAccessibleTextInterface::textAfterOffset}) {
          int start = -5;
          int end = -5;
          const QString item = (text->*read)(offset, boundary, &start, &end);
          // Stops the test at the first bad range, since the next check cuts the text with these
          // numbers. The starting -5 fails here too, so a reader that leaves its outputs unset
          // does not pass.
          ASSERT_TRUE(0 <= start && start <= end && end <= length)
              << "boundary " << boundary << ", offset " << offset << ": " << start << ".." << end;
          // The returned text and the returned range have to agree, and not just each be plausible
          // alone.
          EXPECT_EQ(item, whole.mid(start, end - start));
        }
      }
    }
  }
  // Without this the test would pass if the walk found no text at all.
  EXPECT_GE(withText, 1);
}

// A screen reader asks for a range's extents one character at a time: each character is
// measured from the text measured once, and a character outside the text is none.
TEST_F(AccessibleInput, CharacterBoxesLieSideBySideAndOutsideTheTextThereIsNone) {
  // The limit goes up first, so that the longest text used here is not cut when it is set.
  edit.setMaxLength(32767);
  edit.setText(QString(32767, u'7'));
  edit.setCursorPosition(0);
  QAccessibleTextInterface& text = *Interface(&edit).textInterface();
  QRect previous = text.characterRect(0);
  // Boxes of no width would also lie side by side, so the first is checked to have one.
  EXPECT_GT(previous.width(), 0);
  for (int offset = 1; offset < 32767; ++offset) {
    const QRect box = text.characterRect(offset);
    // Uses left plus width because QRect's right() is one less: a box at 10 of width 7 has right()
    // 16, and the next must start at 17. It stops at the first gap, as each later box is measured
    // against the one before it.
    ASSERT_EQ(box.left(), previous.left() + previous.width()) << offset;
    previous = box;
  }
  // 32767 is the length itself, the first offset with no character. Here -1 does not stand for the
  // end but is outside like the others.
  for (const int outside :
       {-1, 32767, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    EXPECT_TRUE(text.characterRect(outside).isNull()) << outside;
  }
}

}  // namespace
