// Loading a layout described as data, on a small form of the test's own whose creation order
// differs from its tab order.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Layout.h"

namespace {

class TTestForm : public TForm {
 public:
  TButton* Last = nullptr;
  TScrollBar* Bar = nullptr;
  TButton* First = nullptr;
  TLabel* Caption = nullptr;
  TSpinEdit* Edit = nullptr;
  std::vector<std::string> Events;

  void BarChange(TObject*) { Events.push_back("BarChange " + std::to_string(Bar->Position())); }
  void EditChange(TObject*) { Events.push_back("EditChange " + Edit->text().toStdString()); }
  void FirstClick(TObject*) { Events.push_back("FirstClick"); }
  void FormCreate(TObject*) { Events.push_back("FormCreate"); }
};

// A bar that moves from 0 to 4 and a box whose text becomes "3" as they are made.
constinit const TControlEntry<TTestForm> TestControls[] = {
    TEventEntry<TTestForm, TButton>{&TTestForm::Last, "Last", {{10, 90, 75, 25}, "Last", {}, 2}},
    TEventEntry<TTestForm, TScrollBar>{
        &TTestForm::Bar,
        "Bar",
        {.Bounds = {10, 50, 121, 16}, .Min = 1, .Max = 9, .Position = 4, .TabOrder = 1},
        &TTestForm::BarChange,
        {TRANSLATABLE("LayoutTest", "Bar"), TRANSLATABLE("LayoutTest", "From %1 to %2")}},
    TEventEntry<TTestForm, TButton>{
        &TTestForm::First, "First", {{10, 10, 75, 25}, "First", {}, 0}, &TTestForm::FirstClick},
    TEntry<TTestForm, TLabel>{&TTestForm::Caption, "Caption", {{100, 10, 0, 13}, "Caption", {}}},
    TEventEntry<TTestForm, TSpinEdit>{
        &TTestForm::Edit,
        "Edit",
        {.Bounds = {150, 50, 41, 22}, .Value = 3, .TabOrder = 3},
        &TTestForm::EditChange,
        {TRANSLATABLE("LayoutTest", "Edit"), TRANSLATABLE("LayoutTest", "Holds %1 to %2"),
         &TTestForm::Caption}},
};

constinit const TFormLayout<TTestForm> TestLayout{
    .Settings = {.Caption = "Test", .Bounds = {0, 0, 300, 200}},
    .OnCreate = &TTestForm::FormCreate,
    .Controls = TestControls,
};

// The next widget that Tab moves to: widgets that take no focus stay in Qt's chain but are passed.
QWidget* NextTabStop(QWidget* widget) {
  do {
    widget = widget->nextInFocusChain();
  } while (widget->focusPolicy() == Qt::NoFocus);
  return widget;
}

class Loading : public testing::Test {
 protected:
  Loading() { LoadLayout(form, TestLayout); }

  TTestForm form;
};

TEST_F(Loading, FillsTheFieldsWithNamedControlsOnTheClientArea) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{form.Last, form.Bar, form.First, form.Caption, form.Edit}) {
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), &form.ClientArea());
  }
  EXPECT_EQ(form.First->objectName(), "First");
  EXPECT_EQ(form.Bar->Position(), 4);
  EXPECT_EQ(form.windowTitle(), "Test");
}

TEST_F(Loading, RunsNoHandlerUntilTheLayoutIsCompleteThenOnCreate) {
  // The bar's move from 0 to 4 and the box's "3" happened before their handlers were attached.
  EXPECT_EQ(form.Edit->text(), "3");
  EXPECT_EQ(form.Events, (std::vector<std::string>{"FormCreate"}));
  form.Bar->SetPosition(5);
  form.First->click();
  QTest::keyClick(form.Edit, Qt::Key_Up);
  EXPECT_EQ(form.Events,
            (std::vector<std::string>{"FormCreate", "BarChange 5", "FirstClick", "EditChange 4"}));
}

TEST_F(Loading, ChainsTheTabStopsByTheirTabOrderNotTheirCreationOrder) {
  EXPECT_EQ(NextTabStop(form.First), form.Bar);
  EXPECT_EQ(NextTabStop(form.Bar), form.Last);
  EXPECT_EQ(NextTabStop(form.Last), form.Edit);
  EXPECT_EQ(NextTabStop(form.Edit), form.First);
  EXPECT_EQ(form.Caption->focusPolicy(), Qt::NoFocus);
}

QString AccessibleText(QObject* control, QAccessible::Text text) {
  return QAccessible::queryAccessibleInterface(control)->text(text);
}

// What a row says of its control reaches the control, with the range the control was made with.
TEST_F(Loading, TellsScreenReadersWhatEachRowSaysOfItsControl) {
  EXPECT_EQ(AccessibleText(form.Bar, QAccessible::Name), "Bar");
  EXPECT_EQ(AccessibleText(form.Bar, QAccessible::Description), "From 1 to 9");
  EXPECT_EQ(AccessibleText(form.Edit, QAccessible::Name), "Edit");
  EXPECT_EQ(AccessibleText(form.Edit, QAccessible::Description), "Holds 0 to 100");
  EXPECT_EQ(AccessibleLabel(*form.Edit), form.Caption);
  EXPECT_EQ(AccessibleText(form.First, QAccessible::Name), "First") << "a row without: its caption";
  EXPECT_EQ(AccessibleLabel(*form.Bar), nullptr);
}

// Every interface below the form's, depth first.
void CollectTree(QAccessibleInterface& node, std::vector<QAccessibleInterface*>& tree) {
  for (int i = 0; i < node.childCount(); ++i) {
    if (QAccessibleInterface* child = node.child(i)) {
      EXPECT_EQ(node.indexOfChild(child), i);
      tree.push_back(child);
      CollectTree(*child, tree);
    }
  }
}

std::vector<QAccessibleInterface*> AccessibleTree(QWidget& window) {
  std::vector<QAccessibleInterface*> tree;
  CollectTree(*QAccessible::queryAccessibleInterface(&window), tree);
  return tree;
}

long CountRole(const std::vector<QAccessibleInterface*>& tree, QAccessible::Role role) {
  return std::count_if(tree.begin(), tree.end(),
                       [role](const QAccessibleInterface* node) { return node->role() == role; });
}

// The form's own scroll bars are hidden while the window holds all its controls: a screen reader
// must not find them then, and must once they show.
TEST_F(Loading, HiddenControlsAreNotInTheAccessibilityTree) {
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  std::vector<QAccessibleInterface*> tree = AccessibleTree(form);
  for (const QAccessibleInterface* node : tree) {
    EXPECT_FALSE(node->state().invisible) << node->object()->metaObject()->className() << " "
                                          << node->text(QAccessible::Name).toStdString();
  }
  EXPECT_EQ(CountRole(tree, QAccessible::ScrollBar), 1) << "the layout's Bar alone";

  form.resize(100, 60);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.horizontalScrollBar()->isVisible(); }));
  tree = AccessibleTree(form);
  EXPECT_EQ(CountRole(tree, QAccessible::ScrollBar), 3) << "the form's two bars now show";
}

}  // namespace
