// The spin edit's one level of undo, through its keys and its context menu, and how the box is
// entered.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <functional>
#include <vector>

#include "Printers.h"
#include "controls/TSpinEdit.h"

namespace {

// The range 0 to 10 decides what stepping gives in the tests below; top only moves the box down,
// so that several can share one window.
TSpinEdit::TSettings BoxSettings(int top = 0) {
  return {.Bounds = {0, top, 41, 22}, .MinValue = 0, .MaxValue = 10};
}

class SpinEditBox : public testing::Test {
 protected:
  SpinEditBox() {
    // Logs the text as it stands when the change is reported, so a test can check both how many
    // reports came and what the box held at each.
    edit.SetOnChange([this](TObject*) { changes.push_back(edit.text()); });
  }

  TSpinEdit edit{nullptr, BoxSettings()};
  std::vector<QString> changes;
};

TEST_F(SpinEditBox, KeepsOneLevelOfUndo) {
  QTest::keyClicks(&edit, "1");
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "0") << "the first change undone";
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "01") << "undoing again redoes";
  QTest::keyClicks(&edit, "2");
  // Typing is logged too; clearing here leaves only the undo and the redo for the comparison
  // below.
  changes.clear();
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "01");
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "012");
  EXPECT_EQ(changes, (std::vector<QString>{"01", "012"}));

  // 32767 characters is QLineEdit's default maximum length. Pasted over the selected text, they
  // must still come back as one step, to "012".
  QGuiApplication::clipboard()->setText(QString(32767, u'7'));
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text().size(), 32767);
  EXPECT_FALSE(edit.isUndoAvailable()) << "QLineEdit's own history, a command per character";
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "012");

  QTest::keyClick(&edit, Qt::Key_Up);  // a rewrite by the program clears the undo
  // "012" reads as 12, already above the maximum, so the step ends at 10. Had the undo survived,
  // the next Ctrl+Z would change that text.
  EXPECT_EQ(edit.text(), "10");
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "10");
}

// Opens the box's context menu as a right click would.
QMenu* OpenContextMenu(TSpinEdit& edit) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
  // sendEvent delivers before it returns, so the popup can be looked up at once. The result is
  // null when no popup is open or it is not a QMenu, which callers check first.
  QCoreApplication::sendEvent(&edit, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The menu's entry that Qt captions so, in whatever language Qt speaks.
QAction* Entry(const QMenu& menu, const char* caption) {
  const QString text = QCoreApplication::translate("QLineEdit", caption);
  for (QAction* action : menu.actions()) {
    // Qt puts the shortcut after a tab in the action's text, so "&Undo\tCtrl+Z" is compared as
    // "&Undo". The ampersand counts, so captions must be spelled as in Qt's source.
    if (!action->isSeparator() && action->text().section(u'\t', 0, 0) == text) {
      return action;
    }
  }
  return nullptr;
}

void CloseMenus() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
  }
}

struct UndoCase {
  const char* Name;
  // Run once on each of two boxes, so it must leave both in the same state. A std::function is
  // needed because the lambda made by type captures its keys.
  std::function<void(TSpinEdit&)> Prepare;
  bool CanUndo;
};

TEST(SpinEditMenu, UndoIsEnabledExactlyWhenCtrlZUndoesAndDoesTheSame) {
  const auto type = [](const char* keys) {
    return [keys](TSpinEdit& edit) { QTest::keyClicks(&edit, keys); };
  };
  const UndoCase cases[] = {
      {"Untouched", [](TSpinEdit&) {}, false},
      {"Typed", type("1"), true},
      {"TypedThenUndone",
       [](TSpinEdit& edit) {
         QTest::keyClicks(&edit, "1");
         // Still undoable: the single level swaps two texts, so the next Ctrl+Z brings "01" back.
         QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
       },
       true},
      {"TypedThenStepped",
       [](TSpinEdit& edit) {
         QTest::keyClicks(&edit, "1");
         QTest::keyClick(&edit, Qt::Key_Up);
       },
       false},
      {"SetByTheProgram", [](TSpinEdit& edit) { edit.setText("5"); }, false},
      {"SetThenTyped",
       [](TSpinEdit& edit) {
         edit.setText("5");
         QTest::keyClicks(&edit, "3");
       },
       true},
      {"Pasted",
       [](TSpinEdit& edit) {
         QGuiApplication::clipboard()->setText("7");
         edit.selectAll();
         QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
       },
       true},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Two boxes, because undoing by key would already have swapped the text the menu is to undo.
    TSpinEdit byKey(nullptr, BoxSettings());
    TSpinEdit byMenu(nullptr, BoxSettings());
    c.Prepare(byKey);
    c.Prepare(byMenu);
    const QString before = byKey.text();
    QTest::keyClick(&byKey, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(byKey.text() != before, c.CanUndo) << "Ctrl+Z";

    // The QPointer turns null if the menu is deleted when it closes, where a plain pointer would
    // dangle.
    const QPointer<QMenu> menu = OpenContextMenu(byMenu);
    ASSERT_NE(menu, nullptr);
    QAction* undo = Entry(*menu, "&Undo");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->isEnabled(), c.CanUndo);
    // Clicked even when disabled: the entry then does nothing, and both texts must have stayed as
    // they were.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(undo).center());
    EXPECT_EQ(byMenu.text(), byKey.text()) << "the menu's Undo does what Ctrl+Z does";
    CloseMenus();
  }
}

// A classic box has one level of undo and no redo; Qt's redo keys find nothing to redo either.
TEST_F(SpinEditBox, HasNoRedoInTheMenuAndNoneOnTheKeys) {
  QTest::keyClicks(&edit, "1");
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  // Makes sure there is an undone change, "01", that a working redo key would bring back.
  ASSERT_EQ(edit.text(), "0");
  QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(edit.text(), "0");

  const QPointer<QMenu> menu = OpenContextMenu(edit);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Entry(*menu, "&Redo"), nullptr);
  for (const char* kept : {"&Undo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
    EXPECT_NE(Entry(*menu, kept), nullptr) << kept;
  }
  EXPECT_FALSE(menu->actions().front()->isSeparator());
  CloseMenus();
}

// Tab and Backtab select the whole text of the box they enter; a click puts the caret where it
// falls instead.
TEST(SpinEditFocus, EnteringWithTheKeyboardSelectsTheWholeText) {
  QWidget window;
  // The boxes are 22 high and 30 apart, so they don't overlap. Their order of creation is the tab
  // order: before, box, after.
  TSpinEdit before(&window, BoxSettings(0));
  TSpinEdit box(&window, BoxSettings(30));
  TSpinEdit after(&window, BoxSettings(60));
  window.show();
  // Keyboard focus needs an active window; without it the hasFocus checks below could not hold.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box.setText("8");

  before.setFocus();
  QTest::keyClick(&before, Qt::Key_Tab);
  ASSERT_TRUE(box.hasFocus());
  EXPECT_EQ(box.selectedText(), "8") << "Tab";

  // Drops the selection left by Tab, so that what is found next can only come from Backtab.
  box.deselect();
  after.setFocus();
  QTest::keyClick(&after, Qt::Key_Backtab);
  ASSERT_TRUE(box.hasFocus());
  EXPECT_EQ(box.selectedText(), "8") << "Backtab";

  box.deselect();
  after.setFocus();
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(3, 11));
  ASSERT_TRUE(box.hasFocus());
  EXPECT_EQ(box.selectedText(), "") << "a click";
}

}  // namespace
