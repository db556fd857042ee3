// The window as assistive technology sees it through Qt's accessibility interfaces; the same
// through AT-SPI in a real session is in e2e/accessibility-test.sh.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSet>
#include <QTest>
#include <cstdlib>

#include "Printers.h"
#include "Unit1.h"

namespace {

// Ends the run when there is no interface, so callers can chain on the result without a check. Qt
// keeps the interface in its own cache; it is not the caller's to delete.
QAccessibleInterface& InterfaceOf(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  if (!found) {
    ADD_FAILURE() << "no accessible interface for " << object->objectName().toStdString();
    std::abort();  // none of the checks can go on without it
  }
  return *found;
}

QString NameOf(QObject* object) {
  return InterfaceOf(object).text(QAccessible::Name);
}

class Accessibility : public testing::Test {
 protected:
  // Built anew for each test. Steps is not a member of it, so the tests that read Steps first
  // write the values they check through a control or FormCreate.
  TForm1 form;
};

// Names are compared across the whole table, the window's included, so two controls of different
// kinds may not share one either.
TEST_F(Accessibility, EveryControlHasANameOfItsOwnAndTheRoleOfItsKind) {
  struct Case {
    QObject* Control;
    QAccessible::Role Role;
  };
  const Case cases[] = {
      {form.Button1, QAccessible::Button},       {form.Button2, QAccessible::Button},
      {form.Button3, QAccessible::Button},       {form.Button4, QAccessible::Button},
      {form.ScrollBar1, QAccessible::ScrollBar}, {form.ScrollBar2, QAccessible::ScrollBar},
      {form.SpinEdit1, QAccessible::SpinBox},    {form.SpinEdit2, QAccessible::SpinBox},
      {form.SpinEdit3, QAccessible::SpinBox},    {form.SpinEdit4, QAccessible::SpinBox},
      {form.Label1, QAccessible::StaticText},    {form.Label2, QAccessible::StaticText},
      {form.Panel1, QAccessible::Graphic},       {form.Shape1, QAccessible::Graphic},
      {form.Shape2, QAccessible::Graphic},       {&form, QAccessible::Window}};
  QSet<QString> names;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Control->objectName().toStdString());
    const QString name = NameOf(c.Control);
    EXPECT_FALSE(name.isEmpty());
    // Checked before the insert below; after it, each name would find itself in the set.
    EXPECT_FALSE(names.contains(name)) << name.toStdString();
    names.insert(name);
    EXPECT_EQ(InterfaceOf(c.Control).role(), c.Role);
  }
  EXPECT_EQ(NameOf(form.Button1), "Start the first circle");
  EXPECT_EQ(NameOf(form.Button4), "Stop the second circle");
  EXPECT_EQ(NameOf(&form), QString::fromUtf8("Движение"));
}

// A client that finds no child elements must still be able to read the range and edit the text, so
// the value, text and editable text interfaces are all asked of the edit itself.
TEST_F(Accessibility, SpinEditIsASpinButtonWithoutArrowButtonsOfItsOwn) {
  QAccessibleInterface& edit = InterfaceOf(form.SpinEdit3);
  ASSERT_NE(edit.valueInterface(), nullptr);
  EXPECT_EQ(edit.valueInterface()->minimumValue(), 0);
  EXPECT_EQ(edit.valueInterface()->maximumValue(), 10);
  EXPECT_EQ(edit.valueInterface()->minimumStepSize(), 1);
  EXPECT_EQ(edit.childCount(), 0);
  ASSERT_NE(edit.textInterface(), nullptr);
  ASSERT_NE(edit.editableTextInterface(), nullptr);

  // 25 lies above the maximum of 10 and stays: setText does not clamp, and the value interface
  // reports the number as it stands in the box. Only a value set through the interface is clamped,
  // as the next test shows.
  form.SpinEdit3->setText("25");  // any text, as typed
  EXPECT_EQ(edit.valueInterface()->currentValue(), 25) << "read as the handlers read it";
  EXPECT_EQ(edit.text(QAccessible::Value), "25");
  EXPECT_EQ(edit.textInterface()->text(0, edit.textInterface()->characterCount()), "25");
}

// Each write is checked twice, in the box's text and in the step the tick handlers use: 3 is kept,
// 40 becomes 10 and -1e12 becomes 0.
TEST_F(Accessibility, AValueSetReachesTheStepClampedAsTheArrowsClamp) {
  QAccessibleValueInterface& value = *InterfaceOf(form.SpinEdit3).valueInterface();
  value.setCurrentValue(3);
  EXPECT_EQ(form.SpinEdit3->text(), "3");
  EXPECT_EQ(Steps.StepX2, 3);
  value.setCurrentValue(40.0);
  EXPECT_EQ(form.SpinEdit3->text(), "10");
  EXPECT_EQ(Steps.StepX2, 10);
  // Far outside the 32-bit range, so the clamping has to come before any conversion to int.
  value.setCurrentValue(-1e12);
  EXPECT_EQ(form.SpinEdit3->text(), "0");
  EXPECT_EQ(Steps.StepX2, 0);
}

