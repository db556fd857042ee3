#pragma once

#include <QAccessibleWidget>

#include "controls/TLabel.h"

// A label: static text named by its caption, and the label of every control given it.
class AccessibleCaption : public QAccessibleWidget {
 public:
  using TRelations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

  explicit AccessibleCaption(TLabel* label);
  QString text(QAccessible::Text type) const override;
  TRelations relations(QAccessible::Relation match) const override;
};
