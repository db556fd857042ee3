#pragma once

#include <QAccessibleWidget>
#include <QFont>
#include <QSize>
#include <vector>

#include "accessibility/AccessibleRanges.h"

class TSpinEdit;

// A spin edit as assistive technology sees it: a spin button whose value is the value read
// from the text (never clamped, as the handlers read it), with its range and increment, and
// whose text can be read and edited like any edit box's, and read by characters, words and
// sentences (AccessibleText.h). Setting the value writes it clamped, as the arrows do; a value
// that is not a number (a string among them, or NaN) changes nothing. Over the accessibility bus
// a value that is not of the value's declared type never gets here (AccessibleBusGuard.h): Qt's
// bridge would pass a string on as 0. Offsets are taken as ClampedRange takes them, widened to
// whole characters, and the text never grows past the box's length limit, nor by half a
// character. The arrow buttons are left out: they take no focus, and the Up and Down keys do what
// they do.
class AccessibleSpinEdit : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleSpinEdit(TSpinEdit* edit);

  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text type, const QString& text) override;
  QAccessible::State state() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  TSpinEdit& Edit() const;
  TTextRange Range(int startOffset, int endOffset) const;
  // Where each character of a text begins in the box, and where the last one ends, as the box
  // shows it; with the line at which they stand.
  struct TMeasure {
    QString Text;
    QFont Font;
    int Cursor = -1;
    QSize Size;
    std::vector<int> Lefts;
    int Top = 0;
    int Height = 0;
  };
  const TMeasure& Measured() const;

  // A screen reader asks for a range's extents one character at a time: the text is measured
  // once, not at each of them.
  mutable TMeasure measured_;
};
