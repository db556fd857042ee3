/*
 * Exposes a slider's position, limits and step through Qt's value interface, reading them from the
 * widget at each call and keeping no copy. A value to be set goes through ValueWithin first.
 */
#include "accessibility/AccessibleScrollBar.h"

#include <QAbstractSlider>

#include "accessibility/AccessibleRanges.h"

AccessibleScrollBar::AccessibleScrollBar(QAbstractSlider* bar)
    : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

QAbstractSlider& AccessibleScrollBar::Bar() const {
  return static_cast<QAbstractSlider&>(*widget());
}

void* AccessibleScrollBar::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) {
    // The caller receives an untyped pointer, so it must already point at the value interface's
    // own base.
    return static_cast<QAccessibleValueInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleScrollBar::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) {
    return QString::number(Bar().value());
  }
  return QAccessibleWidget::text(type);
}

QVariant AccessibleScrollBar::currentValue() const {
  return Bar().value();
}

void AccessibleScrollBar::setCurrentValue(const QVariant& value) {
  // In a range of 0 to 100, 150 sets 100 and 2.5 sets 3.
  if (const auto position = ValueWithin(value, Bar().minimum(), Bar().maximum())) {
    Bar().setValue(*position);
  }
}

QVariant AccessibleScrollBar::maximumValue() const {
  return Bar().maximum();
}

QVariant AccessibleScrollBar::minimumValue() const {
  return Bar().minimum();
}

QVariant AccessibleScrollBar::minimumStepSize() const {
  return Bar().singleStep();
}
