// The spin edit's selection keeps its direction through the box's dropping of Qt's undo history.
// The box drops it after every event that added to it; a key comes after a shortcut check that
// already did, but an input method commits text and sets the selection in one event, from the
// start of the text to its end or from the end to the start. The direction decides which end the
// next Shift+arrow moves.

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QTest>

#include "Printers.h"
#include "TSpinEdit.h"

namespace {

struct CommitCase {
  const char* Name;
  int Start;   // of the selection the input method sets, in the text after the commit
  int Length;  // negative for one made backwards, the caret at its start
  QString Selected;
  int Caret;
  QString SelectedAfterShiftRight;
};

// The box holds "0" with the caret at its end; the input method commits "56".
const CommitCase Cases[] = {
    {"the whole text, backwards", 3, -3, "056", 0, "56"},
    {"the whole text, forwards", 0, 3, "056", 3, "056"},
    {"the committed text, backwards", 3, -2, "56", 1, "6"},
    {"the committed text, forwards", 1, 2, "56", 3, "56"},
    {"the first digit, backwards", 1, -1, "0", 0, ""},
};

TEST(SpinEditSelection, AnInputMethodsSelectionKeepsItsDirection) {
  for (const CommitCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    TSpinEdit edit(nullptr, {.Bounds = {0, 0, 41, 22}, .MinValue = 0, .MaxValue = 1000});
    edit.setFocus();
    edit.end(false);
    QInputMethodEvent commit({}, {{QInputMethodEvent::Selection, c.Start, c.Length, {}}});
    commit.setCommitString("56");
    QCoreApplication::sendEvent(&edit, &commit);
    ASSERT_EQ(edit.text(), "056");
    EXPECT_EQ(edit.selectedText(), c.Selected);
    EXPECT_EQ(edit.cursorPosition(), c.Caret) << "the caret";
    // The caret's end of the selection moves; the other stays.
    QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edit.selectedText(), c.SelectedAfterShiftRight);
  }
}

}  // namespace
