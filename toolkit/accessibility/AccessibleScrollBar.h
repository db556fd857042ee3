#pragma once

#include <QAccessibleWidget>

class QAbstractSlider;

// A scroll bar as assistive technology sees it: its value is its position within its range. A
// value set is taken as the bar's own keys would leave it: rounded, and anything beyond the
// range at the range's nearer end (Qt's own interface clamps values past the 32-bit range to
// the wrong end); a value that is not a number (a string among them, or NaN) changes nothing.
// Over the accessibility bus a value that is not of the value's declared type never gets here
// (AccessibleBusGuard.h): Qt's bridge would pass a string on as 0.
class AccessibleScrollBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleScrollBar(QAbstractSlider* bar);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  QAbstractSlider& Bar() const;
};
