/*
 * Adds two things to Qt's plain widget interface: the caption stands in as the name while no
 * accessible name is set, and the controls this label belongs to are listed as its relations.
 */
#include "accessibility/AccessibleCaption.h"

#include <QWidget>

#include "accessibility/AccessibleProperties.h"

AccessibleCaption::AccessibleCaption(TLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString AccessibleCaption::text(QAccessible::Text type) const {
  if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
    return static_cast<const QLabel*>(widget())->text();
  }
  return QAccessibleWidget::text(type);
}

AccessibleCaption::TRelations AccessibleCaption::relations(QAccessible::Relation match) const {
  TRelations result = QAccessibleWidget::relations(match);
  const QWidget* parent = widget()->parentWidget();
  if (!parent || !(match & QAccessible::Labelled)) {
    return result;
  }
  // Only children of the label's own parent are searched, so a control inside another container is
  // not listed.
  for (QObject* sibling : parent->children()) {
    if (auto* control = qobject_cast<QWidget*>(sibling);
        control && AccessibleLabel(*control) == widget()) {
      result.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
    }
  }
  return result;
}