// The edit goes in as typed text would, with no check for digits, and the step follows after each
// change.
TEST_F(Accessibility, TextEditedThroughTheInterfaceIsNotFiltered) {
  QAccessibleEditableTextInterface& text = *InterfaceOf(form.SpinEdit2).editableTextInterface();
  // Replaces the single character the box starts with, so the whole text becomes "x7".
  text.replaceText(0, 1, QStringLiteral("x7"));
  EXPECT_EQ(form.SpinEdit2->text(), "x7");
  EXPECT_EQ(Steps.StepY1, 0) << "text that does not convert reads as MinValue";
  // Removing the "x" leaves "7", which converts again, so the step goes from 0 to 7.
  text.deleteText(0, 1);
  EXPECT_EQ(Steps.StepY1, 7);
}

TEST_F(Accessibility, LabelsLabelTheirSpinEditsBothWays) {
  // Gives null unless there is exactly one label, so a missing relation and a doubled one both
  // fail the comparisons below.
  const auto labelOf = [](QObject* control) {
    const auto relations = InterfaceOf(control).relations(QAccessible::Label);
    return relations.size() == 1 ? relations.front().first->object() : nullptr;
  };
  EXPECT_EQ(labelOf(form.SpinEdit1), form.Label1);
  EXPECT_EQ(labelOf(form.SpinEdit3), form.Label1);
  EXPECT_EQ(labelOf(form.SpinEdit2), form.Label2);
  EXPECT_EQ(labelOf(form.SpinEdit4), form.Label2);

  QList<QObject*> labelled;
  // The opposite direction: from the label to the controls it labels. The lists are compared in
  // order, so SpinEdit2 has to come before SpinEdit4.
  for (const auto& relation : InterfaceOf(form.Label2).relations(QAccessible::Labelled)) {
    labelled.append(relation.first->object());
  }
  EXPECT_EQ(labelled, (QList<QObject*>{form.SpinEdit2, form.SpinEdit4}));
}

TEST_F(Accessibility, FieldHoldsBothCirclesWhereTheyAreOnTheScreen) {
  form.Show();
  // Screen positions are compared below, so the window has to be on the screen before its origin
  // is taken.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QAccessibleInterface& field = InterfaceOf(form.Panel1);
  ASSERT_EQ(field.childCount(), 2);
  EXPECT_EQ(field.child(0)->object(), form.Shape1);
  EXPECT_EQ(field.child(1)->object(), form.Shape2);
  EXPECT_EQ(field.indexOfChild(&InterfaceOf(form.Shape2)), 1);
  EXPECT_EQ(InterfaceOf(form.Shape2).parent()->object(), form.Panel1);

  const QPoint origin = form.Panel1->mapToGlobal(QPoint(0, 0));
  // The shape's own position is relative to the field; the interface adds the field's origin on
  // the screen.
  EXPECT_EQ(InterfaceOf(form.Shape1).rect(), QRect(origin + QPoint(160, 168), QSize(49, 33)));
  // Left becomes 349. The shape is 49 wide and would end at 398, but the field ends at 369, so the
  // rectangle reported is cut to the 20 pixels still showing.
  form.Shape1->SetLeft(369 - 20);  // partly past the field's right edge
  EXPECT_EQ(InterfaceOf(form.Shape1).rect(), QRect(origin + QPoint(349, 168), QSize(20, 33)));
  // Wholly past the right edge nothing of the shape is left to show, and the state says so.
  form.Shape1->SetLeft(1000);
  EXPECT_TRUE(InterfaceOf(form.Shape1).state().invisible);
  // Compares addresses, so the field must hand out the same interface object for a shape that a
  // direct query gives.
  EXPECT_EQ(field.childAt(origin.x() + 100, origin.y() + 140), &InterfaceOf(form.Shape2));
}

// The announcement of the change needs the accessibility bus (e2e/accessibility-test.sh).
TEST_F(Accessibility, TheCirclesTellTheirColours) {
  EXPECT_EQ(InterfaceOf(form.Shape1).text(QAccessible::Description), "fuchsia");
  EXPECT_EQ(InterfaceOf(form.Shape2).text(QAccessible::Description), "blue");
  form.FormCreate(nullptr);  // all four steps equal: the first tick couples the circles
  // Shape1's box at 160, 168 touches no edge, so the move turns no step round, the four stay equal
  // and the coupling rule paints Shape1 alone; Shape2 stays blue.
  form.Timer1Timer(nullptr);
  EXPECT_EQ(InterfaceOf(form.Shape1).text(QAccessible::Description), "yellow");
  EXPECT_EQ(InterfaceOf(form.Shape2).text(QAccessible::Description), "blue");
}

// The range is the control's, not a second copy of it in the texts.
TEST_F(Accessibility, DescriptionsTellEachControlsOwnRange) {
  EXPECT_EQ(InterfaceOf(form.ScrollBar2).text(QAccessible::Description),
            "Time between the second circle's steps, from 1 to 500 milliseconds");
  EXPECT_EQ(InterfaceOf(form.SpinEdit2).text(QAccessible::Description),
            "Pixels per step, from 0 to 10");
  form.ScrollBar2->setRange(2, 40);
  // Writes the descriptions again from the layout's texts and the controls as they now stand, so
  // the 2 and 40 can only come from the scroll bar's new range.
  DescribeControls(form, Form1Layout);
  EXPECT_EQ(InterfaceOf(form.ScrollBar2).text(QAccessible::Description),
            "Time between the second circle's steps, from 2 to 40 milliseconds");
}

}  // namespace
